#pragma once
// The player's settings on disk: Saves/Controls.dat (the 64-byte key record), Saves/Volume.dat
// (4 bytes) and Saves/Display.dat (the 8-byte display record), raw little-endian copies of the
// globals. Read once at start (the display record before the window opens); written whenever the
// game ends, however it ends, and when the player leaves the options screen, so that a crash
// later in the run keeps them; a save that fails says so on standard error (see writeSaveFile).

inline constexpr const char* controlsFile = "Saves/Controls.dat";
inline constexpr const char* volumeFile = "Saves/Volume.dat";
inline constexpr const char* displayFile = "Saves/Display.dat";

struct DisplaySettings;

void loadVolume();
void loadControls();
void saveControls();
void saveVolume();
// The display record as the file holds it, each choice 0 or 1 whatever a damaged file says.
DisplaySettings loadDisplay();
void saveDisplay();

// The three files, the keys first.
void saveSettings();
