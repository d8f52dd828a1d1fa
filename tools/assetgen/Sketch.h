#pragma once
// A figure laid out as numbered parts before it gets colours. Rendering gives each part its own
// ramp, lights the edges that face the upper left, darkens those that face the lower right and
// rings the whole silhouette with a dark outline, so every figure is shaded the same way.
#include "Palette.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <cstdint>
#include <vector>

class Canvas;

class Sketch {
public:
    int width, height;
    std::vector<std::uint8_t> parts;  // 0 is empty

    Sketch(int wide, int high);

    int part(int x, int y) const;
    void dot(int x, int y, int part);
    void rect(int x, int y, int w, int h, int part);
    void ellipse(float cx, float cy, float rx, float ry, int part);
    void capsule(sf::Vector2f a, sf::Vector2f b, float radius, int part);
    void polygon(const std::vector<sf::Vector2f>& points, int part);
    // Repaints the pixels of part `from` that satisfy `keep(x, y)` as part `to`.
    template <typename Keep>
    void recolour(int from, int to, Keep keep) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (part(x, y) == from && keep(x, y)) dot(x, y, to);
    }

    // The box holding every painted pixel (empty when nothing is painted).
    sf::IntRect bounds() const;
    // Paints the figure with `ramps[part]` at `offset`, writing only inside `clip`.
    void render(Canvas& out, sf::Vector2i offset, sf::IntRect clip, const std::vector<pal::Ramp>& ramps,
                sf::Color outlineColour = pal::ink) const;

private:
    int tone(int x, int y) const;
};
