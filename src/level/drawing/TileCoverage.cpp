#include "level/drawing/TileCoverage.h"

#include "level/TileLegend.h"
#include "shell/Globals.h"

namespace {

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
    if (tile.blocksWide * tile.blocksHigh > TileCoverage::maxBlocks) return TileCoverage::Tile{};
    tile.splits = true;
    for (int j = 0; j < tile.blocksHigh; ++j)
        for (int i = 0; i < tile.blocksWide; ++i)
            tile.blocks.push_back(classify(image, rect.left + i * b, rect.top + j * b));
    return tile;
}

}  // namespace

TileCoverage::TileCoverage(const sf::Image& tileSet) {
    for (const CellKind& kind : cellKinds) {
        if (kind.painted != Painted::Tile) {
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

int TileCoverage::solidId(const sf::Image& tileSet, int left, int top) {
    const sf::Vector2i corner(left, top);
    for (std::size_t id = 0; id < solidCorners.size(); ++id)
        if (solidCorners[id] == corner) return static_cast<int>(id);
    auto texture = std::make_unique<sf::Texture>();
    if (!texture->loadFromImage(tileSet, sf::IntRect(left, top, blockTexels, blockTexels))) return -1;
    texture->setRepeated(true);
    solidCorners.push_back(corner);
    solidTextures.push_back(std::move(texture));
    return static_cast<int>(solidTextures.size()) - 1;
}

const TileCoverage::Tile& TileCoverage::tile(int entry) const {
    if (entry < 0 || entry >= static_cast<int>(tiles.size())) return whole;
    return tiles[static_cast<std::size_t>(entry)];
}

const TileCoverage& tileSetCoverage() {
    static const TileCoverage coverage(assets.textures[Tex::TileSet].copyToImage());
    return coverage;
}

bool isOpaque(const sf::Image& picture) {
    const sf::Vector2u size = picture.getSize();
    if (size.x == 0 || size.y == 0) return false;
    const sf::Uint8* pixels = picture.getPixelsPtr();
    for (std::size_t i = 3; i < std::size_t(size.x) * size.y * 4; i += 4)
        if (pixels[i] != 255) return false;
    return true;
}

bool backgroundIsOpaque() {
    static const bool opaque = isOpaque(assets.textures[Tex::Background].copyToImage());
    return opaque;
}
