// The castle's furnishings: a banner, a bookshelf, a suit of armour, a king's bust, a candelabra,
// a portrait and a shield with crossed swords.
#include "DecorationPainters.h"
#include "Masonry.h"
#include "Palette.h"
#include "Random.h"
#include "Shapes.h"
#include "Sketch.h"

#include <cmath>

namespace {

// Nine palette letters per row for Canvas::stamp, where a dot leaves the pixel below as it is.
const std::vector<std::string> crown = {
    "y...y...y", "G..GGG..G", "GG.GGG.GG", "GGGGGGGGG", "GRGGiGGRG", "ggggggggg",
};

sf::IntRect whole(const Canvas& c) { return {0, 0, c.width(), c.height()}; }

}  // namespace

void paintBanner(Canvas& c) {
    const std::vector<sf::Vector2f> cloth = {{9, 3}, {40, 3}, {40, 63}, {24.5f, 53}, {9, 63}};
    // The cloth's lower edge rises from y 63 at the sides to 53 in the middle, which makes the
    // swallowtail. Folds repeat every 10 columns from the left edge at x 9: x 10 gives 1 and
    // orange, x 13 gives 4 and red1, x 17 gives 8 and red0.
    shapes::polygon(cloth, [&](int x, int y) {
        const int fold = (x - 9) % 10;
        c.plot(x, y, fold < 2 ? pal::orange : (fold < 7 ? pal::red1 : pal::red0));
    });
    const std::vector<sf::Vector2f> trim = {{12, 6}, {37, 6}, {37, 57}, {24.5f, 48}, {12, 57}};
    for (std::size_t i = 0; i < trim.size(); ++i) {
        // The modulo joins the last point back to the first, closing the trim.
        const sf::Vector2f a = trim[i], b = trim[(i + 1) % trim.size()];
        c.line(static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y), pal::gold1);
    }
    c.stamp(crown, 20, 18);
    c.fillRect(21, 30, 8, 1, pal::gold0);
    // Painted after the cloth, so the rod, on rows 1 to 3, covers the cloth's top edge on row 3.
    c.fillRect(2, 1, 45, 3, pal::wood1);  // the rod and its finials
    c.fillRect(2, 1, 45, 1, pal::wood3);
    c.fillEllipse(2.0f, 2.5f, 2.0f, 2.0f, pal::gold1);
    c.fillEllipse(47.0f, 2.5f, 2.0f, 2.0f, pal::gold1);
    c.plot(1, 1, pal::pale), c.plot(46, 1, pal::pale);
    // Comes last because it rings whatever is opaque by then, finials included.
    c.outline(whole(c), pal::ink);
}

namespace {

// One shelf of books of random heights and colours standing on `bottom`, with the odd gap.
void paintBookRow(Canvas& c, int bottom, Random& random) {
    const pal::Ramp spines[] = {pal::redRamp,  pal::greenRamp, pal::cyanRamp, pal::plumRamp,
                                pal::woodRamp, pal::goldRamp,  pal::stoneRamp};
    // The header has no step: each pass moves x on by a 3 pixel gap or by the book's width. As x
    // is at most 43 here, 45 - x is at least 2, so no book is thinner than 2 pixels or passes
    // column 44.
    for (int x = 4; x < 44;) {
        // Both sizes are drawn before the gap test, so a gap uses them up too. Adding, dropping or
        // reordering draws changes every book after that point.
        const int w = random.range(2, 4), h = random.range(10, 14);
        if (random.range(0, 9) == 0) {
            x += 3;
            continue;
        }
        // The upper bound goes with the seven entries of spines; change them together.
        const pal::Ramp& r = spines[random.range(0, 6)];
        // The + 1 makes the book's last row bottom itself: bottom 20 and h 14 give top 7, so rows
        // 7 to 20.
        const int top = bottom - h + 1, width = std::min(w, 45 - x);
        c.fillRect(x, top, width, h, r.mid);
        c.fillRect(x, top, 1, h, r.light);
        c.fillRect(x + width - 1, top, 1, h, r.dark);
        // Only books 12 or more pixels high get the gold band.
        if (h > 11) c.fillRect(x, top + 2, width, 1, pal::gold0);
        x += width;
    }
}

}  // namespace

