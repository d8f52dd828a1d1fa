// Throwaway: screenshots of a scripted run. Deleted after looking.
#include "LevelFixtures.h"
#include "level/LevelDriver.h"
#include "support/TestSupport.h"
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>
using namespace leveltest;
namespace {
sf::Texture solid(unsigned w, unsigned h, sf::Color c) {
    sf::Image img; img.create(w, h, c);
    // a darker frame line every 120 / 48 px so frames are visible
    sf::Texture t; t.loadFromImage(img); return t;
}
TEST(PlayScratch, Screens) {
    // The fixture takes rows, columns and the floor's row: 14 rows of 44 cells with the floor in
    // row 12, so whatever is placed in row 11 rests on it.
    TileMap map = roomWithFloor(14, 44, 12);
    // Ten characters replace ten, which keeps the row 44 cells wide. The solid cells form a step
    // one cell high over columns 14 to 23.
    map[11].replace(14, 10, std::string(10, 'a'));
    map[10][19] = 'p';
    map[11][6] = 'p';
    map[11] [3] = '5'; map[11][5] = '4'; map[11][12] = '5';
    map[8][30] = 't';
    map[11][38] = 'z';
    map[11][34] = '2';
    map[4][26] = '3';
    map[12][28] = 'n'; map[12][29] = 'n';
    auto level = runningLevel(map, standingOn(8, 12));
    // SFML sprites keep only a pointer to their texture, so these locals have to live until the
    // last frame has been grabbed.
    sf::Texture tiles = solid(2651, 752, sf::Color(120, 90, 60));
    sf::Texture body = solid(1200, 82, sf::Color(60, 120, 255));
    sf::Texture enemy = solid(187, 50, sf::Color(220, 40, 40));
    sf::Texture gem = solid(40, 9, sf::Color(0, 255, 255));
    sf::Texture saw = solid(1008, 36, sf::Color(200, 200, 200));
    sf::Texture door = solid(320, 427, sf::Color(240, 220, 0));
    sf::Texture fire = solid(280, 64, sf::Color(255, 128, 0));
    sf::Texture ceil = solid(892, 64, sf::Color(160, 0, 160));
    level->tileSprite.setTexture(tiles);
    for (sf::Sprite* s : {&level->player.idleSprite, &level->player.runSprite, &level->player.jumpSprite,
                          &level->player.fallSprite, &level->player.crouchSprite, &level->player.crouchWalkSprite})
        s->setTexture(body);
    for (Enemy& e : level->enemies) e.sprite.setTexture(enemy);
    level->mapDiamondSprite.setTexture(gem);
    level->sawSprite.setTexture(saw);
    // Passing true resets the sprite's rectangle to the whole 320 by 427 texture.
    level->doorSprite.setTexture(door, true);
    level->fireTrapSprite.setTexture(fire);
    level->ceilingTrapSprite.setTexture(ceil);
    LevelDriver driver(*level, frame60);
    const Actions R = 1u << Action::Right, J = 1u << Action::Jump, C = 1u << Action::Crouch;
    // The entries add up to 113 frames, so the last shot, at 110, still falls inside. Frame 24 is
    // the first after Jump is let go, and frame 60 lies in the crouched stretch, 54 to 73.
    const Script script = {{1, 0}, {20, R}, {2, R | J}, {30, R}, {20, C | R}, {40, R}};
    int shot = 0;
    const int at[] = {1, 24, 40, 60, 80, 110};
    driver.play(script, [&] {
        for (int f : at)
            if (driver.framesPlayed == f) {
                // The number in the file name counts shots from 0 to 5, not frames.
                test::grabWindow().saveToFile("/tmp/play-" + std::to_string(shot++) + ".png");
                std::printf("frame %d: body (%.1f, %.1f, %.1f) dead %d diamonds %d enemy %.1f\n", f, level->player.body.left,
                            level->player.body.top, level->player.body.height, level->player.dead, level->player.diamonds,
                            level->enemies[0].body.left);
            }
    });
}
}
