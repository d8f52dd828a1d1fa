// What the player collects: the diamond, the key, the extra life, the speed and jump icons and
// the shield pick-up.
#include "Art.h"
#include "Sketch.h"

#include "shell/FrameCuts.h"

#include <cmath>

namespace {

constexpr float tau = 6.2831853f;

// Five turns of the gem: a bright facet sweeps from left to right, then it sparkles.
const std::vector<std::string> gemFrames[5] = {
    {"..kkkk..", ".kWiiCk.", "kiiiCCck", "kiCCCcck", ".kCCcck.", ".kCCcck.", "..kCck..", "..kcck..", "...kk..."},
    {"..kkkk..", ".kiWiik.", "kCiiiCck", "kCiCCCck", ".kCiCck.", ".kcCCck.", "..kCck..", "..kCck..", "...kk..."},
    {"..kkkk..", ".kCiWik.", "kcCiiiCk", "kcCiCCCk", ".kcCiCk.", ".kccCCk.", "..kcCk..", "..kcCk..", "...kk..."},
    {"..kkkk..", ".kCCiWk.", "kccCiiik", "kccCiCCk", ".kccCik.", ".kcccCk.", "..kcck..", "..kcCk..", "...kk..."},
    {"..kkkk..", ".kiiiik.", "kiWiiCck", "kWWWCCck", ".kWCCck.", ".kCCcck.", "..kCck..", "..kcck..", "...kk..."},
};

// The values follow the order of the list in keyRamps, so the two must change together; NoKey also
// serves to cut the hole in the bow.
enum KeyPart { NoKey, Bow, Shaft, Bit, Glint };

void drawKey(Sketch& s, float turn) {
    // 1 shows the key face on, 0 edge on, and a negative value from behind.
    const float face = std::cos(turn);
    // Edge on, the bow would shrink to nothing; the 0.8 floor keeps a thin sliver.
    const float width = std::max(0.8f, 4.6f * std::abs(face));
    s.ellipse(6.0f, 6.0f, width, 4.8f, Bow);
    // Painted over the bow, so it must come second. At 60 degrees face is 0.5 and the hole is
    // still cut; nearer to edge on it is left out.
    if (std::abs(face) > 0.45f) s.ellipse(6.0f, 6.0f, 1.9f * std::abs(face), 2.0f, NoKey);
    s.rect(5, 10, 2, 19, Shaft);
    // Signed length of the bit: right of the shaft when positive, left when negative, which makes
    // the key appear to rotate.
    const float reach = 3.6f * face;
    for (int tooth : {22, 26}) {
        // The shaft covers columns 5 and 6. Face on, a reach of 3.6 gives columns 7 to 10; from
        // behind, -3.6 gives 1 to 4.
        const int from = reach > 0 ? 7 : static_cast<int>(std::floor(5 + reach));
        const int to = reach > 0 ? static_cast<int>(std::ceil(7 + reach)) : 5;
        // Because the ends round outwards, a reach of only 0.1 would otherwise still draw a full
        // column when the key is edge on.
        if (std::abs(reach) >= 0.6f) s.rect(from, tooth, to - from, 3, Bit);
    }
    if (face > 0.5f) s.dot(3, 4, Glint);
}

const std::vector<pal::Ramp>& keyRamps() {
    static const std::vector<pal::Ramp> ramps = {pal::flat(pal::clear), pal::cyanRamp, pal::cyanRamp, pal::cyanRamp,
                                                 pal::flat(pal::white)};
    return ramps;
}

const std::vector<std::string> lifePotion = {
    "....kkkkk....", "....kHhHk....", "....kbbbk....", ".....k4k.....", ".....k4k.....", "....k545k....",
    "...k45RRRk...", "..k4RRRRRRk..", ".k4RRWRWRRRk.", "k4RRWWWWWRRrk", "k5RRWWWWWRRrk", "k4RRRWWWRRRrk",
    "k4RRRRWRRRrrk", "kRRRRRRRRRrrk", ".krRRRRRRrrk.", "..krrRRRrrk..", "...kkrrrkk...", ".....kkk.....",
};

const std::vector<std::string> speedIcon = {
    "...kkk", "..klk.", ".klk..", "klllkk", "kkNNNk", "..kNk.", ".kNk..", ".kk...",
};

const std::vector<std::string> jumpIcon = {
    "...k...", "..klk..", ".kllNk.", "klllNNk", "kkkNkkk", "..kNk..", "..kNk..", "..kkk..",
};

enum ShieldPart { NoShield, Rim, Field, Bolt };

}  // namespace

namespace art {

Canvas diamondStrip() {
    Canvas out(40, 9);
    for (int f = 0; f < 5; ++f) {
        const sf::IntRect cell = frame(cuts::diamond, f);
        out.stamp(gemFrames[f], cell.left, cell.top);
    }
    return out;
}

Canvas keyStrip() {
    Canvas out(384, 32);
    for (int f = 0; f < 12; ++f) {
        Sketch s(12, 32);
        // Twelve steps of 30 degrees; a thirteenth would repeat frame 0, so the spin loops. Frames
        // 3 and 9 are edge on, frame 6 shows the back.
        drawKey(s, f * tau / 12.0f);
        const sf::IntRect cell = frame(cuts::key, f);
        s.render(out, {cell.left, cell.top}, cell, keyRamps());
    }
    return out;
}

Canvas lifeSheet() {
    Canvas out(248, 248);
    out.stamp(lifePotion, cuts::life.first.left, cuts::life.first.top);
    return out;
}

Canvas powerUpIcons() {
    Canvas out(96, 72);
    out.stamp(speedIcon, cuts::speedIcon.first.left, cuts::speedIcon.first.top);
    out.stamp(jumpIcon, cuts::jumpIcon.first.left, cuts::jumpIcon.first.top);
    return out;
}

// 29.png: a small heater shield crackling with the same charge as the shield bubble.
Canvas shieldPickup() {
    Sketch s(16, 16);
    s.polygon({{2, 1}, {14, 1}, {14, 8}, {11.5f, 12.5f}, {8, 15}, {4.5f, 12.5f}, {2, 8}}, Rim);
    // Inset two pixels at the top and sides, which leaves that much steel rim showing. Later
    // shapes cover earlier ones, so the bolt goes last.
    s.polygon({{4, 3}, {12, 3}, {12, 8}, {10, 11.5f}, {8, 13}, {6, 11.5f}, {4, 8}}, Field);
    s.polygon({{9, 3.5f}, {6, 8.5f}, {8, 8.5f}, {7, 12}, {10.5f, 7}, {8.5f, 7}, {9.5f, 3.5f}}, Bolt);
    Canvas out(16, 16);
    s.render(out, {0, 0}, {0, 0, 16, 16}, {pal::flat(pal::clear), pal::steelRamp, pal::cyanRamp, pal::flat(pal::pale)});
    return out;
}

}  // namespace art
