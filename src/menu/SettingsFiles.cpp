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

DisplaySettings loadDisplay() {
    DisplaySettings settings;
    readSaveFile(displayFile, &settings, sizeof settings);
    settings.windowed = settings.windowed != 0;
    settings.matchDisplay = settings.matchDisplay != 0;
    return settings;
}

void saveDisplay() { writeSaveFile(displayFile, &displaySettings, sizeof displaySettings); }

void saveSettings() {
    saveControls();
    saveVolume();
    saveDisplay();
}
