#pragma once
// Stonework patterns shared by the tiles and the backgrounds. Patterns are measured from the
// area's own corner, so a 16-pixel tile repeats without seams.
#include "Canvas.h"
#include "Palette.h"

#include <cmath>

struct BrickLayout {
    int brickWidth, brickHeight;
    pal::Ramp ramp;
    sf::Color mortar;
    int seed;
    int speckleEvery = 0;  // one darker pixel in this many, 0 for clean faces
};

// Courses of bricks, every other course shifted by half a brick, lit on their top and left.
void paintBricks(Canvas& c, sf::IntRect area, const BrickLayout& layout);
// Irregular cobbles that wrap around the area's edges.
void paintCobbles(Canvas& c, sf::IntRect area, const pal::Ramp& ramp, sf::Color mortar, int seed);
// A raised block: lit top and left bevel, shaded bottom and right, an outline around it.
void paintBlock(Canvas& c, sf::IntRect area, const pal::Ramp& ramp, sf::Color outline);

// A round-topped opening: straight sides below `springY`, a half circle above.
struct Arch {
    float centreX, springY, radius;
    int bottom;

    bool contains(float x, float y) const {
        if (y > bottom + 1) return false;
        if (y >= springY) return std::abs(x - centreX) <= radius;
        const float dx = x - centreX, dy = y - springY;
        return dx * dx + dy * dy <= radius * radius;
    }
};
