// The castle's built-in pieces: windows, an alcove, a vent, a chain, a beam, a fireplace, a
// torch and a cobweb.
#include "DecorationPainters.h"
#include "Masonry.h"
#include "Palette.h"
#include "Random.h"
#include "Shapes.h"

#include <cmath>

namespace {

constexpr float pi = 3.14159265f;

// Dressed stones of an arch: lit on the side facing the light, joints every few stones.
sf::Color archStone(const Arch& outer, float x, float y) {
    // Above the spring line the stones fan out, so joints go by angle, 0 at the right and pi at
    // the left. One falls about every pi/7 and is 0.09 radians wide; the upper left gets the
    // lightest tone.
    if (y < outer.springY) {
        const float angle = std::atan2(outer.springY - y, x - outer.centreX);
        if (std::fmod(angle + 0.02f, pi / 7.0f) < 0.09f) return pal::stone0;
        return angle > pi * 0.55f ? pal::stone3 : (angle < pi * 0.3f ? pal::stone1 : pal::stone2);
    }
    // The straight jambs below have level joints instead, one row in eight.
    if (static_cast<int>(y) % 8 == 0) return pal::stone0;
    return x < outer.centreX ? pal::stone3 : pal::stone1;
}

// The night seen through the glass: dark at the top, a little moonlight lower down.
sf::Color nightGlass(int x, int y, int top, int bottom) {
    // The lower bound of 1 avoids a division by zero when top and bottom are the same row.
    const float t = static_cast<float>(y - top) / std::max(1, bottom - top);
    // Two families of diagonals, nine pixels apart, cross to form the leading. They are tested
    // first so that neither the beam nor the dither breaks them.
    if ((x + y) % 9 == 0 || (x - y + 90) % 9 == 0) return pal::night0;
    const bool beam = std::abs((x - top) - (y - top) * 0.6f - 4.0f) < 3.0f;
    if (beam && shapes::bayer(x, y) < 0.5f) return pal::cyan0;
    return shapes::bayer(x, y) < t ? pal::night1 : pal::night0;
}

void paintArchedWindow(Canvas& c, int left, int width, int top, int bottom, float frame) {
    // The spring line lies half a width below the top, so the head is a half circle that touches
    // the top row. The inner arch shares its centre; with a frame of 5 and a bottom of 71 its own
    // bottom is 68, which leaves stone at the foot.
    const Arch outer{left + width / 2.0f, top + width / 2.0f, width / 2.0f, bottom};
    const Arch inner{outer.centreX, outer.springY, outer.radius - frame, bottom - static_cast<int>(frame) + 2};
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x < left + width; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // The glass lies within the outer arch too, so it has to be tested first.
            if (inner.contains(px, py))
                c.plot(x, y, nightGlass(x, y, top, bottom));
            else if (outer.contains(px, py))
                c.plot(x, y, archStone(outer, px, py));
        }
    // The upright bar is as tall as the whole window but starts lower, at the top of the glass, so
    // its foot runs past the bottom. In the gallery it covers rows 7 to 75 while the window ends
    // at 71. Callers paint the sill afterwards, which hides the excess.
    const int mid = static_cast<int>(outer.centreX) - 1;
    c.fillRect(mid, static_cast<int>(inner.springY - inner.radius), 2, bottom - top, pal::stone2);
    c.fillRect(mid, static_cast<int>(inner.springY - inner.radius), 1, bottom - top, pal::stone3);
    c.fillRect(left + static_cast<int>(frame), static_cast<int>(outer.springY) + 4, width - 2 * static_cast<int>(frame),
               2, pal::stone2);
}

void paintSill(Canvas& c, int left, int width, int top, int height) {
    const sf::Color rows[] = {pal::stone4, pal::stone3, pal::stone3, pal::stone2, pal::stone2, pal::stone1};
    // Sills deeper than six rows repeat the last, darkest tone; the gallery's has eight.
    for (int j = 0; j < height; ++j) c.fillRect(left, top + j, width, 1, rows[std::min(j, 5)]);
}

void paintBaluster(Canvas& c, int centre, int top, int height) {
    for (int j = 0; j < height; ++j) {
        const float t = static_cast<float>(j) / height;
        // The half width is 1 at the neck, swells along a half sine wave and is 2 at the foot.
        // Midway, at t = 0.5, it is 1 + 2 = 3, which makes a belly seven pixels wide.
        const int half =
            t < 0.15f ? 1 : (t < 0.85f ? 1 + static_cast<int>(2.2f * std::sin((t - 0.15f) / 0.7f * pi)) : 2);
        for (int i = -half; i <= half; ++i)
            c.plot(centre + i, top + j, i < 0 ? pal::stone3 : (i == half ? pal::stone1 : pal::stone2));
    }
}

