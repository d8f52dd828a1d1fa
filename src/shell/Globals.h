#pragma once
// Process-wide state every part of the game reads. Built before main in one translation unit,
// in this order: window, keyNames, the asset store, the built-in maps (level 1, level 3, level 2).
#include "level/TileMap.h"
#include "level/WorldGeometry.h"  // pixelScale and the cell size, for everyone who reads the globals
#include "menu/ControlSettings.h"
#include "menu/DisplaySettings.h"
#include "menu/KeyNames.h"
#include "shell/AssetStore.h"
#include "shell/GameWindow.h"
#include "shell/Gamepads.h"

#include <cstdint>
#include <optional>

extern GameWindow window;
extern ControlSettings controlSettings;
extern DisplaySettings displaySettings;  // the remembered window and frame-rate choices
extern std::int32_t volume;              // 0 to 100; every sound gets (float)volume
extern bool inLevel;                     // a level, not the menu, is the active screen
// --windowed or --fullscreen, for this run only: set before any global is built; unset, as remembered.
extern std::optional<bool> windowedThisRun;
extern AssetStore assets;
extern Gamepads gamepads;

extern TileMap level1Map;
extern TileMap level2Map;
extern TileMap level3Map;
