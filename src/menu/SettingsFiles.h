#pragma once
// The player's settings on disk: Saves/Controls.dat (the 64-byte key record) and Saves/Volume.dat
// (4 bytes), raw little-endian copies of the globals. Read once at start; written whenever the
// game ends, however it ends, and when the player leaves the options screen, so that a crash
// later in the run keeps them; a save that fails says so on standard error (see writeSaveFile).

inline constexpr const char* controlsFile = "Saves/Controls.dat";
inline constexpr const char* volumeFile = "Saves/Volume.dat";

void loadVolume();
void loadControls();
void saveControls();
void saveVolume();

// Both files, the keys first.
void saveSettings();
