#pragma once
// A picture's texels as the drawing's readers see them: 8-bit RGBA rows from the top, read where
// they already are (a decoded file, an image) rather than copied.
#include "shell/PngFile.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>

#include <cstddef>

struct Texels {
    const sf::Uint8* rgba = nullptr;
    int width = 0;
    int height = 0;

    Texels(const PngFile& file)  // a decoded file
        : rgba(file.pixels.data()), width(static_cast<int>(file.width)), height(static_cast<int>(file.height)) {}
    Texels(const sf::Image& image)  // an image, in the tests
        : rgba(image.getPixelsPtr()),
          width(static_cast<int>(image.getSize().x)),
          height(static_cast<int>(image.getSize().y)) {}

    sf::Uint8 alpha(int x, int y) const {
        return rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4 +
                    3];
    }
    // Whether the picture holds every texel of the area (and the area has any).
    bool holds(const sf::IntRect& area) const {
        return area.left >= 0 && area.top >= 0 && area.width > 0 && area.height > 0 &&
               area.left + area.width <= width && area.top + area.height <= height;
    }
};
