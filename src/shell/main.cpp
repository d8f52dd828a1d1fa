// The entry: read the settings, build the game, run it. Everything else starts from Game.
#include "menu/SettingsFiles.h"
#include "shell/CommandLine.h"
#include "shell/DisplayCheck.h"
#include "shell/EndingSignals.h"
#include "shell/Game.h"
#include "shell/Globals.h"

#include <iostream>

#include <malloc.h>

namespace {

// glibc hands the program's arguments to its initialisers too. This one runs before the globals
// are built (priority 101 comes before every unprioritised one), so the window opens at once in
// the mode the command line asks for instead of as remembered and then again.
__attribute__((constructor(101))) void readWindowModeFirst(int argc, char** argv) {
    const RunOptions options = parseRunOptions(argc, argv);
    if (options.error.empty()) windowedThisRun = options.windowed;
}

}  // namespace

int main(int argc, char** argv) {
    releaseDisplayProbe();  // the window, built before main, has its own connection now
    catchEndingSignals();
    const RunOptions options = parseRunOptions(argc, argv);
    if (!options.error.empty()) {
        std::cerr << "quenmoor: " << options.error << "\n";
        return 2;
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
