#include "level/Level.h"

#include "level/TileLegend.h"
#include "level/drawing/TileCoverage.h"
#include "shell/FrameCuts.h"
#include "shell/Globals.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

sf::FloatRect startRectFor(sf::Vector2f start) {
    return sf::FloatRect(pixelScale * start.x, pixelScale * start.y, bodyWidth, standingHeight);
}

// One world step is at most a 50 fps frame: a 60 fps frame (41.7 ticks) runs exactly as one step,
// while a long frame is split so nothing moves far enough to pass a floor, a wall or a turn marker.
constexpr float maxStepTicks = 50.0f;
// Catch-up is bounded: a stall longer than half a second slows the game rather than jumping it.
constexpr int maxSteps = 25;

// The kinds with a clock of their own, in the table's order.
constexpr RowList animatedKinds = rowsWhere([](const CellKind& kind) { return kind.animated(); });

struct WorldSteps {
    int count;
    float size;
};

WorldSteps splitFrame(float t) {
    if (!(t > maxStepTicks)) return WorldSteps{1, t};
    const float bounded = std::min(t, maxStepTicks * maxSteps);
    const int count = std::min(maxSteps, static_cast<int>(std::ceil(bounded / maxStepTicks)));
    return WorldSteps{count, bounded / static_cast<float>(count)};
}

// An opaque picture replaces what is under it: drawn unblended, it gives the same pixels for less work.
sf::BlendMode opaqueBlend(Layers layers, bool opaque) {
    return layers == Layers::OnlyWhatShows && opaque ? sf::BlendNone : sf::BlendAlpha;
}

}  // namespace

Level::Level(TileMap levelMap, sf::Vector2f start, int index, LevelInterface::Fitting fitting)
    : Scene(startRectFor(start)), player(this), enemies(), ui(fitting) {
    const sf::Vector2u size = window.getSize();
    cameraX = player.body.left - static_cast<float>(size.x / 2);
    cameraY = player.body.top - static_cast<float>(size.y / 2) - 150;
    levelIndex = index;
    map = levelMap;
    pristineMap = std::move(levelMap);
    mapRows = static_cast<int>(map.size());
    mapWidth = mapRows > 1 ? static_cast<int>(map[1].size()) : 0;
    setUpDrawing();
    scanMap();
    loadProgress();
}

void Level::setUpDrawing() {
    doorText.setFont(assets.fonts[Fnt::Caslon]);
    doorText.setCharacterSize(20);
    doorText.setFillColor(sf::Color::Yellow);
    doorText.setOutlineColor(sf::Color::Black);
    doorText.setOutlineThickness(2);

    const float s = static_cast<float>(pixelScale);
    const float s2 = static_cast<float>(2 * pixelScale);
    struct SpriteSetup {
        sf::Sprite& sprite;
        int texture;
        float scale;
    };
    const SpriteSetup setups[] = {
        {tileSprite, Tex::TileSet, s},
        {mapDiamondSprite, Tex::Diamond, s2},
        {mapLifeSprite, Tex::Life, s},
        {obeliskSprite, Tex::Obelisk, 0.7f},
        {doorSprite, Tex::Door, 0.3f},
        {mapKeySprite, Tex::Key, 2.0f},
        {sawSprite, Tex::Saw, s},
        {fireTrapSprite, Tex::FireTrap, s},
        {lightningTrapSprite, Tex::LightningTrap, s},
        {ceilingTrapSprite, Tex::CeilingTrap, s},
        {mapSpeedBoostSprite, Tex::Gui, s2},
        {mapJumpBoostSprite, Tex::Gui, s2},
        {mapShieldSprite, Tex::ShieldPickup, s},
    };
    for (const SpriteSetup& setup : setups) {
        setup.sprite.setTexture(assets.textures[static_cast<std::size_t>(setup.texture)]);
        setup.sprite.setScale(setup.scale, setup.scale);
    }
    mapSpeedBoostSprite.setTextureRect(rectOf(cuts::speedIcon));
    mapJumpBoostSprite.setTextureRect(rectOf(cuts::jumpIcon));
}

// Counts the diamonds and builds one enemy per enemy start, in row-major order.
void Level::scanMap() {
    totalDiamonds = 0;
    for (int i = 0; i < mapRows; ++i)
        for (int j = 0; j < mapWidth; ++j) {
            const char cell = cellAt(map, mapWidth, i, j);
            if (cell == Cell::Diamond)
                totalDiamonds += 1;
            else if (cell == Cell::EnemyStart)
                enemies.push_back(Enemy(i, j, this));
        }
}

