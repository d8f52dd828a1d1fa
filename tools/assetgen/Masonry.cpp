/*
 * Paints stone textures pixel by pixel onto a canvas, working in coordinates local to the target
 * area and adding its corner only when plotting. Variation comes from seeded hashes or a seeded
 * generator, so the same arguments repeat the same pattern. Bevels are faked by giving upper-left
 * edges the ramp's light tone and lower-right ones its dark.
 */
#include "Masonry.h"

#include "Random.h"

#include <algorithm>
#include <cmath>

namespace {

sf::Color brickTone(const BrickLayout& layout, int bx, int by, bool darkBrick, std::uint32_t speckle) {
    const pal::Ramp& r = layout.ramp;
    // Column and row 0 are mortar, so the lit edge is at 1. Tested first, it wins the corners it
    // shares with the shaded edge.
    if (by == 1 || bx == 1) return darkBrick ? r.mid : r.light;
    if (by == layout.brickHeight - 1 || bx == layout.brickWidth - 1) return r.dark;
    if (layout.speckleEvery > 0 && speckle % layout.speckleEvery == 0) return r.dark;
    return darkBrick ? r.dark : r.mid;
}

}  // namespace

void paintBricks(Canvas& c, sf::IntRect area, const BrickLayout& layout) {
    for (int py = 0; py < area.height; ++py)
        for (int px = 0; px < area.width; ++px) {
            const int course = py / layout.brickHeight;
            const int shifted = px + (course % 2) * (layout.brickWidth / 2);
            const int bx = shifted % layout.brickWidth, by = py % layout.brickHeight;
            // Wrapping the index gives a brick cut by the right edge the same shade as its other
            // half on the left: with width 16 and bricks of 8, shifted 16..19 becomes brick 0
            // again. The max avoids a modulo by zero in areas narrower than one brick.
            const int brick = shifted / layout.brickWidth % std::max(1, area.width / layout.brickWidth);
            const bool darkBrick = hashOf(brick, course, layout.seed) % 4 == 0;
            const sf::Color tone = bx == 0 || by == 0
                                       ? layout.mortar
                                       : brickTone(layout, bx, by, darkBrick, hashOf(px, py, layout.seed + 1));
            c.plot(area.left + px, area.top + py, tone);
        }
}

void paintCobbles(Canvas& c, sf::IntRect area, const pal::Ramp& ramp, sf::Color mortar, int seed) {
    Random random(static_cast<std::uint32_t>(seed));
    // The extra 2 guarantees a second centre, which the mortar test needs; a 16 x 16 tile gets 8.
    const int count = area.width * area.height / 40 + 2;
    std::vector<sf::Vector2f> centres;
    centres.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) centres.push_back({random.unit() * area.width, random.unit() * area.height});
    for (int py = 0; py < area.height; ++py)
        for (int px = 0; px < area.width; ++px) {
            float nearest = 1e9f, second = 1e9f;
            sf::Vector2f toCentre;
            for (const sf::Vector2f& centre : centres) {
                float dx = px + 0.5f - centre.x, dy = py + 0.5f - centre.y;
                // Measures to the centre's closest repeat: in a width of 16, a dx of 14 becomes
                // -2.
                dx -= area.width * std::round(dx / area.width);
                dy -= area.height * std::round(dy / area.height);
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d < nearest)
                    second = nearest, nearest = d, toCentre = {dx, dy};
                else if (d < second)
                    second = d;
            }
            const float facing = toCentre.x + toCentre.y;
            sf::Color tone = facing < -2.5f ? ramp.light : (facing > 2.0f ? ramp.dark : ramp.mid);
            // Nearly equal distances to two centres mean the pixel lies on the border between
            // cobbles.
            if (second - nearest < 1.1f) tone = mortar;
            c.plot(area.left + px, area.top + py, tone);
        }
}

void paintBlock(Canvas& c, sf::IntRect area, const pal::Ramp& ramp, sf::Color outline) {
    c.fillRect(area.left, area.top, area.width, area.height, outline);
    // Each fill leaves part of the previous one showing, so the order matters: dark survives at
    // the bottom and right, light at the top and left.
    c.fillRect(area.left + 1, area.top + 1, area.width - 2, area.height - 2, ramp.dark);
    c.fillRect(area.left + 1, area.top + 1, area.width - 3, area.height - 3, ramp.light);
    c.fillRect(area.left + 2, area.top + 2, area.width - 4, area.height - 4, ramp.mid);
}
