// The four traps, each a strip of frames at the rectangles the level cuts: a spinning saw, a fire
// vent that flares on frames 4 and 5, a lightning coil that strikes on frames 3 to 9 and a crusher
// that drops on frame 1 and climbs back one cell at a time on frames 5, 7 and 9.
#include "Art.h"
#include "DecorationPainters.h"
#include "Masonry.h"
#include "Random.h"
#include "Shapes.h"

#include "shell/FrameCuts.h"

#include <cmath>

namespace {

constexpr float tau = 6.2831853f;

float fraction(float v) { return v - std::floor(v); }

// Light from the upper left on a round surface: +1 facing it, -1 facing away.
float facingLight(float dx, float dy) {
    const float length = std::hypot(dx, dy);
    return length > 0.0f ? -(dx + dy) / (length * 1.41421356f) : 0.0f;
}

// The saw's deadly cells are its own and the one below it, the left 16 pixels of its frame: the
// blade fills the upper cell and its housing fills the lower one, where the floor gives way.
constexpr float sawRadius = 7.9f, sawCentreX = 8.0f, sawCentreY = 8.6f;

// `edge` is the blade's radius in this direction: the teeth near it are bright, freshly ground.
sf::Color sawPixel(float dx, float dy, float turn, float edge) {
    const float r = std::hypot(dx, dy), angle = std::atan2(dy, dx) - turn;
    const float light = facingLight(dx, dy);
    if (r <= 1.0f) return pal::ink;
    if (r <= 2.4f) return light > 0.3f ? pal::orange : pal::red1;
    if (r >= 3.0f && r <= 4.4f && fraction(angle * 4.0f / tau) < 0.16f) return pal::ink;  // four vents, turning
    if (r > edge - 1.5f) return light > -0.2f ? pal::white : pal::stone4;
    return light > 0.3f ? pal::stone4 : (light < -0.3f ? pal::stone2 : pal::stone3);
}

// An iron box sunk in the floor where the blade turns: riveted, with a grate over the dark pit
// and the slot the blade comes out of glowing from the friction.
void paintSawHousing(Canvas& c, sf::IntRect frame) {
    const int left = frame.left, top = frame.top + 15;
    paintBlock(c, {left, top, 16, 18}, pal::darkStoneRamp, pal::ink);
    c.fillRect(left + 2, top + 5, 12, 9, pal::ink);
    for (int bar = left + 3; bar < left + 14; bar += 3) c.fillRect(bar, top + 5, 1, 9, pal::stone1);
    c.fillRect(left + 2, top + 9, 12, 1, pal::stone1);
    for (sf::Vector2i rivet : {sf::Vector2i{2, 2}, {13, 2}, {2, 15}, {13, 15}})
        c.plot(left + rivet.x, top + rivet.y, pal::stone3);
    c.fillRect(left + 3, top, 10, 2, pal::ink);  // the slot
    c.fillRect(left + 4, top + 1, 8, 1, pal::red1);
}

void paintSawFrame(Canvas& c, sf::IntRect frame, int f) {
    const float turn =
        f * tau / 32.0f;  // a quarter tooth a frame: 16 frames turn it half round, to where it looks as it began
    const sf::Vector2f centre{frame.left + sawCentreX, frame.top + sawCentreY};
    Canvas blade(c.width(), c.height());
    for (int y = frame.top; y < frame.top + 17; ++y)
        for (int x = frame.left; x < frame.left + 16; ++x) {
            const float dx = x + 0.5f - centre.x, dy = y + 0.5f - centre.y;
            const float angle = std::atan2(dy, dx) - turn;
            const float edge = sawRadius - 2.4f * fraction(angle * 8.0f / tau);
            if (std::hypot(dx, dy) <= edge) blade.plot(x, y, sawPixel(dx, dy, turn, edge));
        }
    blade.outline({frame.left, frame.top, 16, 17}, pal::ink);
    c.paste(blade, 0, 0);
    paintSawHousing(c, frame);
}

// Flame heights of the fire vent: embers, growing, the deadly flare on 4 and 5, dying down.
constexpr int fireHeights[9] = {0, 6, 11, 15, 36, 34, 17, 8, 0};

// Glowing coals on the grate and a spark or two above them.
void paintEmbers(Canvas& c, sf::IntRect frame, int f) {
    Random random(static_cast<std::uint32_t>(200 + f));
    for (int coal = 0; coal < 3; ++coal) {
        const int x = frame.left + 2 + coal * 4 + random.range(0, 1);
        c.fillRect(x, frame.top + 35, 2, 1, coal % 2 ? pal::orange : pal::red1);
    }
    c.plot(frame.left + random.range(4, 9), frame.top + random.range(27, 32), pal::yellow);
}

void paintFireFrame(Canvas& c, sf::IntRect frame, int f) {
    const int base = frame.top + 36;
    const int height = fireHeights[f];
    if (height > 0)
        paintFlame(c, {frame.left + 1, base - height + 1, 12, height}, f * 3);
    else
        paintEmbers(c, frame, f);
    const bool flaring = height > 30;
    paintBlock(c, {frame.left + 1, base, 12, 8}, pal::darkStoneRamp, pal::ink);
    for (int slit = 3; slit < 11; slit += 3)
        c.fillRect(frame.left + slit, base + 3, 2, 3, flaring ? pal::pale : (height > 12 ? pal::yellow : pal::orange));
    c.fillRect(frame.left + 1, base, 12, 1, pal::stone3);
    c.outline(frame, pal::ink);
}

// The trap strikes the five cells under its own, the left 16 pixels of its frame: coil and bolt
// keep to that column.
constexpr float boltX = 8.0f;

// The jagged bolt from the coil's orb down to the floor, different on every frame.
void paintBolt(Canvas& c, sf::IntRect frame, int f) {
    Random random(static_cast<std::uint32_t>(300 + f));
    const float centre = frame.left + boltX;
    std::vector<sf::Vector2f> points{{centre, frame.top + 16.0f}};
    for (float y = frame.top + 22.0f; y < frame.top + 98.0f; y += 7.0f)
        points.push_back({std::clamp(centre + random.signedUnit() * 5.0f, frame.left + 2.5f, frame.left + 13.5f), y});
    points.push_back({centre + random.signedUnit() * 2.0f, frame.top + 98.0f});
    const float radii[3] = {2.2f, 1.3f, 0.6f};
    const sf::Color tones[3] = {pal::cyan1, pal::cyan2, pal::white};
    for (int layer = 0; layer < 3; ++layer)
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            shapes::capsule(points[i], points[i + 1], radii[layer], [&](int x, int y) { c.plot(x, y, tones[layer]); });
    const sf::Vector2f fork = points[4 + f % 4];
    const sf::Vector2f forkEnd = fork + sf::Vector2f((fork.x < centre ? 5.0f : -5.0f), 12.0f);
    shapes::capsule(fork, forkEnd, 0.9f, [&](int x, int y) { c.plot(x, y, pal::cyan2); });
    c.fillEllipse(centre, frame.top + 96.0f, 7.5f - f % 3, 3.0f, pal::cyan2);  // the splash on the floor
    c.fillEllipse(centre, frame.top + 96.5f, 4.0f, 1.8f, pal::white);
}

void paintSparks(Canvas& c, sf::IntRect frame, int f, int count) {
    Random random(static_cast<std::uint32_t>(400 + f));
    const sf::Vector2f orb{frame.left + boltX, frame.top + 13.5f};
    for (int i = 0; i < count; ++i) {
        const float angle = random.unit() * tau, length = 4.0f + random.unit() * 4.0f;
        const sf::Vector2f mid =
            orb + sf::Vector2f(std::cos(angle), std::sin(angle)) * (length * 0.5f) + sf::Vector2f(1, -1);
        const sf::Vector2f end = orb + sf::Vector2f(std::cos(angle), std::sin(angle)) * length;
        c.line(static_cast<int>(orb.x), static_cast<int>(orb.y), static_cast<int>(mid.x), static_cast<int>(mid.y),
               pal::cyan2);
        c.line(static_cast<int>(mid.x), static_cast<int>(mid.y), static_cast<int>(end.x), static_cast<int>(end.y),
               pal::white);
    }
}

void paintCoil(Canvas& c, sf::IntRect frame, int f) {
    const int left = frame.left, top = frame.top;
    paintBlock(c, {left, top, 16, 4}, pal::darkStoneRamp, pal::ink);
    paintBlock(c, {left + 3, top + 4, 10, 7}, pal::stoneRamp, pal::ink);
    for (int band = 5; band < 11; band += 2) c.fillRect(left + 4, top + band, 8, 1, pal::gold0);
    const bool charged = f >= 1 && f <= 9;
    c.fillEllipse(left + boltX, top + 13.5f, 3.6f, 3.6f, charged ? pal::cyan2 : (f == 10 ? pal::cyan1 : pal::cyan0));
    c.fillEllipse(left + boltX - 0.5f, top + 13.0f, 1.6f, 1.6f, charged ? pal::white : pal::cyan1);
}

void paintLightningFrame(Canvas& c, sf::IntRect frame, int f) {
    Canvas bolt(c.width(), c.height());
    if (f >= 3 && f <= 9)
        paintBolt(bolt, frame, f);
    else if (f == 1 || f == 2)
        paintSparks(bolt, frame, f, f * 3);
    else if (f == 10)
        paintSparks(bolt, frame, f, 5);
    else if (f == 11)
        paintSparks(bolt, frame, f, 2);
    bolt.outline(frame, pal::cyan0);
    c.paste(bolt, 0, 0);
    Canvas coil(c.width(), c.height());
    paintCoil(coil, frame, f);
    coil.outline(frame, pal::ink);
    c.paste(coil, 0, 0);
}

// Where the crusher's spikes end on each frame: retracted, slammed over its block two cells wide
// and three deep on frame 1, then one cell back up on frames 5, 7 and 9; it twitches on frame 13.
constexpr int crusherBottoms[14] = {15, 63, 63, 63, 63, 47, 47, 31, 31, 15, 15, 15, 15, 17};

void paintGear(Canvas& c, sf::Vector2f centre, float turn) {
    shapes::ellipse(centre.x, centre.y, 7.0f, 7.0f, [&](int x, int y) {
        const float dx = x + 0.5f - centre.x, dy = y + 0.5f - centre.y, r = std::hypot(dx, dy);
        const bool tooth = fraction((std::atan2(dy, dx) - turn) * 8.0f / tau) < 0.5f;
        if (r > (tooth ? 6.2f : 4.6f) || r < 1.5f) return;
        c.plot(x, y,
               facingLight(dx, dy) > 0.2f ? pal::yellow : (facingLight(dx, dy) < -0.3f ? pal::gold0 : pal::gold1));
    });
}

void paintCrusherBlock(Canvas& c, int left, int bottom) {
    const int top = bottom - 24;
    if (top > 12)
        for (int rod : {6, 24}) {
            c.fillRect(left + rod, 12, 2, top - 12, pal::stone2);
            c.fillRect(left + rod, 12, 1, top - 12, pal::stone3);
        }
    paintBlock(c, {left + 1, top, 30, 20}, pal::stoneRamp, pal::ink);
    for (int band : {top + 3, top + 15}) {
        c.fillRect(left + 2, band, 28, 2, pal::stone1);
        for (int x = left + 4; x < left + 30; x += 6) c.plot(x, band, pal::stone4);
    }
    for (int spike = 0; spike < 5; ++spike) {
        const float x = left + 1.0f + spike * 6.0f;
        c.fillPolygon({{x, bottom - 4.0f}, {x + 6.0f, bottom - 4.0f}, {x + 3.0f, bottom + 1.0f}}, pal::stone3);
        c.plot(static_cast<int>(x) + 2, bottom - 1, pal::red1), c.plot(static_cast<int>(x) + 3, bottom, pal::red1);
        c.plot(static_cast<int>(x) + 3, bottom - 1, pal::red1);
    }
}

void paintDust(Canvas& c, sf::IntRect frame, float size) {
    for (float x : {3.0f, 29.0f}) {
        c.fillEllipse(frame.left + x, frame.top + 61.0f, size, size * 0.8f, pal::stone3);
        c.fillEllipse(frame.left + x - 0.5f, frame.top + 60.5f, size * 0.5f, size * 0.4f, pal::stone4);
    }
}

void paintCeilingTrapFrame(Canvas& c, sf::IntRect frame, int f) {
    const int bottom = frame.top + crusherBottoms[f];
    paintCrusherBlock(c, frame.left, bottom);
    if (f == 2) paintDust(c, frame, 3.5f);
    if (f == 3) paintDust(c, frame, 2.2f);
    paintBlock(c, {frame.left, frame.top, 36, 13}, pal::darkStoneRamp, pal::ink);
    c.fillRect(frame.left + 2, frame.top + 11, 32, 2, pal::ink);
    paintGear(c, {frame.left + 42.5f, frame.top + 7.0f}, f * tau / 14.0f / 2.0f);
    c.outline(frame, pal::ink);
}

Canvas trapStrip(const FrameCut& cut, void (*paint)(Canvas&, sf::IntRect, int)) {
    Canvas out(cut.frames * cut.step, cut.first.top + cut.first.height);
    for (int f = 0; f < cut.frames; ++f) paint(out, frame(cut, f), f);
    return out;
}

}  // namespace

namespace art {

Canvas sawStrip() { return trapStrip(cuts::saw, paintSawFrame); }
Canvas fireTrapStrip() { return trapStrip(cuts::fireTrap, paintFireFrame); }
Canvas lightningStrip() { return trapStrip(cuts::lightningTrap, paintLightningFrame); }
Canvas ceilingTrapStrip() { return trapStrip(cuts::ceilingTrap, paintCeilingTrapFrame); }

}  // namespace art
