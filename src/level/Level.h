#pragma once
#include "actors/Enemy.h"
#include "actors/Player.h"
#include "interface/LevelInterface.h"
#include "interface/StillPicture.h"
#include "level/Scene.h"
#include "level/drawing/MapDrawing.h"

#include <vector>

struct CellKind;

// What a level's screen is showing, and so where a click on it goes. The first that applies, in
// this order: Dead, Completed, Paused, Story, Running.
enum class ScreenState { Story, Running, Paused, Dead, Completed };

// One playable level: the scene, its player, its enemies and its interface, built once at start.
class Level : public Scene {
public:
    Player player;
    std::vector<Enemy> enemies;
    LevelInterface ui;

    MapDrawing mapDrawing;  // how the map is drawn, and what the last drawing cost

    // The game's levels fit their interface's texts when first drawn (LevelInterface::Fitting).
    Level(TileMap map, sf::Vector2f start, int index, LevelInterface::Fitting fitting = LevelInterface::Fitting::Now);

    // One frame: the music, what the screen's state runs (advance), then that state's picture.
    void update(float dt) override;
    void reset() override;
    // The picture of the current state; draws only, changes nothing in the world.
    void draw() override;

    ScreenState screenState() const;

    bool isDead() const;
    void respawn();
    bool outOfLives();
    void stopTheme();
    void applyVolume();

    // The world part of a running frame, in world steps of at most 50 ticks: each reads the input,
    // advances the clocks, runs the traps in view, moves the player and the enemies. Draws nothing.
    void step(float t);
    // The camera, then step: the running frame's world part, so a search can try inputs quickly.
    void simulateFrame(float dt);
    // Visits the cells in view in two passes: the traps write their hazard cells, clocks wrap.
    void visitTraps();

    // The background, the map, the player and the enemies, as a running frame shows them.
    void drawWorld();
    // The map alone, as the death and completion screens show it.
    void drawMap();

private:
    // A frame's logic without its picture; returns the state the frame ran in.
    ScreenState advance(float dt);
    // The picture of a frame that ran in this state.
    void drawScreen(ScreenState state);
    void drawStill(Layers layers, const StillPicture::Key& key, void (Level::*paint)());
    void drawDeathScreen();
    void drawCompletionScreen();
    void setUpDrawing();
    void scanMap();
    void followPlayer();
    void worldStep(float t);
    void touchEnemy(const Enemy& enemy);
    void advanceClocks(float t);
    void runCell(const CellKind& kind, int r, int c);
    void strike(const CellKind& trap, int r, int c, int f);
    void paintMap(const sf::Sprite* background);
    void paintCell(MapPainter& painter, int pass, int r, int c, sf::Vector2f at);
    void paintSprite(MapPainter& painter, sf::Sprite& sprite, sf::Vector2f at);
    void paintTile(MapPainter& painter, const CellKind& tile, sf::Vector2f at, int r, int c);
    void paintOwnSprite(MapPainter& painter, const CellKind& kind, sf::Vector2f at);
    void paintDoorText(MapPainter& painter, sf::Vector2f at);
};
