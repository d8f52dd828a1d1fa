#pragma once
#include "actors/Enemy.h"
#include "actors/Player.h"
#include "interface/LevelInterface.h"
#include "level/Scene.h"
#include "level/drawing/MapDrawing.h"

#include <vector>

struct TileRect;

// One playable level: the scene, its player, its enemies and its interface, built once at start.
class Level : public Scene {
public:
    Player player;
    std::vector<Enemy> enemies;
    LevelInterface ui;

    MapDrawing mapDrawing;  // how the map is drawn, and what the last drawing cost

    Level(TileMap map, sf::Vector2f start, int index);

    void update(float dt) override;
    void reset() override;
    void draw() override;

    bool isDead() const;
    void respawn();
    bool outOfLives();
    void stopTheme();
    void applyVolume();

    // A running frame's world part without drawing: camera, input, clocks, traps, player, enemies.
    // It runs the same steps as update, so a search can try inputs quickly.
    void simulateFrame(float dt);

    // Visits the cells in view in two passes, running the trap cycles; draws them when present.
    void drawMap(bool present);

private:
    void setUpDrawing();
    void scanMap();
    void playingFrame(float dt);
    void followPlayer();
    void runningFrame(float t, bool present);
    void worldStep(float t, bool present);
    void presentWorld();
    void touchEnemy(const Enemy& enemy);
    void advanceClocks(float t);
    void firstPassCell(int r, int c, sf::Vector2f at, bool present);
    void secondPassCell(int r, int c, sf::Vector2f at, bool present);
    void runLightning(int r, int c);
    void runCeilingTrap(int r, int c);
    void drawSprite(sf::Sprite& sprite, sf::Vector2f at, bool present);
    void drawTile(const TileRect& tile, sf::Vector2f at, int r, int c);
    void drawText(sf::Text& text);
};
