/*
 * Gathers one frame's map pictures in paint order and draws them, leaving out what solid tile
 * blocks would paint over. begin lays a grid of cells over the window and the add calls append
 * items. finish then walks the items from last to first, marking cells in `covered`, and
 * afterwards draws them in the order they were added. The background is cut to the cells left
 * unmarked at the end, so it has to be added before the tiles that hide it. finish leaves the
 * items and the marks in place, so every frame needs its own begin.
 */
#include "level/MapLayer.h"

#include "level/TileMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int blockTexels = TileCoverage::blockTexels;

struct Bounds {
    float left, top, right, bottom;
};

// A flipped sprite has a negative rect width or height, yet its local box still has a positive
// size, hence the absolute values. Under a rotation the result is the box around the turned
// corners, which is larger than the picture.
Bounds boundsOf(const sf::Transform& transform, const sf::IntRect& rect) {
    const sf::FloatRect box = transform.transformRect(
        sf::FloatRect(0, 0, static_cast<float>(std::abs(rect.width)), static_cast<float>(std::abs(rect.height))));
    return Bounds{box.left, box.top, box.left + box.width, box.top + box.height};
}

// Rounds down, not toward zero, so a position just left of or above the map gives cell -1 instead
// of sharing cell 0.
int cellOf(double position) { return static_cast<int>(std::floor(position / tileSize)); }

}  // namespace

void MapLayer::begin(float cameraX_, float cameraY_, sf::Vector2u windowSize) {
    cameraX = cameraX_;
    cameraY = cameraY_;
    size = windowSize;
    // every cell with a pixel in the window, and one more on each side for safety
    firstRow = cellOf(static_cast<double>(cameraY) - 1);
    // The margin is one window pixel: a camera at 0 starts the grid at cellOf(-1), which is -1.
    firstColumn = cellOf(static_cast<double>(cameraX) - 1);
    // The last cell counts too, hence the final + 1: a first row of -1 and a last row of 20 make
    // 22 rows.
    rows = cellOf(static_cast<double>(cameraY) + size.y + 1) - firstRow + 1;
    columns = cellOf(static_cast<double>(cameraX) + size.x + 1) - firstColumn + 1;
    covered.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), 0);
    items.clear();
}

// `shown` starts at 1 here and in addText because finish decides neither kind, and a 0 would count
// them as hidden.
void MapLayer::addBackground(const sf::Sprite& background) {
    items.push_back(Item{Kind::Background, false, 1, background.getTexture(), background.getTransform(),
                         background.getTextureRect(), background.getColor(), nullptr, 0, 0, nullptr, {}});
}

// Keeps the address of `tile`, so the coverage data must live until finish. A tile that may not be
// split becomes a plain sprite: it is drawn whole or not at all, and it never hides what lies
// behind it.
void MapLayer::addTile(const sf::Sprite& sprite, const TileCoverage::Tile& tile, int row, int column) {
    // a tinted tile is not known to be solid
    const bool split = tile.splits && sprite.getColor() == sf::Color::White;
    items.push_back(Item{split ? Kind::Tile : Kind::Sprite, false, 0, sprite.getTexture(), sprite.getTransform(),
                         sprite.getTextureRect(), sprite.getColor(), &tile, row, column, nullptr, {}});
}

void MapLayer::addSprite(const sf::Sprite& sprite) {
    items.push_back(Item{Kind::Sprite, false, 0, sprite.getTexture(), sprite.getTransform(), sprite.getTextureRect(),
                         sprite.getColor(), nullptr, 0, 0, nullptr, {}});
}

// Keeps only the address of the text and moves it when it is drawn. One sf::Text can therefore be
// added at several positions, but it must live until finish, and a string changed in between
// changes every entry.
void MapLayer::addText(sf::Text& text, sf::Vector2f position) {
    items.push_back(Item{Kind::Text, false, 1, nullptr, sf::Transform(), {}, {}, nullptr, 0, 0, &text, position});
}

// Index into `covered`, stored row by row, or -1 outside the grid. Callers test for -1 or clamp
// the cell first.
int MapLayer::cellIndex(int row, int column) const {
    const int r = row - firstRow, c = column - firstColumn;
    if (r < 0 || r >= rows || c < 0 || c >= columns) return -1;
    return r * columns + c;
}

