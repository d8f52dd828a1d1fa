// The entry: read the settings, build the game, run it. Everything else starts from Game.
#include "menu/SettingsFiles.h"
#include "shell/CommandLine.h"
#include "shell/DisplayCheck.h"
#include "shell/EndingSignals.h"
#include "shell/Game.h"
#include "shell/Globals.h"

#include <iostream>

#include <malloc.h>

int main(int argc, char** argv) {
    releaseDisplayProbe();  // the window, built before main, has its own connection now
    catchEndingSignals();
    const RunOptions options = parseRunOptions(argc, argv);
    if (!options.error.empty()) {
        std::cerr << "quenmoor: " << options.error << "\n";
        return 2;
    }
    // --windowed or --fullscreen for this run: the window opened as remembered opens again.
    if (options.windowed && *options.windowed != window.windowed) {
        window.windowed = *options.windowed;
        window.createWindow();
    }
    loadVolume();
    loadControls();
    watchDisplay(saveSettings);  // only after the loads, or a lost display would save the defaults
    Game game;
    // Loading freed megabytes (file bytes, decoded images, trial glyphs) in the middle of the
    // heap, where free() keeps them: give them back before the game settles.
    malloc_trim(0);
    game.run();
    return 0;
}
