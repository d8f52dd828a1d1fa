// The desktop icon: the castle at night with the blue key floating over it, in a rounded stone
// frame. Painted at 32 and at 64 pixels from the same shapes measured in 32nds of the icon, so
// each size gets pixels of its own instead of a blurred copy; 128 is the 64 doubled.
#include "Art.h"
#include "Shapes.h"
#include "Sketch.h"

#include <cmath>

namespace {

// Inside the frame's rounded square, measured in icon units (0..32).
bool insideTile(float x, float y, float inset) {
    const float radius = 6.0f - inset, low = inset + radius, high = 32.0f - inset - radius;
    const float dx = std::max({low - x, 0.0f, x - high}), dy = std::max({low - y, 0.0f, y - high});
    return x >= inset && y >= inset && x <= 32.0f - inset && y <= 32.0f - inset && dx * dx + dy * dy <= radius * radius;
}

void paintNight(Canvas& c, float unit) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float u = (x + 0.5f) / unit, v = (y + 0.5f) / unit;
            if (!insideTile(u, v, 0.0f)) continue;
            sf::Color tone = pal::ink;
            if (insideTile(u, v, 1.0f)) tone = v < 12.0f ? pal::stone3 : pal::stone2;  // the frame's rim, lit on top
            if (insideTile(u, v, 2.0f)) {
                tone = shapes::bayer(x, y) < (v - 6.0f) / 12.0f ? pal::night1 : pal::night0;
                if (v > 19.0f)
                    tone =
                        shapes::bayer(x, y) < (v - 19.0f) / 8.0f ? pal::plum0 : pal::night1;  // the glow over the hills
            }
            c.plot(x, y, tone);
        }
}

// Filled in icon units, rounded to whole pixels so every size keeps straight crisp edges.
struct UnitBrush {
    Canvas& c;
    float unit;

    int px(float v) const { return static_cast<int>(std::lround(v * unit)); }
    void box(float x, float y, float w, float h, sf::Color colour) const {
        c.fillRect(px(x), px(y), px(x + w) - px(x), px(y + h) - px(y), colour);
    }
    void roof(float left, float right, float base, float apex, sf::Color colour) const {
        c.fillPolygon(
            {{left * unit, base * unit}, {(left + right) / 2 * unit, apex * unit}, {right * unit, base * unit}},
            colour);
    }
};

void paintMoonAndStars(Canvas& c, float unit) {
    c.fillEllipse(25.5f * unit, 6.5f * unit, 3.3f * unit, 3.3f * unit, pal::pale);
    c.fillEllipse(27.0f * unit, 5.5f * unit, 2.8f * unit, 2.8f * unit, pal::night0);  // a crescent
    const UnitBrush brush{c, unit};
    for (sf::Vector2f star : {sf::Vector2f{5, 16}, {14, 4}, {19, 14}, {29, 13}, {20, 5}})
        brush.box(star.x, star.y, 1, 1, pal::stone4);
}

// A keep between two roofed towers, dark against the sky, lit from the left, windows aglow.
void paintCastle(Canvas& c, float unit) {
    const UnitBrush brush{c, unit};
    const struct {
        float left, top, width;
        bool roofed;
    } blocks[] = {{10, 19, 12, false}, {4, 18, 6, true}, {22, 16, 6, true}, {14, 15, 5, false}};
    for (const auto& b : blocks) {
        brush.box(b.left, b.top, b.width, 30 - b.top, pal::stone1);
        brush.box(b.left, b.top, 1, 30 - b.top, pal::stone2);
        if (b.roofed)
            brush.roof(b.left - 1, b.left + b.width + 1, b.top, b.top - 6, pal::plum1);
        else
            for (float x = b.left; x < b.left + b.width; x += 2) brush.box(x, b.top - 1, 1, 1, pal::stone1);
    }
    for (sf::Vector2f window : {sf::Vector2f{6, 21}, {24, 19}, {24, 23}, {12, 22}, {20, 22}, {16, 17}})
        brush.box(window.x, window.y, 1, 1.5f, pal::yellow);
    brush.box(14.5f, 24, 3, 6, pal::ink);
    brush.box(15, 25, 2, 5, pal::orange);
    shapes::polygon({{2 * unit, 29 * unit},
                     {9 * unit, 27.5f * unit},
                     {23 * unit, 28 * unit},
                     {30 * unit, 27 * unit},
                     {30 * unit, 31 * unit},
                     {2 * unit, 31 * unit}},
                    [&](int x, int y) {
                        if (insideTile((x + 0.5f) / unit, (y + 0.5f) / unit, 2.0f)) c.plot(x, y, pal::stone0);
                    });
}

enum KeyPart { NoKey, Metal, Glint };

// The blue key of the levels, lying across the sky over the castle, its bow to the left.
void paintKey(Canvas& c, float unit) {
    Sketch s(c.width(), c.height());
    const UnitBrush brush{c, unit};
    auto rect = [&](float x, float y, float w, float h) {
        s.rect(brush.px(x), brush.px(y), brush.px(x + w) - brush.px(x), brush.px(y + h) - brush.px(y), Metal);
    };
    s.ellipse(8.0f * unit, 9.0f * unit, 4.5f * unit, 4.5f * unit, Metal);
    s.ellipse(8.0f * unit, 9.0f * unit, 1.8f * unit, 1.8f * unit, NoKey);
    rect(12, 8, 11, 2);
    rect(16, 10, 2, 3);
    rect(20, 10, 2, 4);
    s.dot(brush.px(5.5f), brush.px(6.5f), Glint);
    s.render(c, {0, 0}, {0, 0, c.width(), c.height()}, {pal::flat(pal::clear), pal::cyanRamp, pal::flat(pal::white)});
}

Canvas paintIcon(int pixels) {
    Canvas c(static_cast<unsigned>(pixels), static_cast<unsigned>(pixels));
    const float unit = pixels / 32.0f;
    paintNight(c, unit);
    paintMoonAndStars(c, unit);
    paintCastle(c, unit);
    paintKey(c, unit);
    return c;
}

}  // namespace

namespace art {

Canvas icon(int pixels) {
    return pixels > 64 ? paintIcon(64).enlarged(static_cast<unsigned>(pixels / 64)) : paintIcon(pixels);
}

}  // namespace art
