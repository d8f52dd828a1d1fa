#pragma once
// Reading back what the level interface drew on the real window.
#include "shell/Globals.h"
#include "support/TestSupport.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <string>

namespace uitest {

// Clears the window, runs the drawing, and reads the result back before anything is displayed.
template <typename Draw>
sf::Image drawn(Draw draw) {
    window.clear();
    draw();
    return test::grabWindow();
}

template <typename Test>
int countPixels(const sf::Image& image, sf::IntRect area, Test test) {
    int count = 0;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            if (test(image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)))) ++count;
    return count;
}

inline bool lit(sf::Color c) { return c.r > 0 || c.g > 0 || c.b > 0; }
inline bool pureRed(sf::Color c) { return c.r == 255 && c.g == 0 && c.b == 0; }

// An opaque texel drawn with a sprite colour, as SFML multiplies them.
inline sf::Color tinted(sf::Color texel, sf::Color tint) {
    return sf::Color(static_cast<sf::Uint8>(texel.r * tint.r / 255), static_cast<sf::Uint8>(texel.g * tint.g / 255),
                     static_cast<sf::Uint8>(texel.b * tint.b / 255));
}

inline bool near(sf::Color a, sf::Color b, int tolerance = 2) {
    auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

inline sf::IntRect toPixels(const sf::FloatRect& r) {
    return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.width), static_cast<int>(r.height)};
}

inline void save(const sf::Image& image, const std::string& name) { test::keepShot(image, "ui-" + name); }

}  // namespace uitest
