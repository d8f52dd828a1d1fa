#pragma once
#include <cstdint>

// How the game shows itself, saved byte for byte in Saves/Display.dat: in a window or full
// screen, and whether frames are drawn as fast as the machine allows or at the display's pace.
struct DisplaySettings {
    std::int32_t windowed = 0;      // 0 full screen at the desktop size, 1 a window
    std::int32_t matchDisplay = 0;  // frame rate: 0 unlimited, 1 matching the display
};

static_assert(sizeof(DisplaySettings) == 8, "Display.dat is a raw 8-byte copy of the record");
