/*
 * Sorts the tile set's picture into square blocks that are opaque, transparent or neither, which
 * tells MapLayer what a tile hides. The constructor reads each rect once through readTile and
 * classify, and tile then hands out the results by index. A rect that cannot be cut into whole
 * blocks yields an entry that does not split, and MapLayer treats it as a plain sprite.
 */
#include "level/TileCoverage.h"

#include "level/TileLegend.h"
#include "shell/Globals.h"

namespace {

// A single texel of partial alpha settles the block as Mixed. getPixel does not check its
// coordinates, so the block must lie inside the image, which readTile ensures.
TileCoverage::Block classify(const sf::Image& image, int left, int top) {
    bool anyClear = false, anySolid = false;
    for (int y = top; y < top + TileCoverage::blockTexels; ++y)
        for (int x = left; x < left + TileCoverage::blockTexels; ++x) {
            const sf::Uint8 alpha = image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)).a;
            if (alpha == 0)
                anyClear = true;
            else if (alpha == 255)
                anySolid = true;
            else
                return TileCoverage::Block::Mixed;
        }
    if (anyClear && anySolid) return TileCoverage::Block::Mixed;
    return anySolid ? TileCoverage::Block::Solid : TileCoverage::Block::Clear;
}

TileCoverage::Tile readTile(const sf::Image& image, const TileRect& rect) {
    TileCoverage::Tile tile;
    const int b = TileCoverage::blockTexels;
    const sf::Vector2u size = image.getSize();
    const bool inside = rect.left >= 0 && rect.top >= 0 && rect.left + rect.width <= static_cast<int>(size.x) &&
                        rect.top + rect.height <= static_cast<int>(size.y);
    // Only whole blocks line up with the cells, and only texels the picture holds are known.
    if (!inside || rect.width % b != 0 || rect.height % b != 0) return tile;
    tile.blocksWide = rect.width / b;
    tile.blocksHigh = rect.height / b;
    // A fresh Tile, because `tile` already carries block counts.
    if (tile.blocksWide * tile.blocksHigh > TileCoverage::maxBlocks) return TileCoverage::Tile{};
    tile.splits = true;
    // Stored row by row: in a tile two blocks wide, block (1, 2) is entry 5.
    for (int j = 0; j < tile.blocksHigh; ++j)
        for (int i = 0; i < tile.blocksWide; ++i) tile.blocks.push_back(classify(image, rect.left + i * b, rect.top + j * b));
    return tile;
}

}  // namespace

// Refused rects get an entry too, which keeps indices in `tiles` equal to those in tileRects.
TileCoverage::TileCoverage(const sf::Image& tileSet) {
    for (const TileRect& rect : tileRects) tiles.push_back(readTile(tileSet, rect));
}

const TileCoverage::Tile& TileCoverage::tile(int entry) const {
    if (entry < 0 || entry >= static_cast<int>(tiles.size())) return whole;
    return tiles[static_cast<std::size_t>(entry)];
}

// Copies the texture back once, at the first call, so the tile set must be loaded by then; later
// changes to it go unnoticed.
const TileCoverage& tileSetCoverage() {
    static const TileCoverage coverage(assets.textures[Tex::TileSet].copyToImage());
    return coverage;
}
