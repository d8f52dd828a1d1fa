/*
 * Reads and writes map cells through one shared bounds test, and turns world ranges into cell
 * ranges to tell whether a body overlaps a cell.
 */
#include "level/TileMap.h"

namespace {

bool inside(const TileMap& map, int mapWidth, int row, int column) {
    if (row < 0 || column < 0 || column >= mapWidth) return false;
    // The row must exist before its own length is read below; it may be shorter than mapWidth.
    if (row >= static_cast<int>(map.size())) return false;
    return column < static_cast<int>(map[static_cast<std::size_t>(row)].size());
}

}  // namespace

char cellAt(const TileMap& map, int mapWidth, int row, int column) {
    if (!inside(map, mapWidth, row, column)) return Cell::Empty;
    return map[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void setCell(TileMap& map, int mapWidth, int row, int column, char cell) {
    if (inside(map, mapWidth, row, column)) map[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = cell;
}

CellRange cellRange(float start, float extent) {
    const float first = start / static_cast<float>(cellArtPixels) / static_cast<float>(pixelScale);
    const float end = (start + extent) / static_cast<float>(cellArtPixels) / static_cast<float>(pixelScale);
    // Start 40 and extent 56 give first 0 and end 2: cells 0 and 1 are covered, cell 2 is not.
    // Truncation goes toward zero, so a start of -10 also gives 0.
    return CellRange{static_cast<int>(first), end};
}

bool bodyTouchesCell(const sf::FloatRect& body, int row, int column) {
    const CellRange rows = cellRange(body.top, body.height);
    const CellRange columns = cellRange(body.left, body.width);
    return row >= rows.first && static_cast<float>(row) < rows.end && column >= columns.first &&
           static_cast<float>(column) < columns.end;
}
