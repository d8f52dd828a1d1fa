#pragma once
// A found route as a file: comment lines (the frame time among them), then the script.
#include "level/WorldGeometry.h"
#include "proving/text/ScriptText.h"

#include <SFML/System/Vector2.hpp>
#include <optional>
#include <string>

struct Replay {
    float frameTime = frameTime60;  // microseconds
    Script script;
};

// Frame times outside this range (in microseconds) are refused: no frame lasts a minute.
inline constexpr float shortestFrameTime = 1, longestFrameTime = 60000000;

// The replay, or nothing with the error, when given, saying which line is wrong.
std::optional<Replay> parseReplay(const std::string& text, TextError* error = nullptr);
// Traps run only near the view, so a route holds for the window size it was found in.
std::string writeReplay(const Replay& replay, const std::string& title, sf::Vector2u windowSize = {1920, 1080});
