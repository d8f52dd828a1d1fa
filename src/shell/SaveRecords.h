#pragma once
// The save files' records as the game reads them, from any path and without the globals: the
// file's bytes over the record the caller had (a short file fills only its leading bytes; a missing
// file, or anything but a file in its place, leaves all of it), then made safe, so that whatever a
// file holds the game gets a record it can use. The settings loaders and a level's progress read
// through these, and so does the fuzz target.
#include "menu/ControlSettings.h"
#include "menu/DisplaySettings.h"

#include <cstdint>
#include <string>

namespace saveRecords {

inline constexpr std::int32_t loudest = 100;  // the volume runs from 0 to this
inline constexpr std::int32_t mostStars = 3;  // a level's best rating runs from 0 to this

// Saves/Volume.dat: 0 to loudest.
std::int32_t readVolume(const std::string& path, std::int32_t had);
// Saves/Controls.dat: any key code; one that names no key is shown as unknown and never pressed.
ControlSettings readControls(const std::string& path, const ControlSettings& had);
// Saves/Display.dat: each choice 0 or 1.
DisplaySettings readDisplay(const std::string& path, const DisplaySettings& had);
// Saves/LevelN.dat: 0 to mostStars, so a damaged file neither unlocks a level nor draws a nonsense rating.
std::int32_t readBestStars(const std::string& path, std::int32_t had);

}  // namespace saveRecords
