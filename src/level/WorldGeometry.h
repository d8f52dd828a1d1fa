#pragma once
// How big things are in the world: the art is drawn pixelScale times its size, and a map cell is a
// square of cellArtPixels art pixels, tileSize world pixels wide.
#include <cstdint>

inline constexpr std::int32_t pixelScale = 3;                // world pixels per art pixel
inline constexpr int cellArtPixels = 16;                     // a map cell's side in art pixels
inline constexpr int tileSize = cellArtPixels * pixelScale;  // a map cell's side in world pixels, 48
