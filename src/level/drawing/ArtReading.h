#pragma once
// What the map drawing and the screens need to know of the art's texels, read from each picture
// as the store decodes it, before its pixels are let go: nothing is read back from the graphics
// card, at start-up or while a frame is drawn.
#include "level/drawing/InkBounds.h"
#include "level/drawing/Texels.h"
#include "level/drawing/TileCoverage.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <map>
#include <tuple>

class ArtReading {
public:
    TileCoverage coverage;          // the tile set's; splits nothing until the tile set is read
    bool backdropOpaque = false;    // the backdrop of the menu and of the pause and story panels
    bool backgroundOpaque = false;  // the level background

    // Reads what is known of catalogue entry `entry`, whose picture went into `texture`: the
    // coverage and opacities it gives, and the ink of every rectangle the game cuts from it (its
    // frames, its tiles) and of the whole picture.
    void read(int entry, const sf::Texture& texture, const Texels& picture);

    // The ink of a rectangle read here; null for any other (another texture, a mirrored frame).
    const InkBounds::Ink* ink(const sf::Texture* texture, const sf::IntRect& rect) const;

private:
    using Key = std::tuple<const sf::Texture*, int, int, int, int>;
    std::map<Key, InkBounds::Ink> inks;

    void readInk(const sf::Texture& texture, const Texels& picture, const sf::IntRect& rect);
    void readTileSet(const sf::Texture& texture, const Texels& picture);
};
