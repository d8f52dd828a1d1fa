/*
 * Keeps a grid of small part numbers, one byte per cell in row order, and turns it into shaded
 * pixels. The shape fills all go through dot, which drops cells off the grid, so figures may hang
 * over the edge. Later fills overwrite earlier ones, and filling with 0 erases. Colour enters only
 * in render, which asks tone how each cell meets its neighbours.
 */
#include "Sketch.h"

#include "Canvas.h"
#include "Shapes.h"

#include <algorithm>

Sketch::Sketch(int wide, int high) : width(wide), height(high), parts(wide * high, 0) {}

// Cells off the grid read as empty, so the neighbour tests in tone and render need no border
// checks.
int Sketch::part(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height ? parts[y * width + x] : 0; }

void Sketch::dot(int x, int y, int part) {
    // Stored in one byte, so part numbers must stay within 0 to 255; 256 would wrap to 0 and
    // erase.
    if (x >= 0 && y >= 0 && x < width && y < height) parts[y * width + x] = static_cast<std::uint8_t>(part);
}

void Sketch::rect(int x, int y, int w, int h, int part) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) dot(i, j, part);
}

void Sketch::ellipse(float cx, float cy, float rx, float ry, int part) {
    shapes::ellipse(cx, cy, rx, ry, [&](int x, int y) { dot(x, y, part); });
}

void Sketch::capsule(sf::Vector2f a, sf::Vector2f b, float radius, int part) {
    shapes::capsule(a, b, radius, [&](int x, int y) { dot(x, y, part); });
}

void Sketch::polygon(const std::vector<sf::Vector2f>& points, int part) {
    shapes::polygon(points, [&](int x, int y) { dot(x, y, part); });
}

sf::IntRect Sketch::bounds() const {
    // The limits start inside out, so the first painted cell sets all four and right stays -1 if
    // there is none.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (part(x, y))
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
    // Both limits are inclusive, hence the + 1: a lone cell at (3, 5) gives a 1 x 1 box.
    return right < 0 ? sf::IntRect() : sf::IntRect(left, top, right - left + 1, bottom - top + 1);
}

// 0 dark, 1 mid, 2 light: an edge towards the light is lit, one away from it falls into shade.
int Sketch::tone(int x, int y) const {
    const int p = part(x, y);
    const bool lit = part(x - 1, y) != p || part(x, y - 1) != p;
    const bool shaded = part(x + 1, y) != p || part(x, y + 1) != p || part(x + 1, y + 1) != p;
    // A strip one pixel wide is both lit and shaded, so it falls through to mid.
    if (lit && !shaded) return 2;
    if (shaded && !lit) return 0;
    return 1;
}

void Sketch::render(Canvas& out, sf::Vector2i offset, sf::IntRect clip, const std::vector<pal::Ramp>& ramps,
                    sf::Color outlineColour) const {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int p = part(x, y);
            const int px = x + offset.x, py = y + offset.y;
            if (!p || !clip.contains(px, py)) continue;
            // Unchecked lookup: ramps must reach the highest part number used. Entry 0 is never
            // read but must be there to keep the numbering.
            const pal::Ramp& ramp = ramps[p];
            const sf::Color tones[3] = {ramp.dark, ramp.mid, ramp.light};
            out.plot(px, py, tones[tone(x, y)]);
        }
    // Runs one cell past the grid on each side so that a figure touching the edge still gets its
    // outline. Only the four direct neighbours count, so the ring stays thin at corners.
    for (int y = -1; y <= height; ++y)
        for (int x = -1; x <= width; ++x) {
            const int px = x + offset.x, py = y + offset.y;
            if (part(x, y) || !clip.contains(px, py)) continue;
            if (part(x - 1, y) || part(x + 1, y) || part(x, y - 1) || part(x, y + 1)) out.plot(px, py, outlineColour);
        }
}
