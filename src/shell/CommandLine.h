#pragma once
#include <optional>
#include <string>

// What the command line asks of one run: a window or full screen, this time only (the choice
// remembered in Saves/Display.dat stays as it was unless the player switches during the run).
struct RunOptions {
    std::optional<bool> windowed;  // unset: as remembered
    std::string error;             // what was wrong with the command line; empty when nothing
};

RunOptions parseRunOptions(int argc, const char* const* argv);