void paintBookshelf(Canvas& c) {
    c.fillRect(1, 1, 47, 63, pal::wood0);
    Random random(91);
    // The three rows share one generator, so each continues the sequence instead of repeating the
    // first. Every bottom is one pixel above its board in the next line: 20 and 21, 39 and 40, 58
    // and 59.
    for (int bottom : {20, 39, 58}) paintBookRow(c, bottom, random);
    for (int shelf : {21, 40, 59}) paintBlock(c, {2, shelf, 45, 3}, pal::woodRamp, pal::wood0);
    // The posts cover columns 1 to 3 and 45 to 47, over the ends of the boards but clear of the
    // books in 4 to 44. The top board follows and covers the upper ends of the posts.
    paintBlock(c, {1, 1, 3, 62}, pal::woodRamp, pal::ink);
    paintBlock(c, {45, 1, 3, 62}, pal::woodRamp, pal::ink);
    paintBlock(c, {0, 0, 49, 5}, pal::woodRamp, pal::ink);
    c.outline(whole(c), pal::ink);
}

namespace {

// The order must match armourRamps entry by entry: Plume is 10, and entry 10 there is redRamp. A
// part inserted here needs a ramp at the same place.
enum ArmourPart { NoPart, Plinth, Shaft, Leg, Skirt, Breastplate, Pauldron, Arm, Helmet, Visor, Plume, Blade };

const std::vector<pal::Ramp>& armourRamps() {
    static const std::vector<pal::Ramp> ramps = {
        pal::flat(pal::clear), pal::darkStoneRamp, pal::woodRamp,  pal::steelRamp,      pal::stoneRamp, pal::steelRamp,
        pal::steelRamp,        pal::stoneRamp,     pal::steelRamp, pal::flat(pal::ink), pal::redRamp,   pal::steelRamp};
    return ramps;
}

}  // namespace

// The parts go into a Sketch from back to front, and one render call turns them into colours. The
// shaft comes before the hand at (39.5, 33) that grips it, and the visor after the helmet it
// crosses.
void paintArmour(Canvas& c) {
    Sketch s(c.width(), c.height());
    s.rect(9, 57, 31, 6, Plinth);
    s.rect(7, 54, 35, 3, Plinth);
    s.rect(39, 7, 2, 47, Shaft);
    s.polygon({{40, 0}, {42.5f, 5}, {40, 8.5f}, {37.5f, 5}}, Blade);
    s.capsule({19, 38}, {18, 51}, 2.6f, Leg);
    s.capsule({29, 38}, {30, 51}, 2.6f, Leg);
    s.capsule({17, 52}, {21, 52}, 1.6f, Leg);
    s.capsule({29, 52}, {33, 52}, 1.6f, Leg);
    s.ellipse(24, 37, 8, 3.5f, Skirt);
    s.polygon({{15, 19}, {33, 19}, {32, 34}, {24, 37}, {16, 34}}, Breastplate);
    s.capsule({13, 23}, {12, 32}, 2.0f, Arm);
    s.ellipse(12, 34.5f, 2.3f, 2.3f, Arm);
    s.capsule({35, 23}, {38, 31}, 2.0f, Arm);
    s.ellipse(39.5f, 33, 2.3f, 2.3f, Arm);
    s.ellipse(14, 21, 4.2f, 3.2f, Pauldron);
    s.ellipse(34, 21, 4.2f, 3.2f, Pauldron);
    s.ellipse(24, 12, 6, 7, Helmet);
    s.rect(19, 12, 11, 1, Visor);
    s.capsule({24, 5}, {21, 2}, 1.5f, Plume);
    s.capsule({21, 2}, {16, 3}, 1.4f, Plume);
    s.capsule({16, 3}, {14, 7}, 1.2f, Plume);
    s.render(c, {0, 0}, whole(c), armourRamps());
}

namespace {

// Indexes statueRamps in the same order: Eyes is 9, the flat stone0, and Crown is 10, the lighter
// ramp written out at the end.
enum StatuePart { NoStone, Base, Column, Panel, Cap, Robe, Neck, Head, Beard, Eyes, Crown };

const std::vector<pal::Ramp>& statueRamps() {
    static const std::vector<pal::Ramp> ramps = {pal::flat(pal::clear),
                                                 pal::darkStoneRamp,
                                                 pal::stoneRamp,
                                                 pal::darkStoneRamp,
                                                 pal::stoneRamp,
                                                 pal::stoneRamp,
                                                 pal::darkStoneRamp,
                                                 pal::stoneRamp,
                                                 pal::darkStoneRamp,
                                                 pal::flat(pal::stone0),
                                                 {pal::stone2, pal::stone3, pal::stone4, pal::stone4}};
    return ramps;
}

}  // namespace