void paintBalustrade(Canvas& c, int top) {
    paintSill(c, 0, c.width(), top, 5);
    // The balusters fill the 22 rows between the rails, so the whole balustrade is 5 + 22 + 5 = 32
    // rows tall, the height that the gallery outlines.
    for (int centre = 6; centre < c.width(); centre += 12) paintBaluster(c, centre, top + 5, 22);
    paintSill(c, 0, c.width(), top + 27, 5);
}

}  // namespace

void paintFlame(Canvas& c, sf::IntRect area, int seed) {
    for (int y = area.top; y < area.top + area.height; ++y) {
        const float t = (y + 0.5f - area.top) / area.height;  // 0 at the tip, 1 at the root
        // The flame widens from the tip down, then draws in over the last quarter. The cosine
        // starts at 1 where t is 0.75, so there is no step in the outline, and falls to about 0.8
        // at the root.
        const float half = area.width / 2.0f * std::pow(t, 0.6f) * (t < 0.75f ? 1.0f : std::cos((t - 0.75f) * 2.6f));
        // The sway fades to nothing at the root, so the flame stays put on its fuel. The seed
        // shifts the wave, which gives flames side by side different shapes.
        const float axis = area.left + area.width / 2.0f + std::sin(t * 5.0f + seed) * (1.0f - t) * area.width * 0.18f;
        for (int x = area.left; x < area.left + area.width; ++x) {
            // Near the tip the half width approaches zero; the floor of 0.01 keeps the division
            // finite.
            const float d = std::abs(x + 0.5f - axis) / std::max(half, 0.01f);
            if (d > 1.0f) continue;
            // Later tests overrule earlier ones, so the hotter tones nest inside the cooler. The
            // limits on t also keep them away from the tip: pale appears only in the lower half.
            sf::Color tone = pal::red1;
            if (d < 0.9f && t > 0.12f) tone = pal::orange;
            if (d < 0.62f && t > 0.3f) tone = pal::yellow;
            if (d < 0.32f && t > 0.5f) tone = pal::pale;
            c.plot(x, y, tone);
        }
    }
}

void paintGlow(Canvas& c, sf::Vector2f centre, float radius) {
    const sf::Color rings[] = {sf::Color(pal::yellow.r, pal::yellow.g, pal::yellow.b, 56),
                               sf::Color(pal::orange.r, pal::orange.g, pal::orange.b, 40),
                               sf::Color(pal::orange.r, pal::orange.g, pal::orange.b, 22)};
    shapes::ellipse(centre.x, centre.y, radius, radius, [&](int x, int y) {
        const float d = std::hypot(x + 0.5f - centre.x, y + 0.5f - centre.y) / radius;
        // The alpha drops from 56 to 40 to 22 outwards, with the steps at 0.45 and 0.75 of the
        // radius.
        c.blend(x, y, rings[d < 0.45f ? 0 : (d < 0.75f ? 1 : 2)]);
    });
}

void paintWindowGallery(Canvas& c) {
    for (int k = 0; k < 3; ++k) {
        // The windows start at columns 4, 52 and 100. Each sill reaches two pixels past its window
        // on both sides, which leaves four pixels between sills.
        paintArchedWindow(c, 48 * k + 4, 40, 2, 71, 5.0f);
        paintSill(c, 48 * k + 2, 44, 72, 8);
    }
    c.outline({0, 0, c.width(), 80}, pal::ink);
    paintBalustrade(c, 80);
    c.outline({0, 80, c.width(), 32}, pal::ink);
}

void paintNarrowWindow(Canvas& c) {
    paintArchedWindow(c, 5, 22, 1, 57, 5.0f);
    paintSill(c, 3, 26, 58, 5);
    c.outline({0, 0, c.width(), c.height()}, pal::ink);
}

