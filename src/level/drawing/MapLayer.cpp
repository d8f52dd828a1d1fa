#include "level/drawing/MapLayer.h"

#include "level/TileMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int blockTexels = TileCoverage::blockTexels;

// A pixel centre exactly on a block's edge (a camera on a half pixel) may read the texel beyond it:
// in the tile set that is another tile's, often clear, and the background under a covered cell is
// left out, so the blocks' texture coordinates are held this far (in texels) inside their edges.
// It moves no texel edge by more than 3 / 256 of a pixel.
constexpr float blockInset = 1.0f / 256;

Edges boundsOf(const sf::Transform& transform, const sf::IntRect& rect) {
    const sf::FloatRect box = transform.transformRect(
        sf::FloatRect(0, 0, static_cast<float>(std::abs(rect.width)), static_cast<float>(std::abs(rect.height))));
    return Edges{box.left, box.top, box.left + box.width, box.top + box.height};
}

int cellOf(double position) { return static_cast<int>(std::floor(position / tileSize)); }

}  // namespace

void MapLayer::begin(float cameraX_, float cameraY_, sf::Vector2u windowSize) {
    cameraX = cameraX_;
    cameraY = cameraY_;
    size = windowSize;
    // every cell with a pixel in the window, and one more on each side for safety
    firstRow = cellOf(static_cast<double>(cameraY) - 1);
    firstColumn = cellOf(static_cast<double>(cameraX) - 1);
    rows = cellOf(static_cast<double>(cameraY) + size.y + 1) - firstRow + 1;
    columns = cellOf(static_cast<double>(cameraX) + size.x + 1) - firstColumn + 1;
    const std::size_t cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
    covered.assign(cells, 0);
    pinned.assign(cells, 0);
    labels.assign(cells, -1);
    items.clear();
    hiddenItems = 0;
}

// No pixel centre lies in a box that ends at or before the window's edge.
bool MapLayer::outside(const sf::Transform& transform, const sf::IntRect& rect) const {
    const Edges box = boundsOf(transform, rect);
    return box.right <= 0 || box.bottom <= 0 || box.left >= static_cast<float>(size.x) ||
           box.top >= static_cast<float>(size.y);
}

void MapLayer::addBackground(const sf::Sprite& background, bool opaque) {
    items.push_back(Item{Kind::Background,
                         opaque,
                         1,
                         0,
                         background.getTexture(),
                         background.getTransform(),
                         background.getTextureRect(),
                         background.getColor(),
                         nullptr,
                         0,
                         0,
                         nullptr,
                         {}});
}

void MapLayer::addTile(const sf::Sprite& sprite, const TileCoverage::Tile& tile, int row, int column) {
    // Blocks line up with cells only for a tile drawn at the map's scale; a tinted tile is not
    // known to be solid.
    const float cellScale = static_cast<float>(tileSize) / blockTexels;
    const bool aligned = sprite.getScale() == sf::Vector2f(cellScale, cellScale) && sprite.getRotation() == 0 &&
                         sprite.getOrigin() == sf::Vector2f(0, 0);
    const bool split = tile.splits && aligned && sprite.getColor() == sf::Color::White;
    // most cells visited lie in the margin around the window
    if (outside(sprite.getTransform(), sprite.getTextureRect())) {
        ++hiddenItems;
        return;
    }
    items.push_back(Item{split ? Kind::Tile : Kind::Sprite,
                         false,
                         0,
                         0,
                         sprite.getTexture(),
                         sprite.getTransform(),
                         sprite.getTextureRect(),
                         sprite.getColor(),
                         &tile,
                         row,
                         column,
                         nullptr,
                         {}});
}

void MapLayer::addSprite(const sf::Sprite& sprite) {
    if (outside(sprite.getTransform(), sprite.getTextureRect())) {
        ++hiddenItems;
        return;
    }
    items.push_back(Item{Kind::Sprite,
                         false,
                         0,
                         0,
                         sprite.getTexture(),
                         sprite.getTransform(),
                         sprite.getTextureRect(),
                         sprite.getColor(),
                         nullptr,
                         0,
                         0,
                         nullptr,
                         {}});
}

