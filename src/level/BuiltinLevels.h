#pragma once
#include "level/TileMap.h"

#include <SFML/System/Vector2.hpp>

// The three levels the game ships: each built-in map with the player's start in art pixels.
struct BuiltinLevel {
    const TileMap& map;
    sf::Vector2f start;
};

inline constexpr int builtinLevelCount = 3;

// Level index 0, 1 or 2.
const BuiltinLevel& builtinLevel(int index);
