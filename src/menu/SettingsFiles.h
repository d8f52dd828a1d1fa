#pragma once
// The player's settings on disk: Saves/Controls.dat (the 64-byte key record) and Saves/Volume.dat
// (4 bytes), raw little-endian copies of the globals. Read once at start, written once at exit;
// a save that fails says so on standard error (see writeSaveFile).

inline constexpr const char* controlsFile = "Saves/Controls.dat";
inline constexpr const char* volumeFile = "Saves/Volume.dat";

void loadVolume();
void loadControls();
void saveControls();
void saveVolume();
