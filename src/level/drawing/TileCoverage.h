#pragma once
// Which parts of each tile picture are solid, which are clear and which are neither, in blocks of
// one cell (16 art pixels). A solid block hides everything drawn before it on its cell, and a clear
// one changes nothing; the map drawing uses this to leave out what would be painted over anyway.
#include "level/WorldGeometry.h"
#include "level/drawing/Texels.h"

#include <SFML/Graphics/Texture.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class TileCoverage {
public:
    enum class Block : std::uint8_t { Clear, Solid, Mixed };
    static constexpr int blockTexels = cellArtPixels;  // the tile set's art is cut in cells
    static constexpr int maxBlocks = 64;               // a tile with more is drawn whole

    struct Tile {
        bool splits = false;  // false: drawn whole, nothing known of its blocks
        int blocksWide = 0;
        int blocksHigh = 0;
        std::vector<Block> blocks;  // row by row
        std::vector<int> solids;    // each solid block's picture (solidPicture), -1 for the others
        // Mixed blocks whose every texel is clear or opaque: drawn unblended with the clear texels
        // left out by the alpha test, they give the blended picture for less work.
        std::vector<bool> cutouts;
        Block at(int i, int j) const { return blocks[static_cast<std::size_t>(j * blocksWide + i)]; }
        int solidAt(int i, int j) const { return solids[static_cast<std::size_t>(j * blocksWide + i)]; }
        bool cutoutAt(int i, int j) const { return cutouts[static_cast<std::size_t>(j * blocksWide + i)]; }
    };

    TileCoverage() = default;
    // One entry per row of the legend (cellKinds), in its order, read from the tile set's picture
    // for the rows painted as tiles.
    explicit TileCoverage(const Texels& tileSet);

    // Entry of the legend's row (rowOf); a tile set that could not be read splits nothing.
    const Tile& tile(int entry) const;

    // Each distinct solid block as a texture of its own holding it pictureBlocks times each way, so
    // that a stretch of up to that many cells each way showing the same block is drawn as one quad
    // with the same texels. The renderer's fast path takes no repeating texture.
    static constexpr int pictureBlocks = 4;
    int solidPictures() const { return static_cast<int>(solidTextures.size()); }
    const sf::Texture& solidPicture(int id) const { return *solidTextures[static_cast<std::size_t>(id)]; }
    // Where that block lies in the tile set.
    sf::Vector2i solidCorner(int id) const { return solidCorners[static_cast<std::size_t>(id)]; }

private:
    int solidId(const Texels& tileSet, int left, int top);

    std::vector<Tile> tiles;
    std::vector<sf::Vector2i> solidCorners;  // where each solid picture lies in the tile set
    std::vector<std::unique_ptr<sf::Texture>> solidTextures;
    Tile whole;
};

// The coverage of the game's tile set, read as the store loaded it (ArtReading).
const TileCoverage& tileSetCoverage();

// True when every pixel of the picture (or of the area given) is fully opaque: drawn over
// anything, it replaces it, so it may be drawn without blending.
bool isOpaque(const Texels& picture);
bool isOpaque(const Texels& picture, const sf::IntRect& area);
// True when every pixel of the area is fully clear or fully opaque.
bool isClearOrOpaque(const Texels& picture, const sf::IntRect& area);

// Whether the level background is opaque, read as the store loaded it.
bool backgroundIsOpaque();
// Whether the backdrop of the menu and of the pause and story panels is opaque, likewise.
bool backdropIsOpaque();
