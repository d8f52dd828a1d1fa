// A level's construction, its frame in each state, restart against respawn, long frames, and
// the best rating read from its progress file.
#include "LevelFixtures.h"
#include "proving/LevelDriver.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace leveltest;

namespace {

// Each action is one bit, so held keys are combined with |, as in right | jump.
constexpr Actions right = 1u << Action::Right, jump = 1u << Action::Jump;

// --- construction

TEST(LevelConstruction, StartRectangleAndCamera) {
    // The start point is given in units of three world pixels: (100, 1100) becomes (300, 3300).
    Level level(level2Map, {100, 1100}, 1);
    EXPECT_EQ(level.startRect, sf::FloatRect(300, 3300, 100.8f, 144));
    EXPECT_EQ(level.player.body, level.startRect);
    // Until a checkpoint is touched the respawn place is the start itself.
    EXPECT_EQ(level.player.respawnRect, level.startRect);
    // Half the desktop, then 150 higher: 1920 x 1080 under the test server.
    EXPECT_EQ(level.cameraX, 300 - 960);
    EXPECT_EQ(level.cameraY, 3300 - 540 - 150);
    EXPECT_EQ(level.levelIndex, 1);
    EXPECT_EQ(level.stars, 0);
    EXPECT_FALSE(level.completed);
}

TEST(LevelConstruction, ScanWalksTheWidthOfRowOneCountingDiamondsAndEnemies) {
    const TileMap map = {
        "p4",          // row 0 is shorter than row 1: its missing cells are empty
        "..4.p.p4pp",  // ten columns; cells past them in longer rows take part in nothing
        "p...4.....p4p",
        "aaaaaaaaaa",
    };
    Level level(map, {0, 0}, 0);
    // Row 1 has ten characters and sets the width for the whole map, although row 2 has thirteen.
    EXPECT_EQ(level.mapWidth, 10);
    EXPECT_EQ(level.mapRows, 4);
    // One in row 0, four in row 1 and one in row 2. The two at columns 10 and 12 of row 2 are past
    // the width and not counted, nor is the enemy at column 11.
    EXPECT_EQ(level.totalDiamonds, 1 + 4 + 1);
    // An ASSERT, because the loop below indexes four enemies.
    ASSERT_EQ(level.enemies.size(), 4u);
    const int cells[][2] = {{0, 1}, {1, 2}, {1, 7}, {2, 4}};  // row-major
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(level.enemies[i].row, cells[i][0]);
        EXPECT_EQ(level.enemies[i].column, cells[i][1]);
    }
    // The scan leaves the rows as they were given, short and long alike, in both the live map and
    // the pristine copy.
    EXPECT_EQ(level.map, map);
    EXPECT_EQ(level.pristineMap, map);
}

// --- the progress file