void paintStatue(Canvas& c) {
    Sketch s(c.width(), c.height());
    s.rect(6, 58, 37, 6, Base);
    s.rect(12, 40, 25, 18, Column);
    s.rect(16, 43, 17, 12, Panel);
    s.rect(8, 36, 33, 4, Cap);
    s.ellipse(24.5f, 34, 13, 7, Robe);
    // The robe's ellipse reaches down to about y 41, but the cap starts at 36. Turning its lower
    // rows into Cap makes the shoulders end at the cap's top edge.
    s.recolour(Robe, Cap, [](int, int y) { return y >= 36; });
    s.rect(21, 22, 7, 7, Neck);
    s.ellipse(24.5f, 17, 6, 7, Head);
    s.polygon({{18, 19}, {31, 19}, {28, 29}, {24.5f, 31}, {21, 29}}, Beard);
    s.dot(22, 16, Eyes), s.dot(27, 16, Eyes);
    s.polygon({{17, 11}, {17, 5}, {19.5f, 8}, {22, 3}, {24.5f, 7.5f}, {27, 3}, {29.5f, 8}, {32, 5}, {32, 11}}, Crown);
    s.render(c, {0, 0}, whole(c), statueRamps());
}

void paintCandelabra(Canvas& c) {
    const sf::Vector2f flames[] = {{7.5f, 4.0f}, {20.5f, 2.0f}, {33.5f, 4.0f}};
    // The glow goes on the canvas first, so the metal and candles are painted over it.
    for (const sf::Vector2f& f : flames) paintGlow(c, f, 7.5f);
    Sketch metal(c.width(), c.height());
    metal.polygon({{9, 63}, {20.5f, 55}, {32, 63}}, 1);
    metal.ellipse(20.5f, 55, 3, 2, 1);
    metal.rect(19, 17, 3, 38, 1);
    metal.ellipse(20.5f, 32, 2.8f, 1.6f, 1);
    metal.ellipse(20.5f, 45, 2.8f, 1.6f, 1);
    // Mirrors each arm about x 20.5. The tips end at 20.5 - 13 = 7.5 and 20.5 + 13 = 33.5, the
    // columns of the outer flames.
    for (float side : {-1.0f, 1.0f}) {
        metal.capsule({20.5f, 23}, {20.5f + side * 8, 24}, 1.0f, 1);
        metal.capsule({20.5f + side * 8, 24}, {20.5f + side * 12.5f, 20}, 1.0f, 1);
        metal.capsule({20.5f + side * 12.5f, 20}, {20.5f + side * 13, 17}, 1.0f, 1);
    }
    // The test f.y < 3 singles out the middle flame, whose cup sits at 13 instead of 15. The
    // candles below use the same test to end where their cups begin.
    for (const sf::Vector2f& f : flames) metal.rect(static_cast<int>(f.x) - 2, f.y < 3 ? 13 : 15, 5, 2, 1);
    metal.render(c, {0, 0}, whole(c), {pal::flat(pal::clear), pal::goldRamp});
    // Candles and flames get a canvas of their own so that outline rings only them; on c it would
    // also trace the glow and the metal.
    Canvas candles(c.width(), c.height());
    for (const sf::Vector2f& f : flames) {
        // An outer flame at y 4 gives top 9 and a candle 15 - 9 = 6 high; the middle one gives 7
        // and 13 - 7 = 6. The flame's box fills the six rows above top, and x doubles as its seed,
        // so the three seeds differ.
        const int x = static_cast<int>(f.x) - 1, top = static_cast<int>(f.y) + 5;
        candles.fillRect(x, top, 3, (f.y < 3 ? 13 : 15) - top, pal::white);
        candles.fillRect(x + 2, top, 1, (f.y < 3 ? 13 : 15) - top, pal::stone4);
        paintFlame(candles, {x - 1, top - 6, 5, 6}, x);
    }
    candles.outline(whole(c), pal::ink);
    c.paste(candles, 0, 0);
}

namespace {

// Indexes portraitRamps in order. These plain enums share one unnamed namespace, so their names
// must differ across the file; Robe already belongs to the statue.
enum PortraitPart { NoPaint, Robe2, Collar, Face, Hair, Eye, Chain };

const std::vector<pal::Ramp>& portraitRamps() {
    static const std::vector<pal::Ramp> ramps = {
        pal::flat(pal::clear), pal::redRamp,  {pal::stone3, pal::stone4, pal::white, pal::white},
        pal::skinRamp,         pal::hairRamp, pal::flat(pal::ink),
        pal::goldRamp};
    return ramps;
}

}  // namespace

