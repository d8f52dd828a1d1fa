// Enemies: the walk between turn markers, its frames, and contact with the player.
#include "LevelFixtures.h"
#include "proving/LevelDriver.h"

#include <gtest/gtest.h>

using namespace leveltest;

namespace {

// An enemy at row 1, column 2 (body 96..160 wide, rows 1 and 2), a marker at column 5 (240..288).
TileMap markerRow(const char* row1, const char* row2 = "................") {
    return {"................", row1, row2, "................"};
}

TEST(EnemyWalk, ReversesInTheFirstFrameItsBodyReachesAMarker) {
    auto level = runningLevel(markerRow("..4..5.........."), {0, 0});
    ASSERT_EQ(level->enemies.size(), 1u);
    Enemy& enemy = level->enemies[0];
    EXPECT_EQ(enemy.body, sf::FloatRect(96, 48, 64, 64));
    // 2.083375 px a frame: the right edge passes 240 in frame 39 (38.4 frames of travel).
    for (int frame = 1; frame <= 38; ++frame) enemy.update(ticks60);
    EXPECT_GT(enemy.speed, 0);
    enemy.draw();
    EXPECT_EQ(enemy.sprite.getTextureRect().width, 32);
    enemy.update(ticks60);
    EXPECT_EQ(enemy.speed, -0.05f);
    EXPECT_GT(enemy.body.left + 64, 240);
    enemy.draw();
    EXPECT_EQ(enemy.sprite.getTextureRect().width, -32);
    const float turned = enemy.body.left;
    for (int frame = 0; frame < 10; ++frame) enemy.update(ticks60);
    EXPECT_EQ(enemy.speed, -0.05f);
    EXPECT_LT(enemy.body.left, turned);
}

TEST(EnemyWalk, AShorterFrameAfterTheTurnKeepsItInTheMarkerUntilALongOneCarriesItOut) {
    auto level = runningLevel(markerRow("..4..5.........."), {0, 0});
    Enemy& enemy = level->enemies[0];
    for (int frame = 1; frame <= 39; ++frame) enemy.update(ticks60);
    ASSERT_LT(enemy.speed, 0);  // 1.25 px into the marker
    enemy.update(10);           // 0.5 px back: still in it, so turned again
    EXPECT_GT(enemy.speed, 0);
    const float inside = enemy.body.left;
    enemy.update(ticks60);
    EXPECT_GT(enemy.body.left, inside);
    enemy.update(100);  // 5 px back: out
    EXPECT_LT(enemy.speed, 0);
    EXPECT_LT(enemy.body.left + 64, 240);
}

TEST(EnemyWalk, TwoMarkersOverlappedAtOnceCancelOut) {
    // The body is 64 tall, so it overlaps its own row and the one below.
    auto level = runningLevel(markerRow("..4..5..........", ".....5.........."), {0, 0});
    Enemy& enemy = level->enemies[0];
    for (int frame = 0; frame < 100; ++frame) enemy.update(ticks60);
    EXPECT_EQ(enemy.speed, 0.05f);
    EXPECT_GT(enemy.body.left, 288);
}

TEST(EnemyWalk, FrameAnimatesAtItsRowHeightFromTheCamera) {
    auto level = runningLevel(markerRow("..4............."), {0, 0});
    Enemy& enemy = level->enemies[0];
    level->cameraX = -10;
    level->cameraY = 20;
    enemy.animClock = 2.9f;
    enemy.update(40);  // the clock gains 0.2: frame 3
    enemy.draw();
    EXPECT_EQ(enemy.sprite.getTextureRect(), sf::IntRect(3 * 48 + 11, 18, 32, 32));
    EXPECT_EQ(enemy.sprite.getPosition(), sf::Vector2f(enemy.body.left + 10, 48 - 20));
    enemy.animClock = 3.9f;  // 4 or more starts again at 0
    enemy.speed = -0.05f;
    enemy.update(40);
    EXPECT_EQ(enemy.animClock, 0);
    enemy.draw();
    EXPECT_EQ(enemy.sprite.getTextureRect(), sf::IntRect(43, 18, -32, 32));
}

// The player stands on row 5 over rows 2 to 4, columns 4 to 6; enemies in row 3 overlap it.
TileMap contactRoom(const char* enemyRow) {
    TileMap map = roomWithFloor(6, 16, 5);
    map[3] = enemyRow;
    return map;
}

TEST(EnemyContact, KillsUnlessShieldedAndTheShieldEndsFirst) {
    auto level = runningLevel(contactRoom("....4..........."), standingOn(4, 5));
    Player& player = level->player;
    LevelDriver driver(*level, frame60);
    player.shieldTime = 0.02f;  // more than one frame, less than two
    driver.frame(0);
    EXPECT_FALSE(player.dead);
    driver.frame(0);
    EXPECT_TRUE(player.dead);
}

TEST(EnemyContact, EachTouchingEnemyPlaysTheHitAndTheDeathIsOne) {
    const struct {
        const char* row;
        int plays;
    } cases[] = {{"....4...........", 1}, {"....44..........", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        auto level = runningLevel(contactRoom(c.row), standingOn(4, 5));
        PlayCounter hits(level->player.hitSound);
        LevelDriver driver(*level, frame60);
        hits.arm();
        driver.frame(0);
        EXPECT_TRUE(level->player.dead);
        EXPECT_EQ(hits.plays(), c.plays);
        for (const Enemy& enemy : level->enemies) EXPECT_GT(enemy.body.left, enemy.column * cell);
    }
}

TEST(EnemyContact, TouchingEdgesDoNotKill) {
    auto level = runningLevel(contactRoom("................"), standingOn(4, 5));
    level->enemies.push_back(Enemy(3, 1, level.get()));
    Enemy& enemy = level->enemies[0];
    enemy.speed = 0;
    enemy.body.left = level->player.body.left - 64;  // its right edge on the player's left edge
    LevelDriver driver(*level, frame60);
    driver.frame(0);
    EXPECT_FALSE(level->player.dead);
}

TEST(EnemyWalk, RespawnAndResetLeaveEnemiesWhereTheyAre) {
    auto level = runningLevel(markerRow("..4..5.........."), {200, 0});
    LevelDriver driver(*level, frame60);
    driver.play({{45, 0}});
    const Enemy before = level->enemies[0];
    ASSERT_LT(before.speed, 0);
    level->respawn();
    level->reset();
    EXPECT_EQ(level->enemies[0].body, before.body);
    EXPECT_EQ(level->enemies[0].speed, before.speed);
    EXPECT_EQ(level->enemies[0].animClock, before.animClock);
}

}  // namespace
