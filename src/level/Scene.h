#pragma once
#include "level/TileMap.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

struct FrameCut;

// Everything a level holds of its own: background, map sprites, clocks, music, star counters,
// the start rectangle, the two copies of the map and the camera.
class Scene {
public:
    sf::Sprite backgroundSprite;
    float diamondClock = 0;
    float obeliskClock = 0;
    float keyClock = 0;
    float ceilingTrapClock = 0;
    float lightningClock = 0;
    float sawClock = 0;
    sf::Sound themeSound;
    int totalDiamonds = 0;
    int stars = 0;      // stars of the latest completion
    int bestStars = 0;  // best stars ever saved, 0 if never completed
    float fireClock = 0;
    int levelIndex = 0;
    int mapWidth = 0;  // length of row 1; every map loop walks this many columns
    int mapRows = 0;
    bool completed = false;
    sf::Sprite tileSprite;
    sf::Sprite mapDiamondSprite;
    sf::Sprite mapLifeSprite;
    sf::Sprite obeliskSprite;
    sf::Sprite doorSprite;
    sf::Sprite mapKeySprite;
    sf::Sprite sawSprite;
    sf::Sprite fireTrapSprite;
    sf::Sprite lightningTrapSprite;
    sf::Sprite ceilingTrapSprite;
    sf::Sprite mapSpeedBoostSprite;
    sf::Sprite mapJumpBoostSprite;
    sf::Sprite mapShieldSprite;
    sf::Text doorText;
    int requiredKeys = 3;
    sf::FloatRect startRect;
    TileMap map;          // working copy: play changes it
    TileMap pristineMap;  // untouched; a restart copies it back
    float cameraX = 0;
    float cameraY = 0;

    explicit Scene(sf::FloatRect start);
    Scene(const Scene&) = default;
    Scene& operator=(const Scene&) = default;
    virtual ~Scene() = default;

    // The clock an animated kind of cell (a row of cellKinds with a cycle) runs on.
    float& clockOf(char cell);
    float clockOf(char cell) const;
    // The sprite a kind of cell painted as a sprite of its own shows, and the cut of its texture
    // (null: the sprite keeps the rectangle it has).
    struct KindPicture {
        sf::Sprite* sprite;
        const FrameCut* cut;
    };
    KindPicture pictureOf(char cell);

    virtual void update(float dt) = 0;
    virtual void reset() = 0;
    virtual void draw() = 0;

    // The background stretched over the window at its current size.
    void fitBackground();

    // Saves/Level<index>.dat: the best star rating, 4 little-endian bytes.
    std::string progressPath() const;
    void loadProgress();
    void saveProgress();
};