void MapLayer::addText(sf::Text& text, sf::Vector2f position) {
    items.push_back(Item{Kind::Text, false, 1, 0, nullptr, sf::Transform(), {}, {}, nullptr, 0, 0, &text, position});
}

int MapLayer::cellIndex(int row, int column) const {
    const int r = row - firstRow, c = column - firstColumn;
    if (r < 0 || r >= rows || c < 0 || c >= columns) return -1;
    return r * columns + c;
}

template <typename Visit>
void MapLayer::forTouched(float left, float top, float right, float bottom, Visit visit) const {
    // widened a little so that rounding never leaves a cell out
    const double slack = 0.01;
    const int r0 = std::max(firstRow, cellOf(top + static_cast<double>(cameraY) - slack));
    const int r1 = std::min(firstRow + rows - 1, cellOf(bottom + static_cast<double>(cameraY) + slack));
    const int c0 = std::max(firstColumn, cellOf(left + static_cast<double>(cameraX) - slack));
    const int c1 = std::min(firstColumn + columns - 1, cellOf(right + static_cast<double>(cameraX) + slack));
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) visit(static_cast<std::size_t>(cellIndex(r, c)));
}

float MapLayer::cellLeft(int column) const { return static_cast<float>(column * tileSize) - cameraX; }
float MapLayer::cellTop(int row) const { return static_cast<float>(row * tileSize) - cameraY; }

void MapLayer::finish(sf::RenderTarget& target, SpriteBatch& batch) {
    // Back to front: when an item is decided, `covered` holds the cells solid blocks drawn after it
    // paint over.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (item->kind == Kind::Tile) {
            decideTile(*item);
        } else if (item->kind == Kind::Sprite) {
            decideSprite(*item);
        } else if (item->kind == Kind::Text) {
            item->text->setPosition(item->textPosition);
            const sf::FloatRect box = item->text->getGlobalBounds();
            pinTouched(box.left, box.top, box.left + box.width, box.top + box.height);
        }
        if (item->shown == 0) ++hiddenItems;
    }
    // Front to back: the background where nothing solid covers it, then the solid blocks that
    // nothing earlier touches (neither overlaps the other), then the rest in order.
    for (const Item& item : items)
        if (item.kind == Kind::Background) drawBackground(item, target, batch);
    drawSolids(target, batch);
    for (const Item& item : items) {
        switch (item.kind) {
            case Kind::Background:
                break;
            case Kind::Tile:
                drawTile(item, target, batch);
                break;
            case Kind::Sprite:
                drawSprite(item, target, batch);
                break;
            case Kind::Text:
                batch.flush(target);  // the text keeps its place in the painter's order
                item.text->setPosition(item.textPosition);
                target.draw(*item.text);
                break;
        }
    }
    batch.flush(target);
}

// A solid block goes first when nothing earlier draws on its cell.
bool MapLayer::hoisted(const Item& item, int i, int j) const {
    if (!(item.shown >> (j * item.tile->blocksWide + i) & 1)) return false;
    if (item.tile->solidAt(i, j) < 0) return false;
    const int cell = cellIndex(item.row + j, item.column + i);
    return cell >= 0 && !pinned[static_cast<std::size_t>(cell)];
}

