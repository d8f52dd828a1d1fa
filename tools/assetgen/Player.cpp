// The explorer: a leather jacket, a red scarf and headband, dark trousers and boots. Every
// posture is a stance of one jointed figure, so all strips share its proportions and colours.
#include "Art.h"
#include "Shapes.h"
#include "Sketch.h"

#include "shell/FrameCuts.h"

#include <cmath>
#include <functional>

namespace {

// Each value stands for the entry at the same position in playerRamps, so a new part needs a ramp
// at the matching place. Separate back and front parts let the far limbs take darker tones.
enum Part {
    None,
    BackSleeve,
    BackHand,
    BackTrouser,
    BackBoot,
    Scarf,
    Jacket,
    Belt,
    Buckle,
    Trouser,
    Boot,
    Face,
    Hair,
    Band,
    Eye,
    Sleeve,
    Hand
};

const std::vector<pal::Ramp>& playerRamps() {
    static const std::vector<pal::Ramp> ramps = {
        pal::flat(pal::clear),
        {pal::wood0, pal::wood1, pal::wood1, pal::wood1},   // back sleeve, in the body's shadow
        {pal::skin0, pal::skin0, pal::skin0, pal::skin0},   // back hand
        {pal::ink, pal::stone0, pal::stone1, pal::stone1},  // back trouser leg
        {pal::ink, pal::ink, pal::wood0, pal::wood0},       // back boot
        {pal::red0, pal::red1, pal::orange, pal::orange},   // scarf
        {pal::wood1, pal::wood2, pal::wood3, pal::wood3},   // jacket
        {pal::ink, pal::wood0, pal::wood0, pal::wood0},     // belt
        pal::flat(pal::gold1),                              // buckle
        pal::trouserRamp,                                   // trousers
        {pal::ink, pal::wood0, pal::wood1, pal::wood1},     // boots
        {pal::skin0, pal::skin1, pal::skin1, pal::skin1},   // face
        pal::hairRamp,                                      // hair
        {pal::red0, pal::red1, pal::orange, pal::orange},   // headband
        pal::flat(pal::ink),                                // eye
        {pal::wood1, pal::wood2, pal::wood3, pal::wood3},   // front sleeve
        {pal::skin0, pal::skin1, pal::skin1, pal::skin1},   // front hand
    };
    return ramps;
}

// Angles in radians: limbs from straight down, forward (the facing side) positive.
struct Stance {
    float hipX = 14.0f;  // where the figure stands across its frame
    float lean = 0.0f;
    // A positive knee bend swings the shin backwards from the thigh; drawLeg subtracts it.
    float frontThigh = 0.0f, frontKnee = 0.0f, backThigh = 0.0f, backKnee = 0.0f;
    // A positive elbow bend swings the forearm forwards; drawArm adds it.
    float frontArm = 0.0f, frontElbow = 0.0f, backArm = 0.0f, backElbow = 0.0f;
    float scarfLift = -1.2f;  // scarf tail above the horizontal behind the neck
    float scarfPhase = 0.0f;
    bool blink = false;
};

constexpr float thighLength = 7.0f, shinLength = 7.0f, upperArmLength = 5.0f, foreArmLength = 4.5f;

// Unit vectors in image coordinates, where y grows downwards. Angle 0 gives (0, 1) here and (0,
// -1) in up; a positive angle below a quarter turn tilts either one to the right, the facing side.
sf::Vector2f down(float angle) { return {std::sin(angle), std::cos(angle)}; }
sf::Vector2f up(float angle) { return {std::sin(angle), -std::cos(angle)}; }

void drawArm(Sketch& s, sf::Vector2f shoulder, float arm, float elbowBend, int sleeve, int hand) {
    const sf::Vector2f elbow = shoulder + down(arm) * upperArmLength;
    const sf::Vector2f wrist = elbow + down(arm + elbowBend) * foreArmLength;
    s.capsule(shoulder, elbow, 1.5f, sleeve);
    s.capsule(elbow, wrist, 1.3f, sleeve);
    s.ellipse(wrist.x + 0.5f, wrist.y + 0.5f, 1.4f, 1.4f, hand);
}

void drawLeg(Sketch& s, sf::Vector2f hip, float thigh, float knee, int trouser, int boot) {
    // With thigh 0.9 and knee 1.7 the shin is at -0.8, folded back under the body.
    const float shin = thigh - knee;
    const sf::Vector2f kneePoint = hip + down(thigh) * thighLength;
    const sf::Vector2f ankle = kneePoint + down(shin) * shinLength;
    // The foot stands at a right angle to the shin: level when the shin is vertical, toes down
    // when it trails behind, toes up when it reaches ahead.
    const sf::Vector2f toes = ankle + sf::Vector2f(std::cos(shin), -std::sin(shin)) * 2.6f;
    s.capsule(hip, kneePoint, 2.0f, trouser);
    s.capsule(kneePoint, ankle, 1.8f, trouser);
    s.capsule(ankle - down(shin) * 2.5f, ankle, 1.9f, boot);
    s.capsule(ankle, toes, 1.5f, boot);
}

void drawScarfTail(Sketch& s, sf::Vector2f neck, const Stance& stance) {
    sf::Vector2f point = neck + sf::Vector2f(-1.5f, 0.5f);
    for (int k = 1; k <= 5; ++k) {
        // The k / 5 factor keeps the root nearly still and lets the tip swing the full 0.45
        // radians; k * 1.1 offsets each piece so the sway travels along the tail as a wave.
        const float angle = stance.scarfLift + 0.45f * std::sin(stance.scarfPhase + k * 1.1f) * k / 5.0f;
        const sf::Vector2f next = point + sf::Vector2f(-std::cos(angle), -std::sin(angle)) * 1.8f;
        s.capsule(point, next, 1.4f - k * 0.12f, Scarf);
        point = next;
    }
}

void drawTorso(Sketch& s, sf::Vector2f hip, sf::Vector2f neck, float lean) {
    s.capsule(hip, neck, 3.5f, Jacket);
    const sf::Vector2f beltCentre = hip + up(lean) * 0.8f;
    const sf::Vector2f across(std::cos(lean), std::sin(lean));
    // Only jacket pixels change, so the belt ends at the torso's edge although its line is longer
    // than the torso is wide. The added half tests each pixel at its centre.
    s.recolour(Jacket, Belt, [&](int x, int y) {
        return shapes::distanceToSegment({x + 0.5f, y + 0.5f}, beltCentre - across * 4.0f, beltCentre + across * 4.0f) <
               0.9f;
    });
    s.dot(static_cast<int>(beltCentre.x + across.x * 2.2f), static_cast<int>(beltCentre.y + across.y * 2.2f), Buckle);
}

void drawHead(Sketch& s, sf::Vector2f centre, bool blink) {
    s.ellipse(centre.x, centre.y, 4.2f, 4.6f, Face);
    s.dot(static_cast<int>(centre.x + 4.2f), static_cast<int>(centre.y + 0.5f), Face);  // nose
    s.recolour(Face, Hair, [&](int x, int y) {
        return y + 0.5f < centre.y - 1.5f || (x + 0.5f < centre.x - 1.5f && y + 0.5f < centre.y + 2.5f);
    });
    s.ellipse(centre.x - 3.0f, centre.y - 2.6f, 2.2f, 2.0f, Hair);  // a tuft over the back of the head
    // Comes after the tuft so the band crosses it too, and takes only hair pixels, leaving the
    // face below the hairline alone.
    s.recolour(Hair, Band, [&](int, int y) { return std::abs(y + 0.5f - (centre.y - 2.0f)) < 0.8f; });
    const int eyeX = static_cast<int>(centre.x + 2.0f), eyeY = static_cast<int>(centre.y);
    s.dot(eyeX, eyeY, Eye);
    if (!blink) s.dot(eyeX, eyeY - 1, Eye);
}

// The whole figure, hip at `hip`; the caller moves it so the feet land on the frame's floor.
Sketch drawFigure(const Stance& stance, sf::Vector2f hip, int sketchHeight) {
    Sketch s(30, sketchHeight);
    const sf::Vector2f neck = hip + up(stance.lean) * 11.0f;
    const sf::Vector2f shoulder = hip + up(stance.lean) * 9.5f;
    const sf::Vector2f head = neck + up(stance.lean) * 4.3f + sf::Vector2f(0.6f, 0.0f);
    // Painted from the far side to the near side, because later shapes cover earlier ones;
    // changing the order of these calls changes which limb passes in front.
    drawArm(s, shoulder + sf::Vector2f(-1.0f, 0.0f), stance.backArm, stance.backElbow, BackSleeve, BackHand);
    drawLeg(s, hip + sf::Vector2f(-0.8f, 0.0f), stance.backThigh, stance.backKnee, BackTrouser, BackBoot);
    drawScarfTail(s, neck, stance);
    drawTorso(s, hip, neck, stance.lean);
    drawLeg(s, hip + sf::Vector2f(0.6f, 0.0f), stance.frontThigh, stance.frontKnee, Trouser, Boot);
    drawHead(s, head, stance.blink);
    // Wraps the neck after the head is drawn, so the scarf lies over the chin, while the front arm
    // can still cross it.
    s.ellipse(neck.x + 0.3f, neck.y + 0.6f, 2.6f, 1.6f, Scarf);
    drawArm(s, shoulder + sf::Vector2f(0.5f, 0.0f), stance.frontArm, stance.frontElbow, Sleeve, Hand);
    return s;
}

// Paints one frame with the figure's lowest outline pixel on the frame's bottom row.
void paintFrame(Canvas& out, sf::IntRect frame, const Stance& stance) {
    const int sketchHeight = 70;
    const Sketch s = drawFigure(stance, {stance.hipX, 40.0f}, sketchHeight);
    const sf::IntRect box = s.bounds();
    // Moves the lowest filled row to the second-last row of the frame, leaving the last for the
    // outline. In a 32-high frame, a foot at row 54 gives 30 - 54 = -24. Airborne poses are
    // grounded the same way, so the strips hold no jump height.
    const int shift = frame.height - 2 - (box.top + box.height - 1);
    s.render(out, {frame.left, frame.top + shift}, frame, playerRamps());
}

// The figure keeps to the pixels a left-facing frame mirrors, so both facings show all of it.
Canvas strip(const FrameCut& posture, const std::function<Stance(int)>& stanceOf) {
    Canvas out(posture.frames * posture.step, posture.first.top + posture.first.height);
    for (int f = 0; f < posture.frames; ++f) {
        sf::IntRect figure = frame(posture, f);
        figure.width = posture.mirroredWidth;
        paintFrame(out, figure, stanceOf(f));
    }
    return out;
}

constexpr float tau = 6.2831853f;

Stance idleStance(int f) {
    // One breath spans ten frames; frame 10 would equal frame 0, so the loop closes.
    const float breath = std::sin(f * tau / 10.0f);
    Stance s;
    s.lean = 0.03f + 0.02f * breath;
    s.frontThigh = 0.12f, s.frontKnee = 0.06f, s.backThigh = -0.1f, s.backKnee = 0.04f;
    s.frontArm = 0.12f + 0.06f * breath, s.frontElbow = 0.25f;
    s.backArm = -0.12f - 0.05f * breath, s.backElbow = 0.2f;
    s.scarfLift = -1.15f + 0.1f * breath;
    s.scarfPhase = f * tau / 10.0f;
    s.blink = f == 6;
    return s;
}

Stance runStance(int f) {
    const float p = f * tau / 10.0f;
    Stance s;
    s.hipX = 15.0f, s.lean = 0.2f;
    // The legs run half a cycle apart. A knee bends up to 1.45 while its thigh swings forward and
    // stays at 0.2 while it swings back. At f = 0 both thighs are vertical, with the front knee at
    // 1.45 and the back one at 0.2; at f = 5 they have swapped.
    s.frontThigh = 0.68f * std::sin(p), s.frontKnee = 0.2f + 1.25f * std::max(0.0f, std::cos(p));
    s.backThigh = -0.68f * std::sin(p), s.backKnee = 0.2f + 1.25f * std::max(0.0f, -std::cos(p));
    s.frontArm = -0.9f * std::sin(p), s.frontElbow = 1.4f;
    s.backArm = 0.9f * std::sin(p), s.backElbow = 1.4f;
    // A whole multiple of p, so the scarf's wave closes together with the stride.
    s.scarfLift = -0.25f, s.scarfPhase = p * 2.0f;
    return s;
}

Stance jumpStance(int f) {
    Stance s;
    s.scarfLift = -0.6f, s.scarfPhase = f * 1.3f;
    if (f == 0) {  // gathering
        s.lean = 0.35f, s.frontThigh = 0.9f, s.frontKnee = 1.7f, s.backThigh = 0.7f, s.backKnee = 1.6f;
        s.frontArm = -0.8f, s.frontElbow = 0.4f, s.backArm = -0.6f, s.backElbow = 0.4f;
    } else if (f == 1) {  // push-off
        s.lean = 0.12f, s.frontThigh = 0.35f, s.frontKnee = 0.6f, s.backThigh = -0.3f, s.backKnee = 0.15f;
        s.frontArm = 1.9f, s.frontElbow = 0.3f, s.backArm = 2.6f, s.backElbow = 0.2f;
    } else if (f == 2) {  // rising
        s.lean = 0.1f, s.frontThigh = 0.9f, s.frontKnee = 1.3f, s.backThigh = -0.1f, s.backKnee = 0.9f;
        s.frontArm = 2.1f, s.frontElbow = 0.2f, s.backArm = 2.8f, s.backElbow = 0.1f;
    } else {  // the held pose, knees tucked
        s.lean = 0.08f, s.frontThigh = 1.2f, s.frontKnee = 1.8f, s.backThigh = 0.4f, s.backKnee = 1.6f;
        s.frontArm = 1.7f, s.frontElbow = 0.5f, s.backArm = 2.7f, s.backElbow = 0.2f;
        // Replaces the per-frame phase, so any frame from 3 on is identical and the held pose does
        // not flutter.
        s.scarfPhase = 3.0f;
    }
    return s;
}

Stance fallStance(int f) {
    // Frame 1 brings the arms together at 2.1 and 2.3, frame 2 spreads them to 1.5 and 2.9, and
    // frame 0 lies between.
    const float wave = f == 1 ? 0.3f : (f == 2 ? -0.3f : 0.0f);
    Stance s;
    s.lean = -0.05f;
    s.frontThigh = 0.45f + wave * 0.5f, s.frontKnee = 0.7f, s.backThigh = -0.15f - wave * 0.5f, s.backKnee = 0.9f;
    s.frontArm = 1.8f + wave, s.frontElbow = 0.6f, s.backArm = 2.6f - wave, s.backElbow = -0.3f;
    s.scarfLift = 1.0f, s.scarfPhase = f * 2.1f;
    return s;
}

// Takes a phase rather than a frame number, so the still crouch and the crouched walk share it:
// phase 0 is both the still pose and the walk's first frame.
Stance crouchStance(float p) {
    Stance s;
    // The lean carries the head about 9 pixels ahead of the hip, to roughly x = 21, so the hip
    // stands further back than in the other stances.
    s.hipX = 12.0f, s.lean = 0.6f;
    s.frontThigh = 1.45f + 0.2f * std::sin(p), s.frontKnee = 2.6f + 0.3f * std::max(0.0f, std::cos(p));
    s.backThigh = 1.2f - 0.2f * std::sin(p), s.backKnee = 2.6f + 0.3f * std::max(0.0f, -std::cos(p));
    s.frontArm = 0.6f - 0.2f * std::sin(p), s.frontElbow = 0.9f;
    s.backArm = 0.3f + 0.2f * std::sin(p), s.backElbow = 0.8f;
    s.scarfLift = -0.55f, s.scarfPhase = p * 2.0f;
    return s;
}

}  // namespace

namespace art {

Canvas idleStrip() { return strip(cuts::idle, idleStance); }
Canvas runStrip() { return strip(cuts::run, runStance); }
Canvas jumpStrip() { return strip(cuts::jump, jumpStance); }
Canvas fallStrip() { return strip(cuts::fall, fallStance); }
Canvas crouchStrip() {
    // The frame number is ignored, so a cut with several frames repeats one picture.
    return strip(cuts::crouch, [](int) { return crouchStance(0.0f); });
}
Canvas crouchWalkStrip() {
    // Dividing by 8 closes the loop only if the cut has eight frames.
    return strip(cuts::crouchWalk, [](int f) { return crouchStance(f * tau / 8.0f); });
}

}  // namespace art
