// levelshot LEVEL ROW COLUMN out.png [--frame F] [--player N]
// A screenshot of a built-in level around one map cell, for judging the art where it is used.
// Without --player the camera is centred on the cell and only the background and the map are
// drawn, every animation shown at frame F. With --player the player's body is put on the cell and
// N ordinary 60 fps frames run, so the player lands, the enemies walk and the HUD is drawn; the
// camera then follows the player as in the game. Run it from the build folder under a display.
#include "level/BuiltinLevels.h"
#include "level/Level.h"
#include "shell/Globals.h"

#include <SFML/Graphics/Texture.hpp>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

struct Shot {
    int level = 0, row = 0, column = 0;
    std::string out;
    float frame = 0.0f;
    int playerFrames = 0;
};

bool parse(int argc, char** argv, Shot& shot) {
    if (argc < 5) return false;
    shot.level = std::atoi(argv[1]);
    shot.row = std::atoi(argv[2]);
    shot.column = std::atoi(argv[3]);
    shot.out = argv[4];
    for (int i = 5; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--frame")
            shot.frame = static_cast<float>(std::atof(argv[i + 1]));
        else if (option == "--player")
            shot.playerFrames = std::atoi(argv[i + 1]);
        else
            return false;
    }
    return shot.level >= 1 && shot.level <= 3 && (argc - 5) % 2 == 0;
}

void setClocks(Level& level, float frame) {
    for (float* clock : {&level.diamondClock, &level.obeliskClock, &level.keyClock, &level.fireClock,
                         &level.ceilingTrapClock, &level.lightningClock, &level.sawClock})
        *clock = frame;
}

void drawMapAt(Level& level, const Shot& shot) {
    level.cameraX = static_cast<float>(shot.column * tileSize) - window.width / 2;
    level.cameraY = static_cast<float>(shot.row * tileSize) - window.height / 2;
    setClocks(level, shot.frame);
    level.visitTraps();  // the hazard cells the traps write, and the clocks wrapped, as in play
    window.clear();
    window.draw(level.backgroundSprite);
    level.drawMap();
}

void playAt(Level& level, const Shot& shot) {
    level.player.body.left = static_cast<float>(shot.column * tileSize);
    level.player.body.top = static_cast<float>(shot.row * tileSize);
    setClocks(level, shot.frame);
    for (int f = 0; f < shot.playerFrames; ++f) {
        window.clear();
        level.update(frameTime60);
    }
}

bool save(const std::string& path) {
    sf::Texture texture;
    texture.create(window.getSize().x, window.getSize().y);
    texture.update(window);
    return texture.copyToImage().saveToFile(path);
}

}  // namespace

int main(int argc, char** argv) {
    Shot shot;
    if (!parse(argc, argv, shot)) {
        std::cerr << "usage: levelshot LEVEL(1-3) ROW COLUMN out.png [--frame F] [--player FRAMES]\n";
        return 2;
    }
    const BuiltinLevel& builtin = builtinLevel(shot.level - 1);
    Level level(builtin.map, builtin.start, shot.level - 1);
    level.ui.storyDone = true;
    level.ui.storyTime = 0;  // the introduction panel would cover the view
    if (shot.playerFrames > 0)
        playAt(level, shot);
    else
        drawMapAt(level, shot);
    level.stopTheme();
    return save(shot.out) ? 0 : 1;
}
