#pragma once
#include <string>
#include <vector>

// A level map: text rows from the top, one byte per cell. Every map loop walks mapWidth columns,
// the length of row 1; a cell outside the map counts as empty.
using TileMap = std::vector<std::string>;

inline constexpr int tileSize = 48;  // 16 art pixels at pixelScale 3

// Solid cells are exactly 'a' to 'm'.
inline bool isSolid(char cell) { return cell >= 'a' && cell <= 'm'; }

// The cell at (row, column), or a space outside the map (or past the end of a short row).
char cellAt(const TileMap& map, int mapWidth, int row, int column);

// Writes a cell; a write outside the map is skipped.
void setCell(TileMap& map, int mapWidth, int row, int column, char cell);

// The cells a world range [start, start + extent) covers: from the truncated start / 48 while
// (float)index < (start + extent) / 48, both divisions in float as v / 16 / pixelScale.
struct CellRange {
    int first;
    float end;  // compare (float)index < end
};
CellRange cellRange(float start, float extent);
