#pragma once
// Stonework patterns shared by the tiles and the backgrounds. Patterns are measured from the
// area's own corner, so a 16-pixel tile repeats without seams.
#include "Canvas.h"
#include "Palette.h"

struct BrickLayout {
    int brickWidth, brickHeight;
    pal::Ramp ramp;
    sf::Color mortar;
    int seed;
};

// Courses of bricks, every other course shifted by half a brick, lit on their top and left.
void paintBricks(Canvas& c, sf::IntRect area, const BrickLayout& layout);
// Irregular cobbles that wrap around the area's edges.
void paintCobbles(Canvas& c, sf::IntRect area, const pal::Ramp& ramp, sf::Color mortar, int seed);
// A raised block: lit top and left bevel, shaded bottom and right, an outline around it.
void paintBlock(Canvas& c, sf::IntRect area, const pal::Ramp& ramp, sf::Color outline);
