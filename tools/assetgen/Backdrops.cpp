// The two paintings behind everything: the castle at night (the menu and pause backdrop, a
// 134 x 109 corner of the tile set stretched over the window) and the dim hall behind each level.
#include "Art.h"
#include "Masonry.h"
#include "Random.h"
#include "Shapes.h"
#include "TileSetParts.h"

#include <cmath>

namespace {

// Two palette colours mixed by an ordered dither: `amount` 0 is all `from`, 1 all `to`.
sf::Color dither(int x, int y, sf::Color from, sf::Color to, float amount) {
    return shapes::bayer(x, y) < amount ? to : from;
}

void paintSky(Canvas& c) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float t = y / 78.0f;
            // The mix starts at a quarter of the 78 rows and is complete at three quarters.
            // Amounts below 0 or above 1 need no clamping, since the dither then gives one plain
            // colour.
            sf::Color tone = dither(x, y, pal::night0, pal::night1, (t - 0.25f) / 0.5f);
            // Plum comes in below row 62 and would be complete at t = 1.05, near row 82.
            if (t > 0.8f) tone = dither(x, y, pal::night1, pal::plum0, (t - 0.8f) / 0.25f);
            c.plot(x, y, tone);
        }
}

void paintStars(Canvas& c) {
    // The fixed seed repeats the same sky on every run. Each star draws x, y and kind in that
    // order from one sequence, so an extra draw would move all the stars after it.
    Random random(101);
    for (int i = 0; i < 60; ++i) {
        const int x = random.range(0, c.width() - 1), y = random.range(0, 58);
        const int kind = random.range(0, 5);
        c.plot(x, y, kind == 0 ? pal::cyan2 : (kind < 3 ? pal::stone3 : pal::stone2));
    }
    for (sf::Vector2i bright : {sf::Vector2i{58, 10}, {84, 24}, {112, 8}, {44, 36}, {128, 30}}) {
        c.plot(bright.x, bright.y, pal::white);
        for (sf::Vector2i arm : {sf::Vector2i{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            c.plot(bright.x + arm.x, bright.y + arm.y, pal::stone3);
    }
}

void paintMoon(Canvas& c, sf::Vector2f centre) {
    // The moon is built from the outside in: a half dithered halo out to 14, a solid one to 11,
    // then the disc of 8. Each step covers the middle of the one before, so the order matters.
    shapes::ellipse(centre.x, centre.y, 14.0f, 14.0f, [&](int x, int y) {
        if (shapes::bayer(x, y) < 0.5f) c.plot(x, y, pal::night1);
    });
    c.fillEllipse(centre.x, centre.y, 11.0f, 11.0f, pal::night1);
    shapes::ellipse(centre.x, centre.y, 8.0f, 8.0f, [&](int x, int y) {
        // The sum of both offsets grows towards the lower right, so the darker tone forms a
        // crescent on that side.
        const float facing = x + 0.5f - centre.x + y + 0.5f - centre.y;
        c.plot(x, y, facing > 7.0f ? pal::stone4 : pal::pale);
    });
    for (sf::Vector2i crater : {sf::Vector2i{-3, -2}, {2, 1}, {-1, 4}, {3, -4}}) {
        c.plot(static_cast<int>(centre.x) + crater.x, static_cast<int>(centre.y) + crater.y, pal::stone4);
        c.plot(static_cast<int>(centre.x) + crater.x + 1, static_cast<int>(centre.y) + crater.y, pal::stone4);
    }
}

void paintRidge(Canvas& c, float base, float height, float phase, sf::Color fill, sf::Color edge) {
    for (int x = 0; x < c.width(); ++x) {
        // The two waves weigh 0.6 and 0.4, so the crest stays within `height` of `base`: 70 and 9
        // keep it between rows 61 and 79. The fill runs to the bottom of the canvas, so a farther
        // ridge has to be painted before a nearer one.
        const float top =
            base - height * (0.6f * std::sin(x * 0.055f + phase) + 0.4f * std::sin(x * 0.17f + phase * 2.0f));
        for (int y = static_cast<int>(top); y < c.height(); ++y) c.plot(x, y, fill);
        c.plot(x, static_cast<int>(top), edge);
    }
}

void paintTower(Canvas& c, int left, int top, int width, int bottom, int roofHeight) {
    c.fillRect(left, top, width, bottom - top, pal::stone1);
    // Every other course is shifted by 3, half the spacing of the joints. The bound on x keeps a
    // joint off the right edge column.
    for (int y = top + 3; y < bottom; y += 4)  // courses of stone, the joints staggered
        for (int x = left + 2 + (y / 4 % 2) * 3; x + 3 < left + width; x += 6) c.fillRect(x, y, 3, 1, pal::stone0);
    c.fillRect(left, top, 1, bottom - top, pal::stone2);
    c.fillRect(left + width - 1, top, 1, bottom - top, pal::stone0);
    // A roof height of 0 means a flat top with battlements; any greater height gives a pointed
    // roof that overhangs each side by 1.5 pixels, and returns before them.
    if (roofHeight > 0) {
        const float apex = left + width / 2.0f;
        c.fillPolygon({{left - 1.5f, static_cast<float>(top)},
                       {apex, static_cast<float>(top - roofHeight)},
                       {left + width + 1.5f, static_cast<float>(top)}},
                      pal::plum0);
        c.line(static_cast<int>(apex), top - roofHeight, left - 1, top - 1, pal::plum1);
        return;
    }
    for (int x = left; x < left + width; x += 4) c.fillRect(x, top - 2, 2, 2, pal::stone1);  // battlements
}

void paintCastle(Canvas& c) {
    c.fillPolygon({{56, 109}, {70, 84}, {92, 78}, {120, 78}, {134, 82}, {134, 109}}, pal::ink);
    // The broad wall and the keep come first, then the two roofed towers that stand in front.
    // Windows, flag and gate are laid over the finished stone.
    paintTower(c, 70, 68, 60, 84, 0);
    paintTower(c, 86, 46, 26, 82, 0);
    paintTower(c, 72, 54, 9, 82, 12);
    paintTower(c, 115, 38, 9, 82, 14);
    // The pole ends at row 24, where the roof of the right tower has its apex: top 38 less a roof
    // of 14.
    c.fillRect(119, 18, 1, 7, pal::stone2);  // the flag on the tallest tower
    c.fillRect(120, 18, 4, 3, pal::red1);
    for (sf::Vector2i window : {sf::Vector2i{91, 53},
                                {98, 53},
                                {105, 53},
                                {91, 62},
                                {105, 62},
                                {76, 62},
                                {119, 46},
                                {119, 58},
                                {80, 73},
                                {124, 73}})
        c.fillRect(window.x, window.y, 1, 2, pal::yellow);
    // The dark opening with its narrower top row must precede the orange light, which fills just
    // the lower middle of it.
    c.fillRect(96, 72, 5, 10, pal::ink);
    c.fillRect(97, 71, 3, 1, pal::ink);
    c.fillRect(97, 76, 3, 6, pal::orange);
    c.fillRect(98, 75, 1, 1, pal::orange);
}

void paintPath(Canvas& c) {
    for (int y = 82; y < c.height(); ++y) {
        const float t = (y - 82) / 27.0f;
        // The path leaves the gate at column 98 and drifts 38 columns left as it nears the viewer,
        // with a sine for the bends. Its half width grows from 1 to nearly 6, which gives the
        // depth.
        const float centre = 98.0f - 38.0f * t + 6.0f * std::sin(t * 5.0f);
        const float half = 1.0f + 5.0f * t;
        for (int x = static_cast<int>(centre - half); x <= static_cast<int>(centre + half); ++x)
            c.plot(x, y, dither(x, y, pal::stone0, pal::stone1, 0.5f - t * 0.3f));
    }
}

void paintPines(Canvas& c) {
    c.fillPolygon({{0, 88}, {30, 92}, {52, 100}, {62, 109}, {0, 109}}, pal::ink);
    // Column, top row and half width of each pine. The last one stands at column -3, so just its
    // right side shows and the canvas has to drop the rest.
    const int pines[][3] = {{6, 70, 6}, {16, 76, 5}, {27, 81, 5}, {37, 87, 4}, {-3, 76, 5}};
    for (const auto& pine : pines) {
        const float x = static_cast<float>(pine[0]), top = static_cast<float>(pine[1]),
                    half = static_cast<float>(pine[2]);
        for (int tier = 0; tier < 3; ++tier) {  // three stacked boughs
            // Boughs are 9 rows tall but 6 apart, so each overlaps the one above by three. For a
            // half width of 6 they spread 3.3, 4.8 and 6.3 pixels.
            const float tierTop = top + tier * 6.0f, spread = half * (0.55f + tier * 0.25f);
            c.fillPolygon({{x - spread, tierTop + 9}, {x, tierTop}, {x + spread, tierTop + 9}}, pal::ink);
            c.line(pine[0], static_cast<int>(tierTop), static_cast<int>(x - spread), static_cast<int>(tierTop) + 8,
                   pal::night1);
        }
        c.fillRect(pine[0], pine[1] + 26, 1, 6, pal::ink);
    }
}

}  // namespace

void paintNightCastle(Canvas& sheet, sf::IntRect area) {
    // Painting on a separate canvas lets the scene use its own coordinates and keeps it off the
    // neighbouring tiles. The positions are fixed numbers, so another area size would crop the
    // picture or leave room, not scale it. The order runs from far to near, with the pines last.
    Canvas c(area.width, area.height);
    paintSky(c);
    paintStars(c);
    paintMoon(c, {26.0f, 21.0f});
    paintRidge(c, 70.0f, 9.0f, 0.5f, pal::stone0, pal::stone1);
    paintRidge(c, 84.0f, 5.0f, 2.5f, pal::night0, pal::stone0);
    paintCastle(c);
    paintPath(c);
    paintPines(c);
    sheet.paste(c, area.left, area.top);
}

namespace {

constexpr int hallWidth = 320, hallHeight = 180;

void paintHallWindow(Canvas& c, int centre) {
    // Radii of 14 and 10 around one centre leave a stone rim of four pixels; the ledge below then
    // hides the foot of the rim.
    const Arch outer{centre + 0.0f, 44.0f, 14.0f, 118}, inner{centre + 0.0f, 44.0f, 10.0f, 116};
    for (int y = 26; y < 122; ++y)
        for (int x = centre - 15; x <= centre + 15; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            if (inner.contains(px, py))
                c.plot(x, y,
                       (x - centre + y) % 13 == 0 ? pal::night1
                                                  : dither(x, y, pal::night0, pal::night1, (py - 30) / 90.0f));
            else if (outer.contains(px, py))
                c.plot(x, y, x < centre ? pal::stone1 : pal::stone0);
        }
    c.fillRect(centre - 14, 119, 29, 3, pal::stone1);
    c.fillRect(centre - 14, 119, 29, 1, pal::stone2);
}

void paintHallPillar(Canvas& c, int left) {
    const sf::Color flutes[] = {pal::ink,    pal::stone1, pal::stone1, pal::stone0, pal::stone1, pal::stone0,
                                pal::stone0, pal::stone1, pal::stone0, pal::stone0, pal::night0, pal::ink};
    // The loop reads one tone per column, so its count and the shaft's width must match the 12
    // entries above.
    for (int i = 0; i < 12; ++i) c.fillRect(left + i, 18, 1, 140, flutes[i]);
    c.fillRect(left - 3, 12, 18, 6, pal::stone1);
    c.fillRect(left - 3, 12, 18, 1, pal::stone2);
    // The base ends at row 163, right above the floor that starts at 164.
    c.fillRect(left - 3, 158, 18, 6, pal::stone1);
    c.fillRect(left - 3, 158, 18, 1, pal::stone2);
}

}  // namespace

namespace art {

// A quiet, dark hall: big blocks, moonlit windows and pillars, darker towards the edges.
Canvas levelBackground() {
    Canvas c(hallWidth, hallHeight);
    // The wall takes 164 rows and the floor the last 16, which together fill the 180.
    paintBricks(c, {0, 0, hallWidth, 164},
                {20, 10, {pal::night0, pal::stone0, pal::stone0, pal::stone1}, pal::ink, 111, 0});
    paintBricks(c, {0, 164, hallWidth, 16},
                {40, 8, {pal::ink, pal::night0, pal::stone0, pal::stone0}, pal::ink, 112, 0});
    // The windows stand 105 columns apart around the middle at 160, and the pillars stand halfway
    // between them.
    for (int centre : {55, 160, 265}) paintHallWindow(c, centre);
    for (int left : {102, 207}) paintHallPillar(c, left);
    // The shadow goes on last to cover the top of the wall; the capitals start at row 12, just
    // below its edge.
    c.fillRect(0, 0, hallWidth, 10, pal::ink);  // the shadow under the vault
    c.fillRect(0, 10, hallWidth, 1, pal::stone0);
    return c;
}

}  // namespace art
