// buttonmap [WIDTH HEIGHT]
// Prints where each screen's buttons are centred, one "name x y" line each (main_play,
// back_to_main, level_1, pause_restart, ...), as the game lays them out for a window of the
// desktop's size or of the size given. The end-to-end tests click there. Run it from the build
// folder under a display.
#include "shell/ButtonCentres.h"
#include "shell/Globals.h"

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc == 3) {
        const int w = std::atoi(argv[1]), h = std::atoi(argv[2]);
        if (w <= 0 || h <= 0) {
            std::cerr << "buttonmap: a window size is two positive numbers, not " << argv[1] << " " << argv[2] << "\n";
            return 2;
        }
        window.width = static_cast<float>(w);
        window.height = static_cast<float>(h);
    } else if (argc != 1) {
        std::cerr << "usage: buttonmap [WIDTH HEIGHT]\n";
        return 2;
    }
    const ButtonCentres centres;
    for (const ButtonCentres::Button& button : centres.all())
        std::cout << button.name << " " << button.centre.x << " " << button.centre.y << "\n";
    return 0;
}