void paintPortrait(Canvas& c) {
    c.line(26, 0, 9, 6, pal::wood0);
    c.line(26, 0, 43, 6, pal::wood0);
    paintBlock(c, {2, 6, 48, 58}, pal::goldRamp, pal::ink);
    // Each layer lies inside the one before: the frame spans x 2 to 49, this inner edge 6 to 45
    // and the dithered background 7 to 44.
    paintBlock(c, {6, 10, 40, 50}, {pal::gold1, pal::gold0, pal::gold0, pal::gold0}, pal::gold0);
    // The limit against bayer grows from 0.1 at x 26 to about 0.83 at x 7, so night0 gets denser
    // towards the sides and plum0 stays mostly in the middle.
    for (int y = 11; y < 59; ++y)
        for (int x = 7; x < 45; ++x)
            c.plot(x, y, shapes::bayer(x, y) < std::abs(x - 26.0f) / 26.0f + 0.1f ? pal::night0 : pal::plum0);
    for (sf::Vector2i stud : {sf::Vector2i{4, 8}, {47, 8}, {4, 61}, {47, 61}, {25, 8}, {25, 61}})
        c.plot(stud.x, stud.y, pal::pale);
    Sketch s(c.width(), c.height());
    s.polygon({{11, 58}, {14, 46}, {20, 42}, {32, 42}, {38, 46}, {41, 58}}, Robe2);
    s.ellipse(26, 42, 8, 2.5f, Collar);
    s.ellipse(26, 31, 6, 7.5f, Face);
    // Cuts the hair out of the face: everything above row 27, then the sides down to row 35. At y
    // 30, x 20 becomes Hair while x 26 stays Face.
    s.recolour(Face, Hair, [](int x, int y) { return y < 27 || (y < 36 && (x < 21 || x > 30)); });
    s.ellipse(20, 35, 2, 5, Hair);
    s.ellipse(32, 35, 2, 5, Hair);
    s.dot(23, 30, Eye), s.dot(28, 30, Eye);
    for (int x = 19; x <= 33; x += 2) s.dot(x, 47 + std::abs(x - 26) / 3, Chain);
    // The rectangle is the same as the dithered background's, x 7 to 44 and y 11 to 58.
    s.render(c, {0, 0}, {7, 11, 38, 48}, portraitRamps(), pal::night0);
}

namespace {

// Indexes trophyRamps in order; Field is 5, the red one among the metal and wood.
enum TrophyPart { NoMetal, Blades, Guard, Grip, Rim, Field, Chevron };

const std::vector<pal::Ramp>& trophyRamps() {
    static const std::vector<pal::Ramp> ramps = {pal::flat(pal::clear), pal::steelRamp, pal::goldRamp, pal::woodRamp,
                                                 pal::goldRamp,         pal::redRamp,   pal::goldRamp};
    return ramps;
}

}  // namespace

void paintShieldTrophy(Canvas& c) {
    Sketch s(c.width(), c.height());
    for (float side : {-1.0f, 1.0f}) {
        const float cx = 16.5f;
        // Each blade crosses the middle: side 1 runs from x 3.5 at the top to 25.5 at the bottom,
        // and side -1 from 29.5 to 7.5. The shield is drawn afterwards and hides the crossing.
        s.capsule({cx - side * 13, 2}, {cx + side * 9, 31}, 1.1f, Blades);
        s.capsule({cx + side * 6, 33.5f}, {cx + side * 12, 29}, 1.0f, Guard);
        s.capsule({cx + side * 10, 33}, {cx + side * 12.5f, 37}, 1.0f, Grip);
        s.ellipse(cx + side * 13.5f, 38.5f, 1.5f, 1.5f, Guard);
    }
    const std::vector<sf::Vector2f> outline = {{6, 6}, {27, 6}, {27, 21}, {24, 31}, {16.5f, 37}, {9, 31}, {6, 21}};
    s.polygon(outline, Rim);
    // The same outline drawn about 2.5 pixels further in, which leaves the Rim showing as a
    // border.
    s.polygon({{8.5f, 8.5f}, {24.5f, 8.5f}, {24.5f, 21}, {22, 29}, {16.5f, 34}, {11, 29}, {8.5f, 21}}, Field);
    s.polygon({{9, 24}, {16.5f, 15}, {24, 24}, {24, 28}, {16.5f, 19.5f}, {9, 28}}, Chevron);
    s.render(c, {0, 0}, whole(c), trophyRamps());
}
