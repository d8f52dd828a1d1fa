#pragma once
// Where a sprite's picture has ink: the smallest part of its texture rectangle outside which every
// texel is fully clear. Drawn blended, a clear texel changes no pixel, so a sprite drawn as that
// part alone gives the same picture for less work (a spike strip is a fifth of its cell).
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <map>
#include <tuple>

class InkBounds {
public:
    // The part, in texels from the rectangle's top-left corner as SpriteBatch::addPart takes it:
    // the whole rectangle when it is mirrored or not known, empty (zero size) when nothing shows.
    // Each rectangle is read from its texture once; the tile set's are known from its first reading.
    sf::IntRect of(const sf::Texture* texture, const sf::IntRect& rect);
    // Whether every texel of that part, and of the texels around it, is clear or opaque: then the
    // part may be drawn as a cutout (SpriteBatch::addQuad).
    bool cutout(const sf::Texture* texture, const sf::IntRect& rect);

    struct Ink {
        sf::IntRect part;
        bool cutout = false;
    };

private:
    const Ink& find(const sf::Texture* texture, const sf::IntRect& rect);
    using Key = std::tuple<const sf::Texture*, int, int, int, int>;
    std::map<Key, Ink> known;
};

// The same part, read from a picture.
sf::IntRect inkWithin(const sf::Image& picture, const sf::IntRect& rect);
// The part and whether it may be drawn as a cutout, read from a picture.
InkBounds::Ink inkOf(const sf::Image& picture, const sf::IntRect& rect);
