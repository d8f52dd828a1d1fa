// The interface pictures: the button plate, the HUD hearts, the star, the level button, the lock
// and the shield bubble drawn over the player.
#include "Art.h"
#include "Masonry.h"
#include "Random.h"
#include "Shapes.h"
#include "Sketch.h"

#include "shell/FrameCuts.h"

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

// The plate's colours all keep red at full. The death tint is this whole image stretched over the
// window, and its colour keeps only the red channel, so a full red channel tints the window evenly
// with no trace of the plate's frame; the plate lit under the mouse (tinted dark red) also comes out
// as light as that tint allows. The frame and the grain live in green and blue alone: a brass rim
// round pale limewashed planks, light enough for black labels and plain enough for red ones.
namespace plate {
const sf::Color seam(255, 128, 72), rimDark(255, 164, 80), rim(255, 198, 104), rimLight(255, 232, 160);
const sf::Color plankLine(255, 208, 160), grain(255, 226, 184), face(255, 238, 204), rivet(255, 250, 226);
const pal::Ramp brass{rimDark, rim, rimLight, rivet};
}  // namespace plate

void paintPlanksInside(Canvas& c, sf::IntRect area) {
    for (int y = area.top; y < area.top + area.height; ++y) {
        const int plank = (y - area.top) / 12, inPlank = (y - area.top) % 12;
        for (int x = area.left; x < area.left + area.width; ++x) {
            sf::Color tone = inPlank == 11 ? plate::plankLine : plate::face;
            if (inPlank > 0 && inPlank < 10 && hashOf(x / 7 + plank * 37, y, 61) % 11 == 0) tone = plate::grain;
            c.plot(x, y, tone);
        }
    }
}

}  // namespace

namespace art {

// background.png: pale planks in a brass rim; the red and black labels sit on it, and the same
// image, tinted, makes the completion panel and the death tint.
Canvas buttonPlate() {
    Canvas c(200, 60);
    paintBlock(c, {0, 0, 200, 60}, plate::brass, plate::seam);
    c.fillRect(5, 5, 190, 50, plate::seam);
    paintPlanksInside(c, {6, 6, 188, 48});
    for (sf::Vector2i corner : {sf::Vector2i{2, 2}, {196, 2}, {2, 56}, {196, 56}}) {
        c.fillRect(corner.x, corner.y, 2, 2, plate::rimDark);
        c.plot(corner.x, corner.y, plate::rivet);
    }
    return c;
}

// border.png: the heart's frame, a metal rim with a dark line on both sides, empty inside so the
// heart drawn under it shows through.
Canvas heartFrame() {
    Canvas c(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (heartEdge(x, y))
                c.plot(x, y, x + y < 13 ? pal::stone4 : pal::stone3);
            else if (insideHeart(x, y) &&
                     (heartEdge(x - 1, y) || heartEdge(x + 1, y) || heartEdge(x, y - 1) || heartEdge(x, y + 1)))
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

// Star.png: the star fills (6, 6, 20, 22) with its centre at (16, 17). An unearned star is drawn as
// a faint shadow of this shape, so the arms are kept broad enough for that shadow to read.
Canvas star() {
    Sketch s(32, 32);
    std::vector<sf::Vector2f> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = -pi / 2.0f + i * pi / 5.0f, radius = i % 2 ? 5.0f : 10.2f;
        points.push_back({16.0f + radius * std::cos(angle), 17.2f + radius * std::sin(angle)});
    }
    s.polygon(points, 1);
    s.recolour(1, 2, [](int x, int y) { return x < 16 && y < 20; });  // the lit facet
    Canvas c(32, 32);
    s.render(c, {0, 0}, rectOf(cuts::star),
             {pal::flat(pal::clear), pal::goldRamp, {pal::gold1, pal::yellow, pal::pale, pal::pale}});
    return c;
}

// buttons_4x.png: a pale bevelled stone square at (4, 4, 59, 59); the menu tints it dark red, so
// only its red channel shows. The sunken face is the palest part: the unearned stars drawn on it
// only darken what lies under them, and they show best on the lightest face the tint allows.
Canvas levelButton() {
    Canvas c(64, 64);
    paintBlock(c, rectOf(cuts::levelButton), {pal::stone3, pal::stone4, pal::white, pal::white}, pal::ink);
    paintBlock(c, {9, 9, 49, 49}, {pal::pale, pal::white, pal::stone3, pal::stone3}, pal::stone3);
    for (sf::Vector2i rivet : {sf::Vector2i{6, 6}, {59, 6}, {6, 59}, {59, 59}})
        c.fillRect(rivet.x, rivet.y, 2, 2, pal::stone3);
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
        for (int step = 0; step < 4; ++step, x += random.range(-1, 1), y += random.range(-1, 1))
            small.plot(x, y, pal::white);
    }
    return small.enlarged(9);
}

}  // namespace art
