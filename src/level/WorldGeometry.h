#pragma once
// How big things are in the world: the art is drawn pixelScale times its size, and a map cell is a
// square of cellArtPixels art pixels, tileSize world pixels wide.
#include <cstdint>

inline constexpr std::int32_t pixelScale = 3;                // world pixels per art pixel
inline constexpr int cellArtPixels = 16;                     // a map cell's side in art pixels
inline constexpr int tileSize = cellArtPixels * pixelScale;  // a map cell's side in world pixels, 48

// The player's body in world pixels: 33.6 art pixels wide, 48 high standing and 31.2 crouching.
inline constexpr float bodyWidth = static_cast<float>(33.6 * pixelScale);
inline constexpr float standingHeight = static_cast<float>(48 * pixelScale);
inline constexpr float crouchingHeight = static_cast<float>(31.2 * pixelScale);

// Time: the game counts in ticks of 400 microseconds; a frame at 60 fps lasts this many microseconds,
// at 30 fps twice as long.
inline constexpr float microsecondsPerTick = 400;
inline constexpr float frameTime60 = 16667;
inline constexpr float frameTime30 = 33333;
