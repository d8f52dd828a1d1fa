#include "level/drawing/InkBounds.h"

#include "level/drawing/TileCoverage.h"
#include "shell/Globals.h"

#include <algorithm>
#include <cstdlib>

sf::IntRect inkWithin(const Texels& picture, const sf::IntRect& rect) {
    const sf::IntRect whole(0, 0, rect.width, rect.height);
    if (!picture.holds(rect)) return whole;  // texels the picture does not hold are not known to be clear
    int left = rect.width, top = rect.height, right = 0, bottom = 0;
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x)
            if (picture.alpha(rect.left + x, rect.top + y) != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    return right > left ? sf::IntRect(left, top, right - left, bottom - top) : sf::IntRect();
}

InkBounds::Ink inkOf(const Texels& picture, const sf::IntRect& rect) {
    const sf::IntRect part = inkWithin(picture, rect);
    if (part.width <= 0 || part.height <= 0 || !picture.holds(rect)) return InkBounds::Ink{part, false};
    // a pixel on the part's edge may read the texel beyond it, in the picture
    const int left = std::max(rect.left + part.left - 1, 0), top = std::max(rect.top + part.top - 1, 0);
    const int right = std::min(rect.left + part.left + part.width + 1, picture.width);
    const int bottom = std::min(rect.top + part.top + part.height + 1, picture.height);
    return InkBounds::Ink{part, isClearOrOpaque(picture, sf::IntRect(left, top, right - left, bottom - top))};
}

sf::IntRect InkBounds::of(const sf::Texture* texture, const sf::IntRect& rect) const {
    return find(texture, rect).part;
}

bool InkBounds::cutout(const sf::Texture* texture, const sf::IntRect& rect) const { return find(texture, rect).cutout; }

// A rectangle the art was not read for (mirrored, or none) is drawn whole and blended.
InkBounds::Ink InkBounds::find(const sf::Texture* texture, const sf::IntRect& rect) {
    const Ink* read = assets.art.ink(texture, rect);
    return read ? *read : Ink{sf::IntRect(0, 0, std::abs(rect.width), std::abs(rect.height)), false};
}
