#include "level/drawing/InkBounds.h"

#include "level/drawing/TileCoverage.h"
#include "shell/Globals.h"

#include <algorithm>

sf::IntRect inkWithin(const sf::Image& image, const sf::IntRect& rect) {
    const sf::IntRect whole(0, 0, rect.width, rect.height);
    const sf::Vector2u size = image.getSize();
    if (rect.left < 0 || rect.top < 0 || rect.left + rect.width > static_cast<int>(size.x) ||
        rect.top + rect.height > static_cast<int>(size.y))
        return whole;  // texels the picture does not hold are not known to be clear
    int left = rect.width, top = rect.height, right = 0, bottom = 0;
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x)
            if (image.getPixel(static_cast<unsigned>(rect.left + x), static_cast<unsigned>(rect.top + y)).a != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    return right > left ? sf::IntRect(left, top, right - left, bottom - top) : sf::IntRect();
}

InkBounds::Ink inkOf(const sf::Image& image, const sf::IntRect& rect) {
    const sf::IntRect part = inkWithin(image, rect);
    const sf::Vector2u size = image.getSize();
    const bool inside = rect.left >= 0 && rect.top >= 0 && rect.left + rect.width <= static_cast<int>(size.x) &&
                        rect.top + rect.height <= static_cast<int>(size.y);
    if (part.width <= 0 || part.height <= 0 || rect.width <= 0 || rect.height <= 0 || !inside)
        return InkBounds::Ink{part, false};
    // a pixel on the part's edge may read the texel beyond it, in the picture
    const int left = std::max(rect.left + part.left - 1, 0), top = std::max(rect.top + part.top - 1, 0);
    const int right = std::min(rect.left + part.left + part.width + 1, static_cast<int>(size.x));
    const int bottom = std::min(rect.top + part.top + part.height + 1, static_cast<int>(size.y));
    return InkBounds::Ink{part, isClearOrOpaque(image, sf::IntRect(left, top, right - left, bottom - top))};
}

sf::IntRect InkBounds::of(const sf::Texture* texture, const sf::IntRect& rect) { return find(texture, rect).part; }

bool InkBounds::cutout(const sf::Texture* texture, const sf::IntRect& rect) { return find(texture, rect).cutout; }

const InkBounds::Ink& InkBounds::find(const sf::Texture* texture, const sf::IntRect& rect) {
    const Key key{texture, rect.left, rect.top, rect.width, rect.height};
    const auto found = known.find(key);
    if (found != known.end()) return found->second;
    // a mirrored rectangle, or none, is drawn whole and blended
    if (!texture || rect.width <= 0 || rect.height <= 0)
        return known[key] = Ink{sf::IntRect(0, 0, std::abs(rect.width), std::abs(rect.height)), false};
    if (texture == &assets.textures[Tex::TileSet])
        if (const Ink* ink = tileSetInk(rect)) return known[key] = *ink;
    return known[key] = inkOf(texture->copyToImage(), rect);
}
