#pragma once
// Every rectangle the game cuts from a texture other than the tile legend (which is its own table
// in level/TileLegend.h): animation strips as a first frame and a spacing, single cuts as one
// rectangle. The contact sheet outlines them and the asset contract test checks the art against
// them, so both read the same numbers.
#include "shell/AssetCatalogue.h"

#include <SFML/Graphics/Rect.hpp>

struct FrameCut {
    int texture;
    const char* label;
    int frames, spacing;  // frames 1 for a single cut
    sf::IntRect first;

    sf::IntRect frame(int f) const { return {first.left + f * spacing, first.top, first.width, first.height}; }
};

// The player's postures. A left-facing frame mirrors x 41..71 of the same cell, which lies inside
// the right-facing one; the crouch-walk's right-facing frame is the wider, 40 pixels.
inline const FrameCut postureCuts[] = {
    {Tex::Idle, "idle", 10, 120, {41, 40, 30, 41}},    {Tex::Run, "run", 10, 120, {41, 40, 30, 41}},
    {Tex::Jump, "jump", 10, 120, {41, 40, 30, 41}},    {Tex::Fall, "fall", 3, 120, {41, 40, 30, 41}},
    {Tex::Crouch, "crouch", 1, 120, {42, 52, 30, 30}}, {Tex::CrouchWalk, "crouch walk", 8, 120, {41, 52, 40, 30}},
};

// What the level draws from its own strips, the enemy's walk and the HUD's animated icons.
inline const FrameCut mapCuts[] = {
    {Tex::Obelisk, "obelisk", 13, 200, {60, 50, 100, 350}},
    {Tex::LightningTrap, "lightning", 12, 96, {32, 0, 38, 98}},
    {Tex::FireTrap, "fire", 9, 32, {10, 20, 14, 44}},
    {Tex::Diamond, "diamond", 5, 8, {0, 0, 8, 9}},
    {Tex::Key, "key", 12, 32, {10, 0, 12, 32}},
    {Tex::Saw, "saw", 16, 64, {16, 0, 32, 36}},
    {Tex::CeilingTrap, "crusher", 14, 64, {10, 0, 50, 64}},
    {Tex::Enemy, "imp", 4, 48, {11, 18, 32, 32}},
};

inline const FrameCut singleCuts[] = {
    {Tex::Life, "life", 1, 0, {232, 230, 13, 18}},
    {Tex::Gui, "speed", 1, 0, {89, 64, 6, 8}},
    {Tex::Gui, "jump", 1, 0, {73, 64, 7, 8}},
    {Tex::Star, "star", 1, 0, {6, 6, 20, 22}},
    {Tex::LevelButton, "level button", 1, 0, {4, 4, 59, 59}},
    {Tex::Panel, "plate", 1, 0, {0, 0, 200, 60}},
    {Tex::MenuArt, "backdrop", 1, 0, {1160, 81, 134, 109}},
};