void paintAlcove(Canvas& c) {
    // Both arches share a centre, so the radii 22 and 16 leave a rim six pixels thick.
    const Arch outer{24.0f, 23.0f, 22.0f, 79}, inner{24.0f, 23.0f, 16.0f, 79};
    for (int y = 1; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            if (inner.contains(px, py))
                c.plot(x, y, shapes::bayer(x, y) < (py - 7.0f) / 90.0f ? pal::stone0 : pal::ink);
            else if (outer.contains(px, py))
                c.plot(x, y, archStone(outer, px, py));
        }
    for (int j = 0; j < 17; ++j) {  // a clay urn on the niche floor
        const float t = j / 16.0f;
        // The first two rows form a lip of half width 3. Below it the sine swells to 6 near j = 8,
        // thirteen pixels across, and shrinks to 2 at the foot.
        const int half = j < 2 ? 3 : static_cast<int>(2.0f + 5.0f * std::sin(t * pi * 0.95f));
        for (int i = -half; i <= half; ++i)
            c.plot(24 + i, 62 + j, i < -half / 2 ? pal::wood3 : (i > half / 2 ? pal::wood1 : pal::wood2));
    }
    c.fillRect(20, 66, 9, 1, pal::wood0);
    c.outline({0, 0, c.width(), c.height()}, pal::ink);
}

void paintVent(Canvas& c) {
    const sf::Vector2f centre{16.0f, 16.0f};
    shapes::ellipse(centre.x, centre.y, 15.0f, 15.0f, [&](int x, int y) {
        const float dx = x + 0.5f - centre.x, dy = y + 0.5f - centre.y, d = std::hypot(dx, dy);
        // Each return ends one pixel, not the whole ellipse: the hole wins over the joints, and
        // the joints over the shading.
        if (d < 10.0f) return c.plot(x, y, pal::ink);
        // Adding pi moves the angle into 0 to 2 pi, so the remainder below is never negative and
        // the joints fall every 45 degrees all round.
        const float angle = std::atan2(dy, dx) + pi;
        if (std::fmod(angle, pi / 4.0f) < 0.12f) return c.plot(x, y, pal::stone0);
        c.plot(x, y, dx + dy < -6.0f ? pal::stone3 : (dx + dy > 6.0f ? pal::stone1 : pal::stone2));
    });
    // Bars stand at columns 11, 15 and 19, each two pixels wide with its left one lighter.
    for (int bar = 11; bar <= 20; bar += 4) {
        c.fillRect(bar, 6, 2, 20, pal::stone1);
        c.fillRect(bar, 6, 1, 20, pal::stone2);
    }
    c.fillRect(6, 15, 20, 2, pal::stone1);
    c.fillRect(6, 15, 20, 1, pal::stone2);
    // Columns 14 and 18 lie in the gaps between the bars, so these dots have to move along with
    // them.
    c.plot(14, 21, pal::orange), c.plot(18, 21, pal::orange);  // something looks out
    c.outline({0, 0, c.width(), c.height()}, pal::ink);
}

void paintCobweb(Canvas& c) {
    const float angles[] = {0.02f, 0.36f, 0.78f, 1.2f, 1.55f};
    const float rings[] = {7.0f, 13.0f, 19.0f, 25.0f};
    // Angles run from 0 to about a quarter turn with y pointing down, so the web spreads from the
    // top left corner.
    auto at = [](float angle, float radius) {
        return sf::Vector2f(radius * std::cos(angle), radius * std::sin(angle));
    };
    for (float angle : angles) {
        const sf::Vector2f end = at(angle, 34.0f);
        c.line(0, 0, static_cast<int>(end.x), static_cast<int>(end.y), pal::stone3);
    }
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k + 1 < 5; ++k) {
            const sf::Vector2f a = at(angles[k], rings[r]), b = at(angles[k + 1], rings[r]);
            // The middle of each span is pulled a tenth of the way back to the corner, so the two
            // lines drawn through it bend inwards like a slack thread.
            const sf::Vector2f sag = (a + b) * 0.5f * 0.9f;
            const sf::Color tone = r % 2 ? pal::stone4 : pal::stone3;
            c.line(static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(sag.x), static_cast<int>(sag.y),
                   tone);
            c.line(static_cast<int>(sag.x), static_cast<int>(sag.y), static_cast<int>(b.x), static_cast<int>(b.y),
                   tone);
        }
    c.line(21, 15, 21, 21, pal::stone3);  // the spider's thread
    c.fillEllipse(21.5f, 23.5f, 1.8f, 2.0f, pal::ink);
    for (int side : {-1, 1}) {
        c.line(21 + side, 22, 21 + side * 3, 21, pal::ink);
        c.line(21 + side, 24, 21 + side * 3, 26, pal::ink);
    }
    c.plot(22, 23, pal::red1);
}

