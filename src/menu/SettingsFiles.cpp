/*
 * Readers in saveRecords take the current or default value as second argument; the savers write
 * raw bytes, so changing a record's layout changes its file.
 */
#include "menu/SettingsFiles.h"

#include "shell/Globals.h"
#include "shell/SaveFile.h"
#include "shell/SaveRecords.h"

void loadVolume() { volume = saveRecords::readVolume(volumeFile, volume); }

void loadControls() { controlSettings = saveRecords::readControls(controlsFile, controlSettings); }

void saveControls() { writeSaveFile(controlsFile, &controlSettings, sizeof controlSettings); }

void saveVolume() { writeSaveFile(volumeFile, &volume, sizeof volume); }

// Returns the record and leaves displaySettings for the caller to assign.
DisplaySettings loadDisplay() { return saveRecords::readDisplay(displayFile, DisplaySettings()); }

void saveDisplay() { writeSaveFile(displayFile, &displaySettings, sizeof displaySettings); }

void saveSettings() {
    saveControls();
    saveVolume();
    saveDisplay();
}
