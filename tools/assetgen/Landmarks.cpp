// The two landmarks drawn from large images: the checkpoint obelisk (scale 0.7) and the exit door
// (scale 0.3). Both are painted small and enlarged, so their pixels match the game's 3x art.
#include "Art.h"
#include "DecorationPainters.h"
#include "Masonry.h"
#include "Shapes.h"
#include "Sketch.h"

#include "shell/FrameCuts.h"

#include <cmath>

namespace {

constexpr float tau = 6.2831853f;
constexpr int runeCount = 8;

const std::vector<std::string> runes[4] = {
    {"k.k", ".k.", "k.k"},
    {"kkk", "k..", "kkk"},
    {".k.", "kkk", ".k."},
    {"k..", "kk.", "k.k"},
};

// A glow climbs the obelisk once a cycle: how lit rune k (0 at the top) is on frame f.
float runeLight(int k, int f) {
    const float pulse = 7.5f - f * 9.5f / 12.0f;
    return std::max(0.0f, 1.0f - std::abs(k - pulse) / 1.6f);
}

void paintRune(Canvas& c, int k, int f, int x, int y) {
    const float light = runeLight(k, f);
    const sf::Color tone = light > 0.6f ? pal::green2 : (light > 0.2f ? pal::green1 : pal::green0);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (runes[k % 4][j][i] == 'k') c.plot(x + i, y + j, tone);
}

void paintShaft(Canvas& c) {
    for (int y = 12; y < 71; ++y) {
        const float half = 3.5f + 2.0f * (y - 12) / 58.0f;
        for (int x = static_cast<int>(std::floor(12.5f - half)); x < static_cast<int>(std::ceil(12.5f + half)); ++x)
            c.plot(x, y, x < 12 ? pal::stone3 : (x == 12 ? pal::stone2 : pal::stone1));
    }
    c.fillPolygon({{8.5f, 12.5f}, {12.5f, 5.0f}, {16.5f, 12.5f}}, pal::stone2);
    paintBlock(c, {3, 71, 19, 4}, pal::stoneRamp, pal::ink);
    paintBlock(c, {1, 75, 23, 6}, pal::darkStoneRamp, pal::ink);
}

void paintCrystal(Canvas& c, int f) {
    const bool bright = f >= 10;
    paintGlow(c, {12.5f, 4.5f}, bright ? 6.0f : 4.5f);
    c.fillPolygon({{10.5f, 4.5f}, {12.5f, 0.5f}, {14.5f, 4.5f}, {12.5f, 8.5f}}, bright ? pal::green2 : pal::green1);
    c.plot(12, 2, bright ? pal::pale : pal::green2), c.plot(12, 3, pal::green2);
    c.plot(13, 6, pal::green0);
}

// Two fireflies circle the stone; only the one in front of it is drawn.
void paintFireflies(Canvas& c, int f) {
    for (int k = 0; k < 2; ++k) {
        const float angle = f * tau / 13.0f + k * tau / 2.0f;
        if (std::sin(angle) < -0.2f) continue;
        const int x = static_cast<int>(12.5f + 10.0f * std::cos(angle)),
                  y = static_cast<int>(34.0f + 16.0f * k + 3.0f * std::sin(angle));
        c.plot(x, y, pal::green2);
    }
}

Canvas obeliskFrame(int f) {
    Canvas c(25, 81);
    paintShaft(c);
    for (int k = 0; k < runeCount; ++k) paintRune(c, k, f, 10 + (k % 2 == 0 ? 0 : 1) - 1, 17 + k * 6);
    c.outline({0, 0, 25, 81}, pal::ink);
    paintCrystal(c, f);
    paintFireflies(c, f);
    return c;
}

// Dressed stones round the door: joints radiate in the arch and run level down the jambs.
void paintDoorFrame(Canvas& c, const Arch& frame) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            if (!frame.contains(px, py)) continue;
            const bool joint =
                py < frame.springY
                    ? std::fmod(std::atan2(frame.springY - py, px - frame.centreX) + 0.05f, tau / 14.0f) < 0.12f
                    : y % 7 == 0;
            c.plot(x, y, joint ? pal::stone0 : (px < frame.centreX ? pal::stone3 : pal::stone2));
        }
}

void paintDoorLeaves(Canvas& c, const Arch& opening) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            if (!opening.contains(x + 0.5f, y + 0.5f)) continue;
            const int plank = (x + 3) % 4;
            c.plot(x, y, plank == 0 ? pal::wood0 : (plank == 1 ? pal::wood2 : pal::wood1));
        }
    c.fillRect(15, 5, 2, 37, pal::ink);
    for (int band : {12, 24, 36}) {
        c.fillRect(5, band, 22, 2, pal::stone1);
        c.fillRect(5, band, 22, 1, pal::stone2);
        for (int x = 6; x < 27; x += 4) c.plot(x, band, pal::stone4);
    }
}

void paintDoorLocks(Canvas& c) {
    for (int lock = 0; lock < 3; ++lock) {
        const int x = 8 + lock * 6;
        paintBlock(c, {x, 27, 4, 5}, pal::cyanRamp, pal::ink);
        c.plot(x + 1, 29, pal::ink), c.plot(x + 1, 30, pal::ink);
    }
    c.fillEllipse(13.0f, 20.0f, 1.5f, 1.5f, pal::gold1);
    c.fillEllipse(19.0f, 20.0f, 1.5f, 1.5f, pal::gold1);
    c.plot(13, 20, pal::wood1), c.plot(19, 20, pal::wood1);
}

}  // namespace

namespace art {

// 13 frames 200 apart, each 100 x 350 at (f * 200 + 60, 50); the base stands 26 pixels above
// the frame's bottom, which is where the floor meets it in the level.
Canvas obeliskStrip() {
    Canvas out(2600, 400);
    for (int f = 0; f < 13; ++f) {
        const sf::IntRect cell = frame(cuts::obelisk, f);
        out.paste(obeliskFrame(f).enlarged(4), cell.left, cell.top);
    }
    return out;
}

// An arched, iron-banded double door with one cyan lock for each key, on its threshold stone.
Canvas door() {
    Canvas small(32, 43);
    const Arch frame{16.0f, 16.0f, 15.0f, 42}, opening{16.0f, 16.0f, 11.0f, 42};
    paintDoorFrame(small, frame);
    paintDoorLeaves(small, opening);
    paintDoorLocks(small);
    small.fillRect(0, 41, 32, 2, pal::stone3);
    small.fillRect(0, 41, 32, 1, pal::stone4);
    small.outline({0, 0, 32, 43}, pal::ink);
    const Canvas big = small.enlarged(10);
    Canvas out(320, 427);
    out.paste(big, 0, 0);
    return out;
}

}  // namespace art