void Level::update(float dt) {
    ui.fitTexts();  // the first time the level is drawn in this layout
    // The theme is not looped: it is started again whenever it has ended.
    if (themeSound.getStatus() == sf::SoundSource::Stopped) themeSound.play();
    // A frame that ends in a death or at the door still shows the world it ran in.
    drawScreen(advance(dt));
}

ScreenState Level::screenState() const {
    if (player.dead) return ScreenState::Dead;
    if (completed) return ScreenState::Completed;
    if (ui.paused) return ScreenState::Paused;
    return ui.storyDone ? ScreenState::Running : ScreenState::Story;
}

ScreenState Level::advance(float dt) {
    const ScreenState state = screenState();
    if (state == ScreenState::Dead || state == ScreenState::Completed) return state;
    followPlayer();
    const float t = dt / microsecondsPerTick;
    if (state == ScreenState::Running) step(t);
    if (state == ScreenState::Paused) player.shieldSound.pause();
    ui.update(t);
    return state;
}

void Level::drawScreen(ScreenState state) {
    // The plain painter goes with the reference picture: every layer in order, blended.
    const Layers layers = mapDrawing.painter == MapDrawing::Painter::Plain ? Layers::AllInOrder : Layers::OnlyWhatShows;
    // The pause menu and the story panel cover the whole window with their backdrop.
    const bool playfieldShows = !ui.hidesPlayfield(layers);
    switch (state) {
        case ScreenState::Story:
        case ScreenState::Paused:
            if (playfieldShows) window.draw(backgroundSprite, opaqueBlend(layers, backgroundIsOpaque()));
            ui.drawHud(player, layers);
            break;
        case ScreenState::Running:
            if (playfieldShows) drawWorld();
            ui.drawHud(player, layers);
            break;
        case ScreenState::Dead:
            ui.keepDeath(player);
            drawStill(layers, {1, levelIndex, player.lives == 1, ui.layouts}, &Level::drawDeathScreen);
            break;
        case ScreenState::Completed:
            ui.keepCompletion();
            drawStill(layers, {2, levelIndex, stars, ui.focus.index, ui.layouts}, &Level::drawCompletionScreen);
            break;
    }
    // The reference drawing keeps no picture: it leaves alone the one kept for the game's own.
    if (layers == Layers::OnlyWhatShows) stillPicture().endFrame();
}

// The world stands on the death and completion screens: their picture changes only with what the
// key names, and is drawn once for it.
void Level::drawStill(Layers layers, const StillPicture::Key& key, void (Level::*paint)()) {
    const bool still = layers == Layers::OnlyWhatShows;
    if (still && stillPicture().show(this, key)) return;
    (this->*paint)();
    if (still) stillPicture().keep(this, key);
}

void Level::drawDeathScreen() {
    drawMap();
    ui.paintDeath();
}

void Level::drawCompletionScreen() {
    drawMap();
    ui.paintCompletion(stars);
}

void Level::draw() { drawScreen(screenState()); }

// The camera uses the body from before this frame's move, so it trails the player by one frame.
void Level::followPlayer() {
    cameraX = player.body.left - window.width / 2;
    cameraY = static_cast<float>(static_cast<double>(player.body.top - window.height / 2) -
                                 static_cast<double>(window.height) / 7.2);
}

void Level::step(float t) {
    const WorldSteps steps = splitFrame(t);
    // Once the player dies or finishes mid-frame the world stands.
    for (int i = 0; i < steps.count && !player.dead && !completed; ++i) worldStep(steps.size);
}

void Level::simulateFrame(float dt) {
    if (player.dead || completed) return;
    followPlayer();
    step(dt / microsecondsPerTick);
}

void Level::worldStep(float t) {
    player.readInput();
    advanceClocks(t);
    visitTraps();
    player.update(t);
    for (Enemy& enemy : enemies) {
        enemy.update(t);
        touchEnemy(enemy);
    }
}

void Level::touchEnemy(const Enemy& enemy) {
    if (player.shieldTime <= 0 && player.body.intersects(enemy.body)) {
        player.hitSound.play();
        player.dead = true;
    }
}

void Level::advanceClocks(float t) {
    const double ticks = t;
    for (const CellKind* kind : animatedKinds) {
        float& clock = clockOf(kind->cell);
        clock = static_cast<float>(clock + ticks * kind->framesPerTick);
    }
}

void Level::reset() { player.reset(); }

bool Level::isDead() const { return player.dead; }

void Level::respawn() { player.respawn(); }

bool Level::outOfLives() {
    if (player.lives > 0) return false;
    player.lives = 5;
    return true;
}

void Level::stopTheme() { themeSound.stop(); }

void Level::applyVolume() {
    player.applyVolume();
    ui.applyVolume();
    themeSound.setVolume(static_cast<float>(volume));
}
