#include "level/drawing/TileCoverage.h"

#include "level/TileLegend.h"
#include "level/drawing/InkBounds.h"
#include "level/drawing/LinearShading.h"
#include "shell/FrameCuts.h"
#include "shell/Globals.h"

#include <map>
#include <string>
#include <tuple>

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
        for (int i = 0; i < tile.blocksWide; ++i) {
            tile.blocks.push_back(classify(image, rect.left + i * b, rect.top + j * b));
            tile.cutouts.push_back(tile.blocks.back() == TileCoverage::Block::Mixed &&
                                   isClearOrOpaque(image, sf::IntRect(rect.left + i * b, rect.top + j * b, b, b)));
        }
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
    const unsigned side = static_cast<unsigned>(pictureBlocks * blockTexels);
    sf::Image picture;
    picture.create(side, side);
    for (int j = 0; j < pictureBlocks; ++j)
        for (int i = 0; i < pictureBlocks; ++i)
            picture.copy(tileSet, static_cast<unsigned>(i * blockTexels), static_cast<unsigned>(j * blockTexels),
                         sf::IntRect(left, top, blockTexels, blockTexels));
    auto texture = std::make_unique<sf::Texture>();
    if (!texture->create(side, side)) return -1;
    LinearShading::upload(*texture, picture.getPixelsPtr());
    solidCorners.push_back(corner);
    solidTextures.push_back(std::move(texture));
    return static_cast<int>(solidTextures.size()) - 1;
}

const TileCoverage::Tile& TileCoverage::tile(int entry) const {
    if (entry < 0 || entry >= static_cast<int>(tiles.size())) return whole;
    return tiles[static_cast<std::size_t>(entry)];
}

namespace {

// The tile set read back once, with what else is known from that picture.
struct TileSetReading {
    TileCoverage coverage;
    bool backdropOpaque;
    std::map<std::tuple<int, int, int, int>, InkBounds::Ink> ink;  // by rectangle
};

std::tuple<int, int, int, int> corners(const sf::IntRect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

const TileSetReading& tileSetReading() {
    static const TileSetReading reading = [] {
        const sf::Image tileSet = assets.textures[Tex::TileSet].copyToImage();
        // The backdrop is cut from the same file as the tile set (10 ms to read back at 2656x752):
        // it is read from the same copy.
        const bool sameFile =
            std::string(catalogue::textureFiles[cuts::backdrop.texture]) == catalogue::textureFiles[Tex::TileSet];
        const sf::Image other = sameFile ? sf::Image() : assets.textures[cuts::backdrop.texture].copyToImage();
        TileSetReading read{TileCoverage(tileSet), isOpaque(sameFile ? tileSet : other, rectOf(cuts::backdrop)), {}};
        // what the map may draw from the tile set as whole sprites: the tiles, and the pictures of
        // their own
        for (const CellKind& kind : cellKinds) {
            if (kind.painted != Painted::Tile && kind.painted != Painted::FromTileSet) continue;
            const sf::IntRect rect(kind.rect.left, kind.rect.top, kind.rect.width, kind.rect.height);
            read.ink[corners(rect)] = inkOf(tileSet, rect);
        }
        return read;
    }();
    return reading;
}

}  // namespace

const TileCoverage& tileSetCoverage() { return tileSetReading().coverage; }

const InkBounds::Ink* tileSetInk(const sf::IntRect& rect) {
    const auto& ink = tileSetReading().ink;
    const auto found = ink.find(corners(rect));
    return found == ink.end() ? nullptr : &found->second;
}

bool isOpaque(const sf::Image& picture) {
    const sf::Vector2u size = picture.getSize();
    return isOpaque(picture, sf::IntRect(0, 0, static_cast<int>(size.x), static_cast<int>(size.y)));
}

bool isOpaque(const sf::Image& picture, const sf::IntRect& area) {
    const sf::Vector2u size = picture.getSize();
    const bool inside = area.left >= 0 && area.top >= 0 && area.width > 0 && area.height > 0 &&
                        area.left + area.width <= static_cast<int>(size.x) &&
                        area.top + area.height <= static_cast<int>(size.y);
    if (!inside) return false;  // texels the picture does not hold are not known to be opaque
    const sf::Uint8* pixels = picture.getPixelsPtr();
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            if (pixels[(static_cast<std::size_t>(y) * size.x + static_cast<std::size_t>(x)) * 4 + 3] != 255)
                return false;
    return true;
}

bool isClearOrOpaque(const sf::Image& picture, const sf::IntRect& area) {
    const sf::Vector2u size = picture.getSize();
    const bool inside = area.left >= 0 && area.top >= 0 && area.width > 0 && area.height > 0 &&
                        area.left + area.width <= static_cast<int>(size.x) &&
                        area.top + area.height <= static_cast<int>(size.y);
    if (!inside) return false;
    const sf::Uint8* pixels = picture.getPixelsPtr();
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x) {
            const sf::Uint8 alpha =
                pixels[(static_cast<std::size_t>(y) * size.x + static_cast<std::size_t>(x)) * 4 + 3];
            if (alpha != 0 && alpha != 255) return false;
        }
    return true;
}

bool backgroundIsOpaque() {
    static const bool opaque = isOpaque(assets.textures[Tex::Background].copyToImage());
    return opaque;
}

bool backdropIsOpaque() { return tileSetReading().backdropOpaque; }