float MapLayer::cellLeft(int column) const { return static_cast<float>(column * tileSize) - cameraX; }
float MapLayer::cellTop(int row) const { return static_cast<float>(row * tileSize) - cameraY; }

void MapLayer::finish(sf::RenderTarget& target, SpriteBatch& batch) {
    // Back to front: when an item is decided, `covered` holds the cells solid blocks drawn after it
    // paint over.
    hiddenItems = 0;
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        // Only Tile items mark cells. Sprites are merely tested against the marks, since nothing
        // here knows which of their texels are opaque.
        if (item->kind == Kind::Tile)
            decideTile(*item);
        else if (item->kind == Kind::Sprite)
            decideSprite(*item);
        // Also counts items outside the window and fully transparent tiles, not just those painted
        // over.
        if (item->shown == 0) ++hiddenItems;
    }
    for (const Item& item : items) {
        switch (item.kind) {
            case Kind::Background:
                drawBackground(item, target, batch);
                break;
            case Kind::Tile:
                drawTile(item, target, batch);
                break;
            case Kind::Sprite:
                if (item.shown != 0) batch.addPart(item.texture, item.transform, item.rect, item.color,
                                                   sf::IntRect(0, 0, std::abs(item.rect.width), std::abs(item.rect.height)), target);
                break;
            case Kind::Text:
                batch.flush(target);  // the text keeps its place in the painter's order
                item.text->setPosition(item.textPosition);
                target.draw(*item.text);
                break;
        }
    }
    // Quads collected since the last text would otherwise stay in the batch.
    batch.flush(target);
}

// Sets bit j * blocksWide + i of `shown` for each block that must be drawn: in a tile two blocks
// wide, block (1, 1) is bit 3. The 64-bit shift is defined only below 64, so a tile may hold at
// most 64 blocks.
void MapLayer::decideTile(Item& item) {
    const TileCoverage::Tile& tile = *item.tile;
    item.shown = 0;
    item.partly = false;
    for (int j = 0; j < tile.blocksHigh; ++j)
        for (int i = 0; i < tile.blocksWide; ++i) {
            if (tile.at(i, j) == TileCoverage::Block::Clear) continue;  // it would change no pixel
            const int cell = cellIndex(item.row + j, item.column + i);
            if (cell < 0) continue;  // outside the window
            // Only a covered block with something to draw sets `partly`. Clear blocks and those
            // outside the window leave it alone, because drawing them along with the rest changes
            // no pixel and lets the tile go out as one quad.
            if (covered[static_cast<std::size_t>(cell)]) {
                item.partly = true;
                continue;
            }
            item.shown |= std::uint64_t{1} << (j * tile.blocksWide + i);
        }
    // Marking comes after the test, so a tile is not hidden by its own blocks. Mixed blocks are
    // never marked, because what lies behind can show through them.
    for (int j = 0; j < tile.blocksHigh; ++j)
        for (int i = 0; i < tile.blocksWide; ++i) {
            const int cell = cellIndex(item.row + j, item.column + i);
            if (cell >= 0 && tile.at(i, j) == TileCoverage::Block::Solid) covered[static_cast<std::size_t>(cell)] = 1;
        }
}

// One uncovered cell is enough to draw the whole sprite. The test uses the bounding box, so it may
// keep a sprite whose visible pixels are all hidden.
void MapLayer::decideSprite(Item& item) const {
    item.shown = 0;
    const Bounds box = boundsOf(item.transform, item.rect);
    const float width = static_cast<float>(size.x), height = static_cast<float>(size.y);
    // No pixel centre lies in a box that ends at or before the window's edge.
    if (box.right <= 0 || box.bottom <= 0 || box.left >= width || box.top >= height) return;
    // The cells it touches, widened a little so that rounding never leaves one out.
    const double slack = 0.01;
    // Clamping to the grid means cellIndex cannot return -1 in the loop below.
    const int r0 = std::max(firstRow, cellOf(box.top + static_cast<double>(cameraY) - slack));
    const int r1 = std::min(firstRow + rows - 1, cellOf(box.bottom + static_cast<double>(cameraY) + slack));
    const int c0 = std::max(firstColumn, cellOf(box.left + static_cast<double>(cameraX) - slack));
    const int c1 = std::min(firstColumn + columns - 1, cellOf(box.right + static_cast<double>(cameraX) + slack));
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (!covered[static_cast<std::size_t>(cellIndex(r, c))]) {
                item.shown = 1;
                return;
            }
}

