#pragma once
// An image being painted: clipped pixel writes, filled shapes, outlines, copies and pictures
// written as rows of palette letters.
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <string>
#include <vector>

class Canvas {
public:
    sf::Image image;

    Canvas(unsigned width, unsigned height);

    int width() const { return static_cast<int>(image.getSize().x); }
    int height() const { return static_cast<int>(image.getSize().y); }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }
    sf::Color at(int x, int y) const { return inside(x, y) ? image.getPixel(x, y) : sf::Color::Transparent; }
    bool opaque(int x, int y) const { return at(x, y).a > 0; }

    void plot(int x, int y, sf::Color colour);
    void blend(int x, int y, sf::Color colour);  // alpha over what is there
    void fillRect(int x, int y, int w, int h, sf::Color colour);
    void blendRect(int x, int y, int w, int h, sf::Color colour);
    void line(int x0, int y0, int x1, int y1, sf::Color colour);
    void fillEllipse(float cx, float cy, float rx, float ry, sf::Color colour);
    void fillPolygon(const std::vector<sf::Vector2f>& points, sf::Color colour);

    // A one-pixel ring around every opaque pixel inside `area`, kept inside `area`.
    void outline(sf::IntRect area, sf::Color colour);
    // Rows of palette letters ('.' is transparent) with their top-left corner at (x, y).
    void stamp(const std::vector<std::string>& rows, int x, int y);
    // Copies the opaque pixels of `source` with its top-left at (x, y).
    void paste(const Canvas& source, int x, int y);
    // The same picture with every pixel grown to a `factor` x `factor` block.
    Canvas enlarged(unsigned factor) const;
};
