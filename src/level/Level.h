#pragma once
#include "actors/Enemy.h"
#include "actors/Player.h"
#include "interface/LevelInterface.h"
#include "level/MapLayer.h"
#include "level/Scene.h"
#include "level/SpriteBatch.h"

#include <SFML/System/Vector2.hpp>
#include <vector>

struct TileRect;

// One playable level: the scene, its player, its enemies and its interface, built once at start.
class Level : public Scene {
public:
    Player player;
    std::vector<Enemy> enemies;
    LevelInterface ui;

    // How the map is drawn. The defaults are the fast path; the others stay for the benchmarks and
    // for the tests that prove both paths give the same pixels and the same map.
    struct MapDrawing {
        bool byRange = true;   // visit only the rows and columns in view, not every cell
        bool batched = true;   // draw runs of sprites that share a texture in one call
        // (batched only) leave out what later solid tiles paint over, the background included
        bool hidesCovered = true;
        bool backgroundPending = false;  // this frame's background is drawn by the next drawMap that draws
        SpriteBatch batch;
        MapLayer layer;
        int cellsVisited = 0;  // in the last drawMap
        int spritesDrawn = 0;  // sprites the map asked for, hidden or not
        int textsDrawn = 0;
        double fill = 0;  // window pixels covered by what was drawn, the background when drawn here
        sf::Vector2i doorCounts{-1, -1};  // keys found and required the door text was last built for
        // draw calls the last drawMap issued
        int drawCalls() const { return (batched ? batch.drawCalls : spritesDrawn) + textsDrawn; }
    } mapDrawing;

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
