// The interface pictures: the button plate, the HUD hearts, the star, the level button, the lock
// and the shield bubble drawn over the player.
#include "Art.h"
#include "Masonry.h"
#include "Random.h"
#include "Shapes.h"
#include "Sketch.h"

#include <cmath>

namespace {

constexpr float pi = 3.14159265f;

// The heart both HUD pictures share, so the frame sits exactly on the heart.
bool insideHeart(int x, int y) {
    const float u = (x + 0.5f - 8.0f) / 6.2f, v = (8.3f - (y + 0.5f)) / 6.0f;
    const float a = u * u + v * v - 1.0f;
    return a * a * a - u * u * v * v * v <= 0.0f;
}

bool heartEdge(int x, int y) {
    return insideHeart(x, y) &&
           (!insideHeart(x - 1, y) || !insideHeart(x + 1, y) || !insideHeart(x, y - 1) || !insideHeart(x, y + 1));
}

sf::Color withAlpha(sf::Color colour, sf::Uint8 alpha) { return {colour.r, colour.g, colour.b, alpha}; }

// A point of the bubble, (dx, dy) measured in radii from its centre.
sf::Color bubbleTone(float dx, float dy) {
    const float d = std::hypot(dx, dy);
    if (d > 0.9f) return withAlpha(pal::cyan2, 210);
    if (d > 0.8f) return withAlpha(pal::cyan1, 110);
    if (d > 0.6f && d < 0.72f && dx < -0.2f && dy < -0.2f) return withAlpha(pal::white, 150);  // towards the light
    if (d > 0.62f && dx + dy > 0.9f) return withAlpha(pal::cyan0, 80);
    return withAlpha(pal::cyan1, 44);
}

const std::vector<std::string> padlock = {
    "...............", "....kkkkkkk....", "...k4555553k...", "...k4kkkkk3k...", "...k4k...k3k...",
    "...k4k...k2k...", ".kkkkkkkkkkkkk.", ".kYYGGGGGGGGgk.", ".kYGGGGkGGGGgk.", ".kGGGGkkkGGGgk.",
    ".kGGGGGkGGGGgk.", ".kGGGGGkGGGGgk.", ".kGGGGGGGGGGgk.", ".kgggggggggggk.", ".kkkkkkkkkkkkk.",
};

void paintPlanksInside(Canvas& c, sf::IntRect area) {
    for (int y = area.top; y < area.top + area.height; ++y) {
        const int plank = (y - area.top) / 9, inPlank = (y - area.top) % 9;
        for (int x = area.left; x < area.left + area.width; ++x) {
            sf::Color tone = inPlank == 0 ? pal::ink : (inPlank == 1 ? pal::wood1 : pal::wood0);
            if (inPlank > 2 && hashOf(x / 6 + plank * 37, y, 61) % 9 == 0) tone = pal::wood1;
            c.plot(x, y, tone);
        }
    }
}

}  // namespace

namespace art {

// background.png: a dark wooden plate in a light stone border; the red labels sit on it.
Canvas buttonPlate() {
    Canvas c(200, 60);
    paintBlock(c, {0, 0, 200, 60}, {pal::stone2, pal::stone3, pal::stone4, pal::white}, pal::ink);
    c.fillRect(5, 5, 190, 50, pal::ink);
    paintPlanksInside(c, {6, 6, 188, 48});
    for (sf::Vector2i rivet : {sf::Vector2i{2, 2}, {196, 2}, {2, 56}, {196, 56}}) {
        c.fillRect(rivet.x, rivet.y, 2, 2, pal::gold1);
        c.plot(rivet.x, rivet.y, pal::pale);
    }
    return c;
}

// border.png: the heart's frame, a metal rim with a dark line on both sides, empty inside so the
// heart drawn under it shows through.
Canvas heartFrame() {
    Canvas c(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (heartEdge(x, y)) c.plot(x, y, x + y < 13 ? pal::stone4 : pal::stone3);
            else if (insideHeart(x, y) && (heartEdge(x - 1, y) || heartEdge(x + 1, y) || heartEdge(x, y - 1) ||
                                           heartEdge(x, y + 1)))
                c.plot(x, y, pal::ink);
    c.outline({0, 0, 16, 16}, pal::ink);
    return c;
}

Canvas heart() {
    Sketch s(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (insideHeart(x, y)) s.dot(x, y, 1);
    s.dot(4, 4, 2), s.dot(5, 4, 2), s.dot(4, 5, 2);  // the glint
    Canvas c(16, 16);
    s.render(c, {0, 0}, {0, 0, 16, 16}, {pal::flat(pal::clear), pal::redRamp, pal::flat(pal::pale)});
    return c;
}

// Star.png: the star fills (6, 6, 20, 22) with its centre at (16, 17).
Canvas star() {
    Sketch s(32, 32);
    std::vector<sf::Vector2f> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = -pi / 2.0f + i * pi / 5.0f, radius = i % 2 ? 4.2f : 10.2f;
        points.push_back({16.0f + radius * std::cos(angle), 17.2f + radius * std::sin(angle)});
    }
    s.polygon(points, 1);
    s.recolour(1, 2, [](int x, int y) { return x < 16 && y < 20; });  // the lit facet
    Canvas c(32, 32);
    s.render(c, {0, 0}, {6, 6, 20, 22}, {pal::flat(pal::clear), pal::goldRamp, {pal::gold1, pal::yellow, pal::pale, pal::pale}});
    return c;
}

// buttons_4x.png: a pale bevelled stone square at (4, 4, 59, 59); the menu tints it dark red.
Canvas levelButton() {
    Canvas c(64, 64);
    paintBlock(c, {4, 4, 59, 59}, {pal::stone3, pal::stone4, pal::white, pal::white}, pal::ink);
    paintBlock(c, {9, 9, 49, 49}, {pal::white, pal::stone4, pal::stone3, pal::stone3}, pal::stone3);
    for (sf::Vector2i rivet : {sf::Vector2i{6, 6}, {59, 6}, {6, 59}, {59, 59}}) c.fillRect(rivet.x, rivet.y, 2, 2, pal::stone3);
    return c;
}

Canvas lock() {
    Canvas c(15, 15);
    c.stamp(padlock, 0, 0);
    return c;
}

// shield.png: a translucent bubble with a bright rim, a highlight towards the light and a few
// sparks; drawn small (scale 0.35), so it is painted as 9 x 9 blocks to match the game's pixels.
Canvas shieldBubble() {
    Canvas small(40, 54);
    const sf::Vector2f centre{20.0f, 27.0f}, radius{19.0f, 26.0f};
    for (int y = 0; y < 54; ++y)
        for (int x = 0; x < 40; ++x) {
            const float dx = (x + 0.5f - centre.x) / radius.x, dy = (y + 0.5f - centre.y) / radius.y;
            if (std::hypot(dx, dy) <= 1.0f) small.plot(x, y, bubbleTone(dx, dy));
        }
    Random random(121);
    for (int spark = 0; spark < 5; ++spark) {
        const float angle = random.unit() * 2.0f * pi;
        int x = static_cast<int>(centre.x + std::cos(angle) * radius.x * 0.86f);
        int y = static_cast<int>(centre.y + std::sin(angle) * radius.y * 0.86f);
        for (int step = 0; step < 4; ++step, x += random.range(-1, 1), y += random.range(-1, 1)) small.plot(x, y, pal::white);
    }
    return small.enlarged(9);
}

}  // namespace art
