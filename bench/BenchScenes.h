#pragma once
// The scenes the benchmarks measure: each level at its busiest view, with the map drawn either the
// fast way (only the cells in view, sprites batched by texture, what solid tiles cover left out) or
// the plain way (every cell tested, every sprite drawn alone).
#include "level/Level.h"

#include <memory>

namespace bench {

enum class DrawPath { Plain = 0, Fast = 1 };

// The camera position with the most non-empty cells in view.
sf::Vector2f busiestCamera(const Level& level);

// A level built from its built-in map, past its story, with the player placed so that the camera
// shows the busiest view.
std::unique_ptr<Level> busiestLevel(int index);

void useDrawPath(Level& level, DrawPath path);

// The background, the map, the player and the enemies, as a running frame draws them.
void drawWorld(Level& level);
// Window pixels the background and the map's quads covered in the last frame, overdraw counted.
double worldFill(const Level& level);

// Puts the player back where the scene starts, so every measured frame shows the same view.
void holdPlayer(Level& level, sf::FloatRect body);

}  // namespace bench