void MapLayer::drawTile(const Item& item, sf::RenderTarget& target, SpriteBatch& batch) const {
    if (item.shown == 0) return;
    if (!item.partly) {
        batch.addPart(item.texture, item.transform, item.rect, item.color,
                      sf::IntRect(0, 0, item.rect.width, item.rect.height), target);
        return;
    }
    // each row's runs of shown blocks, one quad per run
    const int wide = item.tile->blocksWide;
    for (int j = 0; j < item.tile->blocksHigh; ++j)
        for (int i = 0; i < wide;) {
            // In a row four blocks wide with blocks 0, 1 and 3 shown, this gives two quads: one
            // for blocks 0 and 1, one for block 3.
            if (!(item.shown >> (j * wide + i) & 1)) {
                ++i;
                continue;
            }
            int end = i + 1;
            while (end < wide && (item.shown >> (j * wide + end) & 1)) ++end;
            batch.addPart(item.texture, item.transform, item.rect, item.color,
                          sf::IntRect(i * blockTexels, j * blockTexels, (end - i) * blockTexels, blockTexels), target);
            i = end;
        }
}

// Builds upright quads from the bounding box instead of transforming corners, so the background
// must not be rotated.
void MapLayer::drawBackground(const Item& item, sf::RenderTarget& target, SpriteBatch& batch) const {
    // An empty rect gives a box without size, and u or v would divide by zero.
    if (item.rect.width == 0 || item.rect.height == 0) return;
    const Bounds box = boundsOf(item.transform, item.rect);
    const float width = static_cast<float>(size.x), height = static_cast<float>(size.y);
    const float left = std::max(box.left, 0.0f), right = std::min(box.right, width);
    const float top = std::max(box.top, 0.0f), bottom = std::min(box.bottom, height);
    // texel coordinates of a window point, exact at the picture's own edges
    const auto u = [&](float x) {
        // With 400 texels shown over 800 pixels from 0, x = 200 gives texel 100. A negative rect
        // width runs the texels backwards, as in SpriteBatch::add.
        return static_cast<float>(item.rect.left + item.rect.width * ((static_cast<double>(x) - box.left) / (box.right - box.left)));
    };
    const auto v = [&](float y) {
        return static_cast<float>(item.rect.top + item.rect.height * ((static_cast<double>(y) - box.top) / (box.bottom - box.top)));
    };
    for (int r = 0; r < rows; ++r) {
        // A row's y1 and the next row's y0 come from the same expression, so the strips meet
        // without a gap.
        const float y0 = std::max(cellTop(firstRow + r), top), y1 = std::min(cellTop(firstRow + r + 1), bottom);
        if (!(y1 > y0)) continue;
        for (int c = 0; c < columns;) {
            if (covered[static_cast<std::size_t>(r * columns + c)]) {
                ++c;
                continue;
            }
            int end = c + 1;
            while (end < columns && !covered[static_cast<std::size_t>(r * columns + end)]) ++end;
            const float x0 = std::max(cellLeft(firstColumn + c), left), x1 = std::min(cellLeft(firstColumn + end), right);
            // Must come before the skip below, or an empty run would repeat forever.
            c = end;
            if (!(x1 > x0)) continue;
            // Corners in triangle strip order, the same as in SpriteBatch::add.
            const sf::Vertex corners[4] = {
                sf::Vertex(sf::Vector2f(x0, y0), item.color, sf::Vector2f(u(x0), v(y0))),
                sf::Vertex(sf::Vector2f(x0, y1), item.color, sf::Vector2f(u(x0), v(y1))),
                sf::Vertex(sf::Vector2f(x1, y0), item.color, sf::Vector2f(u(x1), v(y0))),
                sf::Vertex(sf::Vector2f(x1, y1), item.color, sf::Vector2f(u(x1), v(y1))),
            };
            batch.addQuad(item.texture, corners, target);
        }
    }
}