namespace {

// A chain link seen from the front (a ring) or edge on (a bar), 7 rows tall from `top`.
void paintLink(Canvas& c, int top, bool face) {
    // Seen edge on, a link is just a bar two pixels wide; the early return skips the ring.
    if (!face) {
        c.fillRect(7, top, 2, 7, pal::stone2);
        c.fillRect(7, top, 1, 7, pal::stone3);
        return;
    }
    shapes::ellipse(8.0f, top + 3.5f, 2.6f, 3.5f, [&](int x, int y) {
        const bool hole = std::abs(x + 0.5f - 8.0f) < 1.0f && std::abs(y + 0.5f - (top + 3.5f)) < 2.2f;
        if (!hole) c.plot(x, y, x < 7 ? pal::stone4 : (x > 8 ? pal::stone1 : pal::stone3));
    });
}

void paintLantern(Canvas& c) {
    c.fillRect(4, 77, 8, 2, pal::stone1);  // the lantern's cap
    c.fillRect(5, 77, 6, 1, pal::stone2);
    c.fillRect(3, 79, 10, 12, pal::orange);
    c.fillRect(4, 80, 8, 10, pal::yellow);
    c.fillRect(6, 82, 4, 6, pal::pale);
    // The bars go over the nested panes of light, so they must be painted after them.
    for (int x : {3, 7, 12}) c.fillRect(x, 79, 1, 12, pal::stone1);
    c.fillRect(3, 79, 10, 1, pal::stone1);
    c.fillRect(3, 90, 10, 1, pal::stone1);
    c.fillRect(5, 91, 6, 2, pal::stone1);
    c.fillRect(7, 93, 2, 2, pal::stone1);
}

}  // namespace

void paintChainWithLantern(Canvas& c) {
    paintBlock(c, {3, 0, 10, 3}, pal::darkStoneRamp, pal::ink);
    // Links are 7 rows tall but 5 apart, so neighbours share two rows. The last of the twelve
    // starts at 57 and ends at 63.
    for (int k = 0; k < 12; ++k) paintLink(c, 2 + 5 * k, k % 2 == 0);  // rows 2..63: the plain chain 'V'
    // These two links cover rows 64 to 75, and the short bar after them reaches row 76, directly
    // above the lantern's cap at 77.
    paintLink(c, 64, true), paintLink(c, 69, false);
    c.fillRect(7, 75, 2, 2, pal::stone2);
    paintLantern(c);
    c.outline({0, 0, c.width(), c.height()}, pal::ink);
}

void paintBeam(Canvas& c) {
    c.fillRect(0, 2, c.width(), 10, pal::wood1);
    c.fillRect(0, 2, c.width(), 1, pal::wood3);
    c.fillRect(0, 3, c.width(), 1, pal::wood2);
    c.fillRect(0, 11, c.width(), 1, pal::wood0);
    // Hashing x / 5 gives one answer for five neighbouring pixels, so the grain comes out as short
    // dashes; the second hash picks dark or light for each pixel.
    for (int x = 0; x < c.width(); ++x)
        for (int y = 5; y < 11; y += 2)
            if (hashOf(x / 5, y, 71) % 3 == 0) c.plot(x, y, hashOf(x, y, 72) % 2 ? pal::wood0 : pal::wood2);
    c.fillRect(0, 3, 3, 8, pal::wood2);
    c.fillRect(1, 5, 1, 4, pal::wood1);
    for (int band : {14, 54, 94}) {
        c.fillRect(band, 1, 4, 12, pal::stone2);
        c.fillRect(band, 1, 1, 12, pal::stone3);
        c.fillRect(band + 3, 1, 1, 12, pal::stone1);
        c.plot(band + 1, 4, pal::stone4), c.plot(band + 1, 9, pal::stone4);
        // Rows 13 to 15 form a small ring under the band: the two middle pixels of row 14 are left
        // unpainted.
        c.fillRect(band + 1, 13, 2, 1, pal::stone3);
        c.plot(band, 14, pal::stone3), c.plot(band + 3, 14, pal::stone2);
        c.fillRect(band + 1, 15, 2, 1, pal::stone2);
    }
    c.outline({0, 0, c.width(), c.height()}, pal::ink);
}

