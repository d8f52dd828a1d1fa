/*
 * Sorts the blocks of each tile in the tile set by alpha into clear, solid or mixed, so a painter
 * can tell which parts of a tile hide what lies under them. The constructor does all the reading:
 * it walks cellKinds, has readTile cut each tile into blocks, and gives each solid block the id of
 * a texture that repeats it. After that, tile() only looks results up. The free functions at the
 * end answer the same alpha questions for whole pictures or areas.
 */
#include "level/drawing/TileCoverage.h"

#include "level/TileLegend.h"
#include "level/drawing/LinearShading.h"
#include "shell/Globals.h"

#include <vector>

namespace {

// One partly transparent texel settles the answer as Mixed at once; otherwise the block is read to
// its end, since a single differing texel also makes it Mixed.
TileCoverage::Block classify(const Texels& picture, int left, int top) {
    bool anyClear = false, anySolid = false;
    for (int y = top; y < top + TileCoverage::blockTexels; ++y)
        for (int x = left; x < left + TileCoverage::blockTexels; ++x) {
            const sf::Uint8 alpha = picture.alpha(x, y);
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

// A tile that can't be cut into whole blocks comes back as a default Tile with no blocks listed,
// so the constructor's loops over it have nothing to visit.
TileCoverage::Tile readTile(const Texels& picture, const TileRect& rect) {
    TileCoverage::Tile tile;
    const int b = TileCoverage::blockTexels;
    // Only whole blocks line up with the cells, and only texels the picture holds are known.
    if (!picture.holds(sf::IntRect(rect.left, rect.top, rect.width, rect.height)) || rect.width % b != 0 ||
        rect.height % b != 0)
        return tile;
    tile.blocksWide = rect.width / b;
    tile.blocksHigh = rect.height / b;
    // The block counts are already set here, so a fresh Tile is returned instead of the
    // half-filled one.
    if (tile.blocksWide * tile.blocksHigh > TileCoverage::maxBlocks) return TileCoverage::Tile{};
    tile.splits = true;
    for (int j = 0; j < tile.blocksHigh; ++j)
        for (int i = 0; i < tile.blocksWide; ++i) {
            tile.blocks.push_back(classify(picture, rect.left + i * b, rect.top + j * b));
            // Mixed covers both soft edges and hard ones; this second look picks out the blocks
            // whose texels are all 0 or 255. blocks and cutouts grow together, row by row: in a
            // tile 3 blocks wide, block i = 2, j = 1 is entry 5 of both.
            tile.cutouts.push_back(tile.blocks.back() == TileCoverage::Block::Mixed &&
                                   isClearOrOpaque(picture, sf::IntRect(rect.left + i * b, rect.top + j * b, b, b)));
        }
    return tile;
}

}  // namespace

TileCoverage::TileCoverage(const Texels& tileSet) {
    for (const CellKind& kind : cellKinds) {
        if (kind.painted != Painted::Tile) {
            // An empty tile keeps the place, so an index into tiles stays the index into
            // cellKinds.
            tiles.emplace_back();
            continue;
        }
        const TileRect& rect = kind.rect;
        Tile tile = readTile(tileSet, rect);
        for (int j = 0; j < tile.blocksHigh; ++j)
            for (int i = 0; i < tile.blocksWide; ++i)
                tile.solids.push_back(tile.at(i, j) == Block::Solid
                                          ? solidId(tileSet, rect.left + i * blockTexels, rect.top + j * blockTexels)
                                          : -1);
        tiles.push_back(std::move(tile));
    }
}

// Blocks are matched by their corner in the tile set, not by their texels, so kinds sharing a
// rectangle share a texture, while equal-looking blocks elsewhere get their own.
int TileCoverage::solidId(const Texels& tileSet, int left, int top) {
    const sf::Vector2i corner(left, top);
    for (std::size_t id = 0; id < solidCorners.size(); ++id)
        if (solidCorners[id] == corner) return static_cast<int>(id);
    // the block pictureBlocks times each way, row by row
    const int side = pictureBlocks * blockTexels;
    std::vector<sf::Uint8> picture(static_cast<std::size_t>(side) * side * 4);
    const std::size_t row = blockTexels * 4;
    for (int y = 0; y < side; ++y) {
        const sf::Uint8* from =
            tileSet.rgba + (static_cast<std::size_t>(top + y % blockTexels) * tileSet.width + left) * 4;
        for (int i = 0; i < pictureBlocks; ++i)
            std::copy(from, from + row,
                      picture.begin() +
                          static_cast<std::ptrdiff_t>((static_cast<std::size_t>(y) * side + i * blockTexels) * 4));
    }
    auto texture = std::make_unique<sf::Texture>();
    // Nothing is recorded on failure, and the block gets the same -1 as one that isn't solid.
    if (!texture->create(static_cast<unsigned>(side), static_cast<unsigned>(side))) return -1;
    LinearShading::upload(*texture, picture.data());
    // An id indexes both lists, so the two must grow together.
    solidCorners.push_back(corner);
    solidTextures.push_back(std::move(texture));
    return static_cast<int>(solidTextures.size()) - 1;
}

const TileCoverage::Tile& TileCoverage::tile(int entry) const {
    // An index outside the list gets whole instead of a read past the end.
    if (entry < 0 || entry >= static_cast<int>(tiles.size())) return whole;
    return tiles[static_cast<std::size_t>(entry)];
}

const TileCoverage& tileSetCoverage() { return assets.art.coverage; }

bool isOpaque(const Texels& picture) { return isOpaque(picture, sf::IntRect(0, 0, picture.width, picture.height)); }

bool isOpaque(const Texels& picture, const sf::IntRect& area) {
    if (!picture.holds(area)) return false;  // texels the picture does not hold are not known to be opaque
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            if (picture.alpha(x, y) != 255) return false;
    return true;
}

bool isClearOrOpaque(const Texels& picture, const sf::IntRect& area) {
    if (!picture.holds(area)) return false;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x) {
            const sf::Uint8 alpha = picture.alpha(x, y);
            if (alpha != 0 && alpha != 255) return false;
        }
    return true;
}

bool backgroundIsOpaque() { return assets.art.backgroundOpaque; }

bool backdropIsOpaque() { return assets.art.backdropOpaque; }
