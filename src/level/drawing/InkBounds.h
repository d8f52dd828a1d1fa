#pragma once
// Where a sprite's picture has ink: the smallest part of its texture rectangle outside which every
// texel is fully clear. Drawn blended, a clear texel changes no pixel, so a sprite drawn as that
// part alone gives the same picture for less work (a spike strip is a fifth of its cell).
#include "level/drawing/Texels.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Texture.hpp>

class InkBounds {
public:
    // The part, in texels from the rectangle's top-left corner as SpriteBatch::addPart takes it:
    // the whole rectangle when it is mirrored or not known, empty (zero size) when nothing shows.
    // What is known was read from the art as the store decoded it (ArtReading).
    sf::IntRect of(const sf::Texture* texture, const sf::IntRect& rect) const;
    // Whether every texel of that part, and of the texels around it, is clear or opaque: then the
    // part may be drawn as a cutout (SpriteBatch::addQuad).
    bool cutout(const sf::Texture* texture, const sf::IntRect& rect) const;

    struct Ink {
        sf::IntRect part;
        bool cutout = false;
    };

private:
    static Ink find(const sf::Texture* texture, const sf::IntRect& rect);
};

// The same part, read from a picture.
sf::IntRect inkWithin(const Texels& picture, const sf::IntRect& rect);
// The part and whether it may be drawn as a cutout, read from a picture.
InkBounds::Ink inkOf(const Texels& picture, const sf::IntRect& rect);
