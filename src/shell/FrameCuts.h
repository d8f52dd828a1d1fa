#pragma once
// Every rectangle the game cuts from a texture other than the tile legend (which is its own table
// in level/TileLegend.h): an animation strip as its first frame and the step to the next, a single
// cut as one rectangle. The game cuts its sprites from these, the asset generator's contact sheet
// outlines them and the asset contract test checks the art against them: all read one table.
#include "shell/AssetCatalogue.h"

#include <SFML/Graphics/Rect.hpp>

struct CutRect {
    int left, top, width, height;  // texture pixels
};

struct FrameCut {
    int texture;
    const char* label;  // the contact sheet's name for a single cut
    int frames, step;   // frames 1 and step 0 for a single cut
    CutRect first;
    int mirroredWidth;  // a left-facing frame shows this many pixels from the frame's left; 0: never mirrored
};

// Frame f of a strip, f steps right of the first.
inline sf::IntRect frame(const FrameCut& cut, int f) {
    return {cut.first.left + f * cut.step, cut.first.top, cut.first.width, cut.first.height};
}

// Frame f facing left: a negative width reads the mirrored pixels from their right edge leftwards.
inline sf::IntRect mirroredFrame(const FrameCut& cut, int f) {
    return {cut.first.left + f * cut.step + cut.mirroredWidth, cut.first.top, -cut.mirroredWidth, cut.first.height};
}

inline sf::IntRect rectOf(const FrameCut& cut) { return frame(cut, 0); }

namespace cuts {

// The player's postures. A left-facing frame mirrors x 41..71 of the same cell, which lies inside
// the right-facing one; the crouch-walk's right-facing frame is the wider, 40 pixels.
inline constexpr FrameCut idle{Tex::Idle, "idle", 10, 120, {41, 40, 30, 41}, 30};
inline constexpr FrameCut run{Tex::Run, "run", 10, 120, {41, 40, 30, 41}, 30};
inline constexpr FrameCut jump{Tex::Jump, "jump", 10, 120, {41, 40, 30, 41}, 30};
inline constexpr FrameCut fall{Tex::Fall, "fall", 3, 120, {41, 40, 30, 41}, 30};
inline constexpr FrameCut crouch{Tex::Crouch, "crouch", 1, 120, {42, 52, 30, 30}, 30};
inline constexpr FrameCut crouchWalk{Tex::CrouchWalk, "crouch walk", 8, 120, {41, 52, 40, 30}, 30};

// What the level draws from its own strips, the enemy's walk and the HUD's animated icons.
inline constexpr FrameCut obelisk{Tex::Obelisk, "obelisk", 13, 200, {60, 50, 100, 350}, 0};
inline constexpr FrameCut lightningTrap{Tex::LightningTrap, "lightning", 12, 96, {32, 0, 38, 98}, 0};
inline constexpr FrameCut fireTrap{Tex::FireTrap, "fire", 9, 32, {10, 20, 14, 44}, 0};
inline constexpr FrameCut diamond{Tex::Diamond, "diamond", 5, 8, {0, 0, 8, 9}, 0};
inline constexpr FrameCut key{Tex::Key, "key", 12, 32, {10, 0, 12, 32}, 0};
inline constexpr FrameCut saw{Tex::Saw, "saw", 16, 64, {16, 0, 32, 36}, 0};
inline constexpr FrameCut ceilingTrap{Tex::CeilingTrap, "crusher", 14, 64, {10, 0, 50, 64}, 0};
inline constexpr FrameCut enemy{Tex::Enemy, "imp", 4, 48, {11, 18, 32, 32}, 32};

inline constexpr FrameCut life{Tex::Life, "life", 1, 0, {232, 230, 13, 18}, 0};
inline constexpr FrameCut speedIcon{Tex::Gui, "speed", 1, 0, {89, 64, 6, 8}, 0};
inline constexpr FrameCut jumpIcon{Tex::Gui, "jump", 1, 0, {73, 64, 7, 8}, 0};
inline constexpr FrameCut star{Tex::Star, "star", 1, 0, {6, 6, 20, 22}, 0};
inline constexpr FrameCut levelButton{Tex::LevelButton, "level button", 1, 0, {4, 4, 59, 59}, 0};
inline constexpr FrameCut plate{Tex::Panel, "plate", 1, 0, {0, 0, 200, 60}, 0};
inline constexpr FrameCut backdrop{Tex::MenuArt, "backdrop", 1, 0, {1160, 81, 134, 109}, 0};

}  // namespace cuts

// The cuts in groups, for whatever walks them all.
inline constexpr const FrameCut* postureCuts[] = {&cuts::idle, &cuts::run,    &cuts::jump,
                                                  &cuts::fall, &cuts::crouch, &cuts::crouchWalk};
inline constexpr const FrameCut* mapCuts[] = {&cuts::obelisk, &cuts::lightningTrap, &cuts::fireTrap,    &cuts::diamond,
                                              &cuts::key,     &cuts::saw,           &cuts::ceilingTrap, &cuts::enemy};
inline constexpr const FrameCut* singleCuts[] = {&cuts::life,        &cuts::speedIcon, &cuts::jumpIcon, &cuts::star,
                                                 &cuts::levelButton, &cuts::plate,     &cuts::backdrop};
