#pragma once
#include "level/TileLegend.h"
#include "level/WorldGeometry.h"

#include <SFML/Graphics/Rect.hpp>
#include <string>
#include <vector>

// A level map: text rows from the top, one byte per cell. Every map loop walks mapWidth columns,
// the length of row 1; a cell outside the map counts as empty.
using TileMap = std::vector<std::string>;

// The cell at (row, column), or a space outside the map (or past the end of a short row).
char cellAt(const TileMap& map, int mapWidth, int row, int column);

// Writes a cell; a write outside the map is skipped.
void setCell(TileMap& map, int mapWidth, int row, int column, char cell);

// The cells a world range [start, start + extent) covers: from the truncated start / tileSize while
// (float)index < (start + extent) / tileSize, both divisions in float as v / cellArtPixels / pixelScale.
struct CellRange {
    int first;
    float end;  // compare (float)index < end
};
CellRange cellRange(float start, float extent);

// The body covers the cell at (row, column): both lie in its cell ranges.
bool bodyTouchesCell(const sf::FloatRect& body, int row, int column);
