// The entry: read the settings, build the game, run it. Everything else starts from Game.
#include "menu/SettingsFiles.h"
#include "shell/DisplayCheck.h"
#include "shell/EndingSignals.h"
#include "shell/Game.h"

int main() {
    releaseDisplayProbe();  // the window, built before main, has its own connection now
    catchEndingSignals();
    loadVolume();
    loadControls();
    watchDisplay(saveSettings);  // only after the loads, or a lost display would save the defaults
    Game game;
    game.run();
    return 0;
}