void MapLayer::drawSolids(sf::RenderTarget& target, SpriteBatch& batch) {
    std::fill(labels.begin(), labels.end(), -1);
    const sf::Texture* tileSet = nullptr;
    for (Item& item : items) {
        if (item.kind != Kind::Tile) continue;
        tileSet = item.texture;
        for (int j = 0; j < item.tile->blocksHigh; ++j)
            for (int i = 0; i < item.tile->blocksWide; ++i)
                if (hoisted(item, i, j)) {
                    item.first |= std::uint64_t{1} << (j * item.tile->blocksWide + i);
                    labels[static_cast<std::size_t>(cellIndex(item.row + j, item.column + i))] =
                        item.tile->solidAt(i, j);
                }
    }
    gatherRectangles(TileCoverage::pictureBlocks);
    // A lone cell comes from the tile set, a larger stretch from its block's picture:
    // the lone cells first, in one call, then one call per picture.
    const auto lone = [](const Patch& block) { return block.wide == 1 && block.high == 1; };
    std::stable_sort(rectangles.begin(), rectangles.end(), [&](const Patch& a, const Patch& b) {
        return lone(a) != lone(b) ? lone(a) : !lone(a) && a.label < b.label;
    });
    const TileCoverage& coverage = tileSetCoverage();
    for (const Patch& solid : rectangles) {
        const float left = cellLeft(firstColumn + solid.column),
                    right = cellLeft(firstColumn + solid.column + solid.wide);
        const float top = cellTop(firstRow + solid.row), bottom = cellTop(firstRow + solid.row + solid.high);
        // a lone cell reads the tile set, a stretch its block's picture
        const sf::Vector2f corner = lone(solid) ? sf::Vector2f(coverage.solidCorner(solid.label)) : sf::Vector2f(0, 0);
        const float inset = lone(solid) ? blockInset : 0.0f;
        const sf::Vector2f from = corner + sf::Vector2f(inset, inset);
        const float u = corner.x + static_cast<float>(solid.wide * blockTexels) - inset;
        const float v = corner.y + static_cast<float>(solid.high * blockTexels) - inset;
        sf::Vertex corners[4];
        quadCorners(corners, {left, top, right, bottom}, {from.x, from.y, u, v}, sf::Color::White);
        batch.addQuad(lone(solid) ? tileSet : &coverage.solidPicture(solid.label), corners, target, sf::BlendNone);
    }
}

// Greedy rectangles of one label, at most `largest` cells each way: as wide as the row allows, then
// as deep as the rows below repeat it. Consumes the labels.
void MapLayer::gatherRectangles(int largest) {
    rectangles.clear();
    const auto at = [&](int r, int c) -> int& { return labels[static_cast<std::size_t>(r * columns + c)]; };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const int label = at(r, c);
            if (label < 0) continue;
            int wide = 1;
            while (wide < largest && c + wide < columns && at(r, c + wide) == label) ++wide;
            int high = 1;
            for (bool same = true; same && high < largest && r + high < rows; high += same ? 1 : 0)
                for (int k = 0; k < wide && same; ++k) same = at(r + high, c + k) == label;
            for (int y = 0; y < high; ++y)
                for (int k = 0; k < wide; ++k) at(r + y, c + k) = -1;
            rectangles.push_back(Patch{label, r, c, high, wide});
        }
}

void MapLayer::decideTile(Item& item) {
    const TileCoverage::Tile& tile = *item.tile;
    item.shown = 0;
    for (int j = 0; j < tile.blocksHigh; ++j)
        for (int i = 0; i < tile.blocksWide; ++i) {
            if (tile.at(i, j) == TileCoverage::Block::Clear) continue;  // it would change no pixel
            const int cell = cellIndex(item.row + j, item.column + i);
            if (cell < 0) continue;  // outside the window
            if (covered[static_cast<std::size_t>(cell)]) continue;
            item.shown |= std::uint64_t{1} << (j * tile.blocksWide + i);
        }
    for (int j = 0; j < tile.blocksHigh; ++j)
        for (int i = 0; i < tile.blocksWide; ++i) {
            const int cell = cellIndex(item.row + j, item.column + i);
            if (cell >= 0 && tile.at(i, j) == TileCoverage::Block::Solid) covered[static_cast<std::size_t>(cell)] = 1;
        }
}

void MapLayer::decideSprite(Item& item) {
    item.shown = 0;
    const Edges box = boundsOf(item.transform, item.rect);
    bool allCovered = true;
    forTouched(box.left, box.top, box.right, box.bottom,
               [&](std::size_t cell) { allCovered = allCovered && covered[cell]; });
    if (allCovered) return;
    item.shown = 1;
    pinTouched(box.left, box.top, box.right, box.bottom);
}

// Covered cells under something drawn before their solid block: that block must stay in order.
void MapLayer::pinTouched(float left, float top, float right, float bottom) {
    forTouched(left, top, right, bottom, [&](std::size_t cell) {
        if (covered[cell]) pinned[cell] = 1;
    });
}

