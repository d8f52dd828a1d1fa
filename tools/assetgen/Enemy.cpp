// The castle imp: a horned purple creature with a glowing eye and a spade-tipped tail, waddling
// on two short legs. It faces right; the game mirrors it for the walk to the left.
#include "Art.h"
#include "Sketch.h"

#include "shell/FrameCuts.h"

#include <cmath>

namespace {

enum Part { None, Tail, TailTip, BackLeg, BackArm, Body, Belly, FrontLeg, Horn, Eye, Pupil, Mouth, Tooth, FrontArm };

const std::vector<pal::Ramp>& impRamps() {
    static const std::vector<pal::Ramp> ramps = {
        pal::flat(pal::clear),
        pal::plumRamp,                                       // tail
        pal::redRamp,                                        // tail tip
        {pal::ink, pal::plum0, pal::plum1, pal::plum1},      // back leg
        {pal::ink, pal::plum0, pal::plum1, pal::plum1},      // back arm
        pal::plumRamp,                                       // body
        {pal::plum1, pal::plum2, pal::plum2, pal::plum2},    // belly
        pal::plumRamp,                                       // front leg
        {pal::stone2, pal::stone4, pal::white, pal::white},  // horns
        pal::flat(pal::yellow),                              // eye
        pal::flat(pal::red0),                                // pupil
        pal::flat(pal::ink),                                 // mouth
        pal::flat(pal::white),                               // teeth
        pal::plumRamp,                                       // front arm
    };
    return ramps;
}

// Walk phase 0..3: legs apart on 0 and 2, passing (and the body a pixel higher) on 1 and 3.
struct Step {
    float stride;  // front foot ahead of the hip, back foot behind by the same
    float lift;    // how far the body rises
    float swing;   // tail and arm sway
};

constexpr Step steps[4] = {{2.5f, 0.0f, 0.0f}, {0.0f, 1.0f, 1.0f}, {-2.5f, 0.0f, 0.0f}, {0.0f, 1.0f, -1.0f}};

void drawLegs(Sketch& s, const Step& step, float bodyY) {
    const float hipY = bodyY + 4.5f, footY = 20.5f;
    s.capsule({12.5f, hipY}, {12.5f - step.stride, footY}, 1.8f, BackLeg);
    s.capsule({11.5f - step.stride, footY}, {14.5f - step.stride, footY}, 1.2f, BackLeg);
    s.capsule({19.0f, hipY}, {19.0f + step.stride, footY}, 1.9f, FrontLeg);
    s.capsule({18.0f + step.stride, footY}, {21.5f + step.stride, footY}, 1.3f, FrontLeg);
}

void drawTail(Sketch& s, const Step& step, float bodyY) {
    const sf::Vector2f root{9.0f, bodyY + 3.0f}, bend{4.5f, bodyY + 1.5f + step.swing},
        tip{4.0f, bodyY - 2.5f + step.swing};
    s.capsule(root, bend, 1.3f, Tail);
    s.capsule(bend, tip, 1.0f, Tail);
    s.polygon(
        {{tip.x - 2.2f, tip.y + 0.5f}, {tip.x, tip.y - 2.8f}, {tip.x + 2.2f, tip.y + 0.5f}, {tip.x, tip.y + 1.5f}},
        TailTip);
}

void drawHead(Sketch& s, float bodyY) {
    s.capsule({12.5f, bodyY - 4.5f}, {10.5f, bodyY - 7.5f}, 1.2f, Horn);
    s.capsule({10.5f, bodyY - 7.5f}, {8.5f, bodyY - 8.5f}, 0.7f, Horn);
    s.capsule({19.5f, bodyY - 4.5f}, {21.5f, bodyY - 7.5f}, 1.2f, Horn);
    s.capsule({21.5f, bodyY - 7.5f}, {23.5f, bodyY - 8.5f}, 0.7f, Horn);
    s.ellipse(21.0f, bodyY - 1.0f, 1.9f, 1.9f, Eye);
    s.rect(21, static_cast<int>(bodyY - 2.0f), 1, 2, Pupil);
    s.rect(19, static_cast<int>(bodyY + 2.5f), 6, 1, Mouth);
    s.dot(20, static_cast<int>(bodyY + 3.5f), Tooth);
    s.dot(23, static_cast<int>(bodyY + 3.5f), Tooth);
    s.dot(25, static_cast<int>(bodyY + 1.5f), Mouth);
}

Sketch drawImp(const Step& step) {
    Sketch s(32, 40);
    const float bodyY = 11.0f - step.lift;
    drawTail(s, step, bodyY);
    s.capsule({11.0f, bodyY + 2.0f}, {8.0f, bodyY + 5.0f - step.swing}, 1.2f, BackArm);
    drawLegs(s, step, bodyY);
    s.ellipse(16.0f, bodyY, 9.0f, 6.5f, Body);
    s.ellipse(17.5f, bodyY + 3.0f, 5.0f, 2.8f, Belly);
    drawHead(s, bodyY);
    s.capsule({21.0f, bodyY + 4.0f}, {25.5f, bodyY + 5.5f + step.swing}, 1.3f, FrontArm);
    return s;
}

}  // namespace

namespace art {

// Four frames 48 apart, each figure 32 x 32 at (f * 48 + 11, 18) with its feet 8 pixels above the
// frame's bottom: the game draws the imp reaching 16 world pixels into the floor.
Canvas enemyStrip() {
    Canvas out(192, 50);
    for (int f = 0; f < 4; ++f) {
        const Sketch s = drawImp(steps[f]);
        const sf::IntRect box = s.bounds();
        const int shift = 22 - (box.top + box.height - 1);
        const sf::IntRect cell = frame(cuts::enemy, f);
        s.render(out, {cell.left + 1, cell.top + shift}, cell, impRamps());
    }
    return out;
}

}  // namespace art
