#include "menu/SettingsFiles.h"

#include "shell/Globals.h"
#include "shell/SaveFile.h"

#include <algorithm>

void loadVolume() {
    readSaveFile(volumeFile, &volume, sizeof volume);
    // A damaged file must not set an enormous or negative gain.
    volume = std::clamp(volume, 0, 100);
}

void loadControls() { readSaveFile(controlsFile, &controlSettings, sizeof controlSettings); }

void saveControls() { writeSaveFile(controlsFile, &controlSettings, sizeof controlSettings); }

void saveVolume() { writeSaveFile(volumeFile, &volume, sizeof volume); }

void saveSettings() {
    saveControls();
    saveVolume();
}