TEST(LevelProgress, SavedRatingIsReadAndClampedWhenDamaged) {
    // Ratings are clamped to 0 to 3. A single byte 3 still reads as 3, so bytes the file lacks
    // count as zero, and a fifth byte is ignored.
    const struct {
        const char* name;
        std::string bytes;
        int bestStars;
    } cases[] = {
        {"two stars", test::int32Bytes(2), 2},         {"one byte", std::string(1, '\3'), 3},
        {"five bytes", test::int32Bytes(1) + "\7", 1}, {"huge value", test::int32Bytes(1 << 30), 3},
        {"negative value", test::int32Bytes(-2), 0},   {"empty", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        test::writeFile(dir.file("Saves/Level1.dat"), c.bytes);
        Level level(TileMap{"..", ".."}, {0, 0}, 1);
        EXPECT_EQ(level.bestStars, c.bestStars);
        // The saved rating goes into bestStars alone; the stars of the current attempt start at
        // zero.
        EXPECT_EQ(level.stars, 0);
    }
}

TEST(LevelProgress, MissingFileOrFolderLeavesNoRating) {
    for (const bool withSaves : {true, false}) {
        test::TempDir dir(withSaves);
        test::writeFile(dir.file("Saves/Level0.dat"), test::int32Bytes(3));  // another level's file
        // The level has index 1, so the three stars saved for level 0 must not show up here.
        EXPECT_EQ(Level(TileMap{"..", ".."}, {0, 0}, 1).bestStars, 0);
    }
}

// Progress on a read-only medium, or in files the player may read but not write, still shows.
TEST(LevelProgress, ReadOnlyFileIsRead) {
    test::TempDir dir;
    Level level(TileMap{"..", ".."}, {0, 0}, 2);
    test::writeFile(dir.file("Saves/Level2.dat"), test::int32Bytes(3));
    namespace fs = std::filesystem;
    fs::permissions(dir.file("Saves/Level2.dat"), fs::perms::owner_read | fs::perms::others_read);
    fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    EXPECT_EQ(test::asUnprivilegedUser([&level] {
                  level.loadProgress();
                  return level.bestStars;
              }),
              3);
}

TEST(LevelProgress, OnlyABetterRatingIsWrittenCreatingTheFolder) {
    // Starts without a Saves folder, so the first save has to create it.
    test::TempDir dir(false);
    Level level(TileMap{"..", ".."}, {0, 0}, 2);
    level.stars = 2;
    level.saveProgress();
    EXPECT_EQ(level.bestStars, 2);
    EXPECT_EQ(test::readFile(dir.file("Saves/Level2.dat")), test::int32Bytes(2));
    // A worse result than the best of 2 must change neither bestStars nor the file.
    level.stars = 1;
    level.saveProgress();
    EXPECT_EQ(level.bestStars, 2);
    EXPECT_EQ(test::readFile(dir.file("Saves/Level2.dat")), test::int32Bytes(2));
    level.stars = 3;
    level.saveProgress();
    EXPECT_EQ(test::readFile(dir.file("Saves/Level2.dat")), test::int32Bytes(3));
}

// --- the frame in each state

// A floor, a saw in view (it makes the cell below deadly whenever the map is drawn) and an enemy.
TileMap stateRoom() {
    TileMap map = roomWithFloor(8, 20, 7);
    map[1][12] = 't';
    map[5][16] = '4';
    return map;
}

// Copies of the values a running frame changes, taken so that a level can be compared with its own
// earlier state.
struct Snapshot {
    sf::FloatRect body;
    float enemyLeft;
    float clocks[7];
    char underSaw;

    // Reads enemies[0] and the cell under the saw without checking, so it fits maps built like
    // stateRoom, with an enemy and at least three rows. diamondClock comes first in the array, and
    // a test below relies on that as clocks[0].
    explicit Snapshot(const Level& level)
        : body(level.player.body),
          enemyLeft(level.enemies[0].body.left),
          clocks{level.diamondClock,     level.obeliskClock,   level.keyClock, level.fireClock,
                 level.ceilingTrapClock, level.lightningClock, level.sawClock},
          underSaw(level.map[2][12]) {}
    // Exact float comparison is right here, because a frame that advances nothing leaves the
    // values untouched instead of recomputing them.
    bool operator==(const Snapshot& o) const {
        return body == o.body && enemyLeft == o.enemyLeft && std::equal(clocks, clocks + 7, o.clocks) &&
               underSaw == o.underSaw;
    }
};

TEST(LevelStates, PausedAndStoryFramesDrawNoMapAndAdvanceNothing) {
    const struct {
        const char* name;
        bool paused, storyDone;
    } cases[] = {{"paused", true, true}, {"story", false, false}, {"paused during the story", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto level = runningLevel(stateRoom(), standingOn(3, 7));
        level->ui.paused = c.paused;
        level->ui.storyDone = c.storyDone;
        level->ui.storyTime = 100;
        const Snapshot before(*level);
        LevelDriver driver(*level, frame60);
        // Keys are held during these frames, so the player would move if input were still handled.
        driver.play({{20, right | jump}});
        EXPECT_TRUE(Snapshot(*level) == before);
        // Drawing the map would have made the saw write '0' into this cell, so the blank shows
        // that no map was drawn.
        EXPECT_EQ(level->map[2][12], ' ');
    }
}

TEST(LevelStates, UnpausingContinuesWhereItStopped) {
    auto level = runningLevel(stateRoom(), standingOn(3, 7));
    LevelDriver driver(*level, frame60);
    PlayCounter shield(level->player.shieldSound);
    // Armed before the sound is started, so the expected count of one is this first start; a
    // resume that began again would make it two.
    shield.arm();
    level->player.shieldTime = 3;
    level->player.shieldSound.play();  // the hum of a shield just taken, going on from where it was armed
    driver.play({{10, right}});
    // Taken after ten running frames, so the pause is tested on a level whose clocks and positions
    // have already moved.
    const Snapshot running(*level);
    level->ui.paused = true;
    driver.play({{10, right}});
    EXPECT_TRUE(Snapshot(*level) == running);
    EXPECT_EQ(level->player.shieldSound.getStatus(), sf::SoundSource::Paused);
    level->ui.paused = false;
    driver.frame(right);
    EXPECT_GT(level->player.body.left, running.body.left);
    EXPECT_GT(level->diamondClock, running.clocks[0]);
    EXPECT_EQ(level->player.shieldSound.getStatus(), sf::SoundSource::Playing);
    EXPECT_EQ(shield.plays(), 1) << "the hum goes on where it was paused, not from its start";
    EXPECT_EQ(level->map[2][12], '0');
}

TEST(LevelStates, DeadAndCompletedFramesDrawOnlyTheMapAndAdvanceNothing) {
    for (const bool dead : {true, false}) {
        SCOPED_TRACE(dead ? "dead" : "completed");
        auto level = runningLevel(stateRoom(), standingOn(3, 7));
        LevelDriver driver(*level, frame60);
        driver.frame(0);
        level->map[2][12] = ' ';
        (dead ? level->player.dead : level->completed) = true;
        const Snapshot before(*level);
        driver.play({{5, right}});
        // The map is drawn, and drawing runs nothing: the saw writes no hazard while the world stands.
        EXPECT_TRUE(Snapshot(*level) == before);
    }
}

// --- restart against respawn

// Mid-attempt: things collected, a checkpoint touched, a hazard set, the player dead.
std::unique_ptr<Level> levelMidAttempt() {
    TileMap map = roomWithFloor(8, 20, 7);
    map[4].replace(1, 4, "p+o7");
    map[5][10] = '4';
    auto level = runningLevel(map, standingOn(3, 7));
    Player& p = level->player;
    // The height of 93.6 is less than the standing 144, so both operations must restore the size
    // as well as the place.
    p.body = sf::FloatRect(700, 100, 100.8f, 93.6f);
    // Away from the start rectangle, so that a reset and a respawn end in different places.
    p.respawnRect = sf::FloatRect(480, 18, 100.8f, 144);
    p.lives = 3;
    p.keys = 2;
    p.diamonds = 4;
    p.dead = true;
    p.velocityX = 0;
    p.velocityY = 0.7f;
    p.animClock = 5;
    p.speedBoostTime = p.jumpBoostTime = p.shieldTime = 2;
    // Changes the live map alone. pristineMap still holds "p+o7", which is what a reset brings
    // back.
    level->map[4].replace(1, 4, "  0 ");
    // The enemy, clock and flag values from here on are distinctive, so the test can tell if an
    // operation overwrites them.
    level->enemies[0].body.left = 333;
    level->enemies[0].speed = -0.05f;
    level->sawClock = 7;
    level->completed = true;
    level->stars = 2;
    return level;
}

TEST(LevelStates, ResetAndRespawnAsTheirTableSays) {
    // Reset returns to the start with five lives, no keys or diamonds and the original map, but
    // leaves dead set. Respawn returns to the checkpoint, takes one life (3 to 2), keeps what was
    // collected and the changed map, and clears dead.
    const struct {
        const char* name;
        void (Level::*operation)();
        sf::FloatRect body, respawnRect;
        int lives, keys, diamonds;
        bool dead;
        const char* row4;
    } cases[] = {
        {"reset", &Level::reset, {144, 192, 100.8f, 144}, {144, 192, 100.8f, 144}, 5, 0, 0, true, " p+o7"},
        {"respawn", &Level::respawn, {480, 18, 100.8f, 144}, {480, 18, 100.8f, 144}, 2, 2, 4, false, "   0 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto level = levelMidAttempt();
        (level.get()->*c.operation)();
        const Player& p = level->player;
        EXPECT_EQ(p.body, c.body);
        EXPECT_EQ(p.respawnRect, c.respawnRect);
        EXPECT_EQ(p.lives, c.lives);
        EXPECT_EQ(p.keys, c.keys);
        EXPECT_EQ(p.diamonds, c.diamonds);
        EXPECT_EQ(p.dead, c.dead);
        // Both operations put the two speeds back to 0.1, not to zero.
        EXPECT_EQ(p.velocityX, 0.1f);
        EXPECT_EQ(p.velocityY, 0.1f);
        EXPECT_EQ(p.animClock, 0);
        EXPECT_EQ(p.speedBoostTime + p.jumpBoostTime + p.shieldTime, 0);
        EXPECT_EQ(level->map[4].substr(0, 5), c.row4);
        // Neither touches the enemies, the clocks or the level's own flags.
        EXPECT_EQ(level->enemies[0].body.left, 333);
        EXPECT_EQ(level->enemies[0].speed, -0.05f);
        EXPECT_EQ(level->sawClock, 7);
        EXPECT_TRUE(level->completed);
        EXPECT_EQ(level->stars, 2);
    }
}

TEST(LevelStates, ResetStopsTheShieldHumAndRespawnLeavesIt) {
    for (const bool reset : {true, false}) {
        auto level = levelMidAttempt();
        PlayCounter hum(level->player.shieldSound);
        level->player.shieldSound.play();
        reset ? level->reset() : level->respawn();
        // Respawn sets shieldTime to zero, as the table test shows, but doesn't touch the sound
        // itself.
        EXPECT_EQ(level->player.shieldSound.getStatus(), reset ? sf::SoundSource::Stopped : sf::SoundSource::Playing);
    }
}

TEST(LevelStates, OutOfLivesGivesFiveBackOnlyAtZero) {
    const struct {
        int lives;
        bool out;
        int after;
    } cases[] = {{1, false, 1}, {0, true, 5}};
    for (const auto& c : cases) {
        Level level(TileMap{"..", ".."}, {0, 0}, 0);
        level.player.lives = c.lives;
        // The question also changes the player: at zero lives it answers true and refills them to
        // five, so the lives are checked after the call.
        EXPECT_EQ(level.outOfLives(), c.out);
        EXPECT_EQ(level.player.lives, c.after);
    }
}

// --- long frames

// A fall onto a floor one cell thick, then a walk into a wall one cell wide, with an enemy
// walking between two markers high above.
TEST(LevelLongFrames, NeverCarryTheBodyThroughAFloorOrAWallNorAnEnemyPastItsMarker) {
    TileMap map(14, std::string(40, ' '));
    // The markers are at columns 3 and 13 with the enemy at column 8 between them, so it should
    // keep to columns 4 to 12.
    map[0] = "...5....4....5..........................";
    map[12].replace(0, 30, std::string(30, 'a'));
    map[11][24] = 'a';
    // Frame times are in microseconds, from a sixtieth of a second up to half a second.
    for (const float frameTime : {16667.f, 50000.f, 200000.f, 500000.f}) {
        SCOPED_TRACE(frameTime);
        auto level = runningLevel(map, {48, 48});  // world (144, 144): four cells above the floor
        LevelDriver driver(*level, frameTime);
        const Player& player = level->player;
        const Enemy& enemy = level->enemies[0];
        // A frame is cut into steps of at most 50 time units, and at speed 0.05 that is 2.5
        // pixels. An enemy may overshoot a marker by that much before it turns.
        const float step = 0.05f * 50;  // the longest step an enemy makes
        // About four seconds of play whatever the frame time, 239 frames at 16667 and 8 at 500000.
        // The bounds are checked after each frame, so passing through and coming back is noticed
        // too.
        driver.play({{static_cast<int>(4e6f / frameTime), right}}, [&] {
            EXPECT_LE(player.body.top + player.body.height, 12 * cell);
            EXPECT_LE(player.body.left + player.body.width, 24 * cell + 0.01f);
            EXPECT_GE(enemy.body.left, 4 * cell - step - 0.01f);
            EXPECT_LE(enemy.body.left + enemy.body.width, 13 * cell + step + 0.01f);
        });
        // At the end the player has landed and is pressed against the wall: the left edge is the
        // wall's 1152 less the body width of 100.8.
        EXPECT_FLOAT_EQ(player.body.left, 24 * cell - 100.8f);
        EXPECT_EQ(player.body.top, 12 * cell - 144);
    }
}

TEST(LevelLongFrames, At60FramesPerSecondAFallFollowsTheFormulasFrameByFrame) {
    // The room is 40 rows high, so thirty frames of falling end well above the floor.
    auto level = runningLevel(roomWithFloor(40, 4, 39), {0, 0});
    LevelDriver driver(*level, frame60);
    // Microseconds over 400 give the game's time unit, about 41.7 for a sixtieth of a second.
    const float t = frame60 / 400;
    float velocityY = 0.1f, top = 0;
    for (int frame = 0; frame < 30; ++frame) {
        top = top + 144 - 144;  // the input step stands the body up, keeping its bottom edge
        // The product is taken in double and then rounded to float, because the checks below are
        // exact. In the first frame the speed goes from 0.1 to about 0.1208, and the body then
        // falls about 10 pixels.
        velocityY = static_cast<float>(velocityY + static_cast<double>(t) * 0.0005);
        top += velocityY * t * 2;
        driver.frame(0);
        // An ASSERT, since each frame builds on the one before and a first difference would repeat
        // in all that follow.
        ASSERT_EQ(level->player.body.top, top) << "frame " << frame;
        ASSERT_EQ(level->player.velocityY, velocityY);
    }
}

TEST(LevelLongFrames, AFrameLongerThanHalfASecondIsBounded) {
    auto level = runningLevel(roomWithFloor(8, 4, 7), standingOn(0, 7));
    LevelDriver driver(*level, 2e6f);  // a two-second stall plays as half a second
    driver.frame(0);
    // Half a second is 500000 / 400 = 1250 units, which gives 3.75 here and 2.5 for the fire
    // clock. Without the bound, two seconds would be 5000 units.
    EXPECT_NEAR(level->diamondClock, 1250 * 0.003, 1e-3);
    EXPECT_NEAR(level->fireClock, 1250 * 0.002, 1e-3);
}

TEST(LevelLongFrames, ADeathEarlyInALongFrameStopsTheWorldThere) {
    TileMap map = roomWithFloor(8, 30, 7);
    map[6][8] = 'n';
    map[5][20] = '4';
    auto level = runningLevel(map, standingOn(2, 7));
    Player& player = level->player;
    LevelDriver driver(*level, frame60);
    driver.play({{10, right}});  // the right edge stops 50 px short of the pit
    // Checks the setup: if the player were already at the pit, the long frame would not show a
    // death part of the way through.
    ASSERT_LT(player.body.left + player.body.width, 8 * cell - 40);
    const float enemyBefore = level->enemies[0].body.left;
    const float fireBefore = level->fireClock;
    // A rectangle used as a mark: a sprite that is posed gets another one, so an unchanged value
    // means it was left alone.
    const sf::IntRect unset(0, 0, 1, 1);
    player.idleSprite.setTextureRect(unset);
    player.runSprite.setTextureRect(unset);
    // The frame is 1250 units, cut into 25 steps of 50. With 50 pixels to go, three steps cover 45
    // and the fourth reaches the pit.
    driver.frameTime = 500000;  // 25 steps of 15 px: the fourth reaches the pit
    driver.frame(right);
    EXPECT_TRUE(player.dead);
    EXPECT_LT(player.body.left, 8 * cell);
    // Four steps of 2.5 pixels make 10, against 62.5 if all 25 had run. The fire clock likewise
    // gains 0.4 instead of 2.5.
    EXPECT_FLOAT_EQ(level->enemies[0].body.left - enemyBefore, 4 * 0.05f * 50);
    EXPECT_FLOAT_EQ(level->fireClock - fireBefore, 4 * 0.002f * 50);
    // The frame shows the runner as it died, not posed again standing still.
    EXPECT_NE(player.runSprite.getTextureRect(), unset);
    EXPECT_EQ(player.idleSprite.getTextureRect(), unset);
}

}  // namespace
