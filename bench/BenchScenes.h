#pragma once
// The scenes the benchmarks measure: each level at its busiest view (the most cells in view, where
// the plain drawing is slowest) and at its costliest views for the fast drawing (the most pixels
// painted, quads and draw calls), with the map drawn either the fast way (only the cells in view,
// sprites batched by texture, what solid tiles cover left out) or the plain way (every cell tested,
// every sprite drawn alone); and the level's overlays over those views.
#include "level/Level.h"

#include <memory>
#include <vector>

namespace bench {

enum class DrawPath { Plain = 0, Fast = 1 };

// Every camera that shows the player standing on a floor, two cells apart.
std::vector<sf::Vector2f> standingCameras(const Level& level);

// The camera position with the most non-empty cells in view.
sf::Vector2f busiestCamera(const Level& level);

// What the fast drawing of a running frame does at one view, as its counters give it.
struct ViewCost {
    sf::Vector2f camera;
    double fill = 0;  // window pixels painted, overdraw counted
    int quads = 0;
    int drawCalls = 0;
    // The renderer's work as window pixels: every pixel painted, and each quad and each draw call
    // at what its set-up costs in pixels.
    double score() const;
};

// The standing cameras ranked by ViewCost::score, costliest first: all of them, or `count` that
// lie at least half a window apart.
std::vector<ViewCost> costliestViews(Level& level, int count = -1);

// A level built from its built-in map, past its story, with the player placed so that the camera
// shows the view given.
std::unique_ptr<Level> levelAt(int index, sf::Vector2f camera);
// The same at the busiest view, and at the first of the costliest.
std::unique_ptr<Level> busiestLevel(int index);
std::unique_ptr<Level> costliestLevel(int index);

void useDrawPath(Level& level, DrawPath path);

// The background, the map, the player and the enemies, as a running frame draws them.
void drawWorld(Level& level);
// Window pixels the background and the map's quads covered in the last frame, overdraw counted.
double worldFill(const Level& level);

// Puts the player back where the scene starts, so every measured frame shows the same view.
void holdPlayer(Level& level, sf::FloatRect body);

// The screens a level shows over its playfield. Story shows the whole introduction lingering.
enum class Overlay { Pause, Story, Death, Completion };
constexpr const char* overlayNames[] = {"pause", "story", "death", "completion"};
// Puts the level into the overlay's state; call before every frame, so that each frame shows the
// same picture (the story's clock runs down, a death screen must stay a death screen).
void holdOverlay(Level& level, Overlay overlay);

}  // namespace bench