void MapLayer::drawTile(const Item& item, sf::RenderTarget& target, SpriteBatch& batch) const {
    if (item.shown == 0) return;
    // each row's runs of shown blocks of one way of drawing, one quad per run; clear blocks and
    // the solid blocks drawn first are left out. A solid run replaces what is under it, so it is
    // drawn unblended; a run of clear-or-opaque texels unblended with its clear texels left out;
    // only the rest blended: the same pixels for less work.
    const int wide = item.tile->blocksWide;
    const std::uint64_t blocks = item.shown & ~item.first;
    const auto drawn = [&](int i, int j) { return (blocks >> (j * wide + i) & 1) != 0; };
    enum class Way { Unblended, Cutout, Blended };
    const auto way = [&](int i, int j) {
        if (item.tile->at(i, j) == TileCoverage::Block::Solid) return Way::Unblended;
        return item.tile->cutoutAt(i, j) ? Way::Cutout : Way::Blended;
    };
    for (int j = 0; j < item.tile->blocksHigh; ++j)
        for (int i = 0; i < wide;) {
            if (!drawn(i, j)) {
                ++i;
                continue;
            }
            const Way run = way(i, j);
            int end = i + 1;
            while (end < wide && drawn(end, j) && way(end, j) == run) ++end;
            batch.addPart(item.texture, item.transform, item.rect, item.color,
                          sf::IntRect(i * blockTexels, j * blockTexels, (end - i) * blockTexels, blockTexels), target,
                          run == Way::Blended ? sf::BlendAlpha : sf::BlendNone, blockInset, run == Way::Cutout);
            i = end;
        }
}

void MapLayer::drawSprite(const Item& item, sf::RenderTarget& target, SpriteBatch& batch) {
    if (item.shown == 0) return;
    const sf::IntRect part = ink.of(item.texture, item.rect);
    if (part.width == 0 || part.height == 0) return;
    // clear-or-opaque texels in an opaque colour: a cutout gives the blended picture
    const bool cutout = item.color.a == 255 && ink.cutout(item.texture, item.rect);
    batch.addPart(item.texture, item.transform, item.rect, item.color, part, target,
                  cutout ? sf::BlendNone : sf::BlendAlpha, 0, cutout);
}

void MapLayer::drawBackground(const Item& item, sf::RenderTarget& target, SpriteBatch& batch) {
    if (item.rect.width == 0 || item.rect.height == 0) return;
    const Edges box = boundsOf(item.transform, item.rect);
    const float width = static_cast<float>(size.x), height = static_cast<float>(size.y);
    const float left = std::max(box.left, 0.0f), right = std::min(box.right, width);
    const float top = std::max(box.top, 0.0f), bottom = std::min(box.bottom, height);
    // texel coordinates of a window point, exact at the picture's own edges
    const auto u = [&](float x) {
        return static_cast<float>(item.rect.left +
                                  item.rect.width * ((static_cast<double>(x) - box.left) / (box.right - box.left)));
    };
    const auto v = [&](float y) {
        return static_cast<float>(item.rect.top +
                                  item.rect.height * ((static_cast<double>(y) - box.top) / (box.bottom - box.top)));
    };
    for (std::size_t cell = 0; cell < labels.size(); ++cell) labels[cell] = covered[cell] ? -1 : 0;
    gatherRectangles(std::max(rows, columns));  // as large as the window
    for (const Patch& block : rectangles) {
        const float x0 = std::max(cellLeft(firstColumn + block.column), left);
        const float x1 = std::min(cellLeft(firstColumn + block.column + block.wide), right);
        const float y0 = std::max(cellTop(firstRow + block.row), top);
        const float y1 = std::min(cellTop(firstRow + block.row + block.high), bottom);
        if (!(x1 > x0) || !(y1 > y0)) continue;
        sf::Vertex corners[4];
        quadCorners(corners, {x0, y0, x1, y1}, {u(x0), v(y0), u(x1), v(y1)}, item.color);
        batch.addQuad(item.texture, corners, target, item.opaque ? sf::BlendNone : sf::BlendAlpha);
    }
}