namespace {

// The sooty firebrick back of the hearth, dark but for where the fire lights it: the player
// starts every level in front of one and must stand out against it.
void paintFirebox(Canvas& c) {
    paintBricks(c, {22, 20, 71, 60}, {8, 4, {pal::ink, pal::red0, pal::red0, pal::red0}, pal::ink, 81});
    for (int y = 20; y < 80; ++y)
        for (int x = 22; x < 93; ++x) {
            // The light is 1 at the middle of the hearth floor and 0 at 44 pixels from it.
            // Doubled, it keeps every brick pixel within 22 pixels, thins them out beyond that,
            // and leaves plain ink past 44.
            const float lit = 1.0f - std::hypot((x - 57.5f) / 44.0f, (y - 80.0f) / 44.0f);
            if (shapes::bayer(x, y) > lit * 2.0f) c.plot(x, y, pal::ink);
        }
    // The glow comes after the darkening, which would otherwise plot ink over it.
    paintGlow(c, {57.0f, 70.0f}, 22.0f);
}

void paintSurround(Canvas& c) {
    // The jambs cover columns 6 to 21 and 93 to 108, so they meet the firebox, columns 22 to 92,
    // without a gap.
    for (int jamb : {6, 93}) {
        paintBlock(c, {jamb, 18, 16, 62}, pal::stoneRamp, pal::ink);
        for (int y = 26; y < 78; y += 10) c.fillRect(jamb + 2, y, 12, 1, pal::stone1);
    }
    // The lintel ends at row 19 and so overlaps the top two rows of the jambs; it has to follow
    // them.
    paintBlock(c, {2, 6, 111, 14}, pal::stoneRamp, pal::ink);
    paintBlock(c, {46, 8, 23, 10}, pal::goldRamp, pal::ink);  // the crest on the lintel
    c.fillRect(56, 9, 3, 8, pal::red1);
    paintSill(c, 0, c.width(), 0, 6);
    paintSill(c, 0, c.width(), 80, 4);
}

void paintHearthFire(Canvas& c) {
    c.fillEllipse(48.0f, 76.0f, 12.0f, 2.5f, pal::wood1);  // logs
    c.fillEllipse(66.0f, 77.0f, 12.0f, 2.5f, pal::wood0);
    c.fillRect(38, 74, 40, 1, pal::wood2);
    // All three flames end at the same row, 52 + 24 = 44 + 32 = 54 + 22 = 76, down among the logs.
    // Keep that sum when changing a height.
    paintFlame(c, {40, 52, 14, 24}, 1);
    paintFlame(c, {50, 44, 16, 32}, 2);
    paintFlame(c, {62, 54, 13, 22}, 3);
    // A step of 3 alternates odd and even columns, so the embers alternate in both row and colour.
    for (int x = 36; x < 80; x += 3) c.plot(x, 78 + x % 2, x % 2 ? pal::orange : pal::yellow);
}

}  // namespace

void paintFireplace(Canvas& c) {
    // The stonework gets its ink outline on a canvas of its own, before the fire exists, so the
    // flames and logs are not outlined.
    Canvas stone(c.width(), c.height());
    paintFirebox(stone);
    paintSurround(stone);
    stone.outline({0, 0, c.width(), c.height()}, pal::ink);
    c.paste(stone, 0, 0);
    paintHearthFire(c);
}

namespace {

void paintTorch(Canvas& torch) {
    paintFlame(torch, {9, 1, 14, 19}, 4);
    // The flame reaches down to row 19, so the head is painted over its root.
    torch.fillRect(13, 19, 6, 4, pal::wood0);  // the pitch-soaked head
    torch.fillRect(13, 19, 6, 1, pal::wood1);
    torch.fillRect(14, 23, 4, 22, pal::wood1);
    torch.fillRect(14, 23, 1, 22, pal::wood2);
    torch.fillRect(17, 23, 1, 22, pal::wood0);
    torch.fillRect(12, 29, 8, 2, pal::stone2);  // the bracket's ring and arm
    torch.fillRect(15, 31, 2, 7, pal::stone1);
    paintBlock(torch, {11, 38, 10, 12}, pal::darkStoneRamp, pal::ink);
    for (sf::Vector2i rivet : {sf::Vector2i{13, 40}, {18, 40}, {13, 47}, {18, 47}})
        torch.plot(rivet.x, rivet.y, pal::stone4);
}

}  // namespace

void paintWallTorch(Canvas& c) {
    paintGlow(c, {16.0f, 12.0f}, 15.5f);
    // The torch is outlined apart from the glow, so the ink follows the torch and not the edge of
    // the light.
    Canvas torch(c.width(), c.height());
    paintTorch(torch);
    torch.outline({0, 0, c.width(), c.height()}, pal::ink);
    c.paste(torch, 0, 0);
}
