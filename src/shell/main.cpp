// The entry: read the settings, build the game, run it. Everything else starts from Game.
#include "menu/SettingsFiles.h"
#include "shell/Game.h"

int main() {
    loadVolume();
    loadControls();
    Game game;
    game.run();
    return 0;
}
