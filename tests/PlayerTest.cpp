// The player's body against the map (landing, ceilings, walls), the jump, what each cell does on
// contact, the postures with their frames, and the footsteps.
#include "LevelFixtures.h"
#include "proving/LevelDriver.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace leveltest;

namespace {

// One bit per action, so a script entry combines held actions with | and 0 means that nothing is
// held.
constexpr Actions jump = 1u << Action::Jump, left = 1u << Action::Left, right = 1u << Action::Right,
                  crouch = 1u << Action::Crouch;

// --- landing, ceilings and walls

TEST(PlayerBody, BottomOnACellBoundaryTouchesNothingBelowAndHalfAPixelLowerSnapsBack) {
    // Row 137 is the floor: its top is y = 6576.
    auto level = runningLevel(roomWithFloor(139, 6, 137), {16, 16});
    Player& player = level->player;
    // The body is 144 high, so both cases should end with its top at 6576 - 144 = 6432. At 6576.0
    // it only touches row 137 and keeps its speed; at 6576.5 it reaches half a pixel into the row,
    // is lifted back and counts as landed.
    const struct {
        float bottom;
        float topAfter;
        bool onGround;
    } cases[] = {{6576.0f, 6432.0f, false}, {6576.5f, 6432.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bottom);
        player.body.top = c.bottom - player.body.height;
        // Positive is downward. A speed other than 0 also shows whether the collision cleared it.
        player.velocityY = 0.1f;
        player.onGround = false;
        // The argument picks the axis: 1 settles vertical movement, 0 horizontal movement.
        player.collide(1);
        EXPECT_EQ(player.body.top, c.topAfter);
        EXPECT_EQ(player.onGround, c.onGround);
        EXPECT_EQ(player.velocityY, c.onGround ? 0.0f : 0.1f);
    }
}

TEST(PlayerBody, JumpingIntoACeilingStopsOnItsLowerEdgeThenFalls) {
    TileMap map = roomWithFloor(8, 8, 7);
    map[1] = "aaaaaaaa";
    auto level = runningLevel(map, {16, 16});
    Player& player = level->player;
    // Row 1 ends at y = 96 and the top starts at 106. At 60 fps a speed of -0.324 carries the body
    // roughly 13 px in one update, enough to cross the 10 px gap and enter the ceiling.
    player.body.top = 2 * cell + 10;  // 10 px under the ceiling's lower edge
    player.velocityY = -0.324f;
    player.update(ticks60);
    EXPECT_EQ(player.body.top, 2 * cell);
    EXPECT_EQ(player.velocityY, 0.0f);
    // The ceiling left the speed at 0, so only gravity acts from here and the body must sink below
    // the edge.
    player.update(ticks60);
    EXPECT_GT(player.body.top, 2 * cell);
}

TEST(PlayerBody, WalkingIntoAWallStopsAtItsEdgeWhateverItsHeight) {
    // A wall on the right stops the body's right edge, hence the wall's left edge minus the width:
    // 6 * 48 - 100.8 = 187.2. A wall on the left stops the left edge itself at the end of column
    // 1, 2 * 48 = 96.
    const struct {
        const char* name;
        int wallColumn;
        int wallRows;
        Script script;
        float left;
        int roofFrom = -1;  // a roof on the wall's top from this column: a tunnel as high as the wall
        bool crouched = false;
    } cases[] = {
        {"one cell, on the right", 6, 1, {{30, right}}, 6 * cell - 100.8f},
        {"two cells, on the right", 6, 2, {{30, right}}, 6 * cell - 100.8f},
        {"one cell, on the left", 1, 1, {{30, left}}, 2 * cell},
        {"two cells, on the left", 1, 2, {{30, left}}, 2 * cell},
        // 96 pixels high: Crouch let go under the roof keeps the crouch to the tunnel's end.
        {"end of a low tunnel, Crouch let go inside",
         9,
         2,
         {{20, crouch | right}, {20, right}},
         9 * cell - 100.8f,
         6,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TileMap map = roomWithFloor(6, 10, 5);
        // Walls are built upwards from row 4, the one resting on the floor: two rows fill 4 and 3.
        for (int k = 1; k <= c.wallRows; ++k)
            map[static_cast<std::size_t>(5 - k)][static_cast<std::size_t>(c.wallColumn)] = 'a';
        // The roof goes in the row just above the wall. With two wall rows that is row 2, over
        // columns 6 to 9, leaving rows 3 and 4 open: 96 px, enough for the crouched 93.6 but not
        // for the standing 144.
        if (c.roofFrom >= 0)
            for (int column = c.roofFrom; column <= c.wallColumn; ++column)
                map[static_cast<std::size_t>(4 - c.wallRows)][static_cast<std::size_t>(column)] = 'a';
        auto level = runningLevel(map, standingOn(3, 5));
        LevelDriver driver(*level, frame60);
        driver.play(c.script);
        EXPECT_FLOAT_EQ(level->player.body.left, c.left);
        // The feet must still be on the floor in either posture, so a change of height has to move
        // the top and not the bottom.
        EXPECT_EQ(level->player.body.top + level->player.body.height, 5 * cell);
        EXPECT_EQ(level->player.crouching, c.crouched);
    }

    // Already in a wall two cells thick, the body is set again by each solid cell it covers and the
    // last one in row-major order decides: pushed left it comes out past the right column, pushed
    // right it stops short of that column, still inside the left one.
    TileMap thick = roomWithFloor(6, 10, 5);
    thick[4].replace(3, 2, "aa");
    auto level = runningLevel(thick, standingOn(3, 5));  // over columns 3 to 5
    // Pushed left, column 3 sets the left edge to 192 and column 4 then sets it to 240. Pushed
    // right, column 3 gives 43.2 and column 4 then gives 91.2, which leaves the right edge at 192,
    // the end of column 3.
    const struct {
        const char* name;
        float velocityX, left;
    } pushes[] = {{"pushed left", -0.1f, 5 * cell}, {"pushed right", 0.1f, 4 * cell - 100.8f}};
    for (const auto& push : pushes) {
        SCOPED_TRACE(push.name);
        // The first push moves the body, so each one starts again from the same overlap, 144 to
        // 244.8.
        level->player.body.left = 3 * cell;
        level->player.velocityX = push.velocityX;
        level->player.collide(0);
        EXPECT_FLOAT_EQ(level->player.body.left, push.left);
    }
}

// --- the jump

TEST(PlayerJump, IsRefusedUnderASolidCellOverTheBody) {
    // The body covers columns 2 to 4 (96 to 196.8) and rows 2 to 4; row 1 is the one above it.
    const struct {
        const char* name;
        // A row of -1 places no cell. The right edge at 196.8 reaches only 4.8 px into column 4,
        // yet a solid cell there is enough to refuse the jump, while column 5 is not covered at
        // all.
        int row, column;
        bool jumps;
    } cases[] = {
        {"open sky", -1, 0, true},
        {"over the left column", 1, 2, false},
        {"over the right column", 1, 4, false},
        {"just right of the body", 1, 5, true},
        {"two rows up", 0, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TileMap map = roomWithFloor(6, 8, 5);
        if (c.row >= 0) map[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)] = 'a';
        auto level = runningLevel(map, standingOn(2, 5));
        LevelDriver driver(*level, frame60);
        driver.play({{1, 0}, {1, jump}});  // the first frame lands, the second begins on the ground
        // A jump under a ceiling is stopped at once, but its animation has started.
        EXPECT_EQ(level->player.jumpAnimating, c.jumps);
    }
}

// A jump is decided from the onGround left by the previous frame, before the current frame's
// collision can set it. The frames below step through that one by one.
TEST(PlayerJump, NeedsAFrameThatBeginsOnTheGround) {
    auto level = runningLevel(roomWithFloor(8, 8, 7), standingOn(2, 7));
    Player& player = level->player;
    LevelDriver driver(*level, frame60);
    driver.frame(jump);  // begins in the air: construction leaves onGround false
    EXPECT_EQ(player.velocityY, 0.0f);
    EXPECT_TRUE(player.onGround);
    // After a landing the body rests exactly on the cell boundary, which does not count as
    // contact, so this frame clears the flag and the next one lands again.
    driver.frame(0);  // standing: the landing flag alternates
    EXPECT_FALSE(player.onGround);
    // This frame begins with the flag cleared: the jump is refused, but the landing sets the flag
    // for the frame after it.
    driver.frame(jump);
    EXPECT_EQ(player.velocityY, 0.0f);
    driver.frame(jump);  // held on: jumps at the next frame that begins on the ground
    EXPECT_LT(player.velocityY, 0.0f);
}

TEST(PlayerJump, ImpulseIsSmallerFromACrouch) {
    auto level = runningLevel(roomWithFloor(8, 8, 7), standingOn(2, 7));
    Player& player = level->player;
    // The scripted keys are looked up through the control settings, so the test follows whichever
    // key is bound to the action.
    test::ScriptedInput keys;
    keys.keys = {controlSettings.controls[Action::Jump][Slot::Primary]};
    player.onGround = true;
    // Calling readInput without update leaves the bare impulse in velocityY, with no gravity or
    // collision applied, so it can be compared exactly.
    player.readInput();
    EXPECT_EQ(player.velocityY, -0.324f);
    EXPECT_TRUE(player.jumpStarted);

    keys.keys.insert(controlSettings.controls[Action::Crouch][Slot::Primary]);
    // No collision runs between the two calls, so the ground has to be granted again by hand.
    player.onGround = true;
    player.crouching = true;
    player.readInput();
    // The new impulse replaces the -0.324 left by the first jump; it is not added to it.
    EXPECT_EQ(player.velocityY, -0.24f);
    EXPECT_FLOAT_EQ(player.body.height, 93.6f);
}

// Rise from the ground to the highest top at 60 fps: hold jump (with crouch when asked) until the
// jump is taken, then release it and watch until the player lands again.
float apexAt60(bool crouched, bool boosted) {
    auto level = runningLevel(roomWithFloor(14, 8, 13), standingOn(2, 13));
    Player& player = level->player;
    LevelDriver driver(*level, frame60);
    const Actions low = crouched ? crouch : 0;
    float ground = 0;
    // The first frame begins in the air, so the jump is held until velocityY turns negative. The
    // limit of 200 frames ends the loop if no jump is ever taken.
    for (int i = 0; i < 200 && player.velocityY >= 0; ++i) {
        // Read before each frame, because the frame that takes the jump already moves the body.
        // The value kept is the top just before take-off.
        ground = player.body.top;
        // Set again on every pass, so the boost is still running on whichever frame takes the
        // jump.
        if (boosted) player.jumpBoostTime = 10;
        driver.frame(low | jump);
    }
    float highest = player.body.top;
    // onGround together with a speed of 0 marks the landing; the limit again keeps the loop
    // finite.
    for (int i = 0; i < 200 && !(player.onGround && player.velocityY == 0); ++i) {
        // Crouch stays held through the flight so that the tops compared belong to the same body
        // height.
        driver.frame(low);
        highest = std::min(highest, player.body.top);
    }
    // y grows downward, so the highest point is the smallest top and the rise comes out positive.
    return ground - highest;
}

TEST(PlayerJump, ApexAt60FramesPerSecond) {
    // In 48 px cells the rises clear 4, 2, 5 and 2 whole cells. The rise goes roughly with the
    // square of the impulse: (0.24 / 0.324)² is about 0.55, and 0.55 * 197 gives about 108 against
    // the 105 expected.
    const struct {
        const char* name;
        bool crouched, boosted;
        float rise;
    } cases[] = {
        {"standing", false, false, 197},
        {"crouched", true, false, 105},
        {"jump power-up", false, true, 249},
        {"crouched with the power-up", true, true, 134},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(apexAt60(c.crouched, c.boosted), c.rise, 2.0f);
    }
}

// --- what each cell does on contact

TEST(PlayerContact, EachCellActsByItsRule) {
    // The first columns set the state before the contact and the rest describe it afterwards. A
    // blank in cellAfter means that the cell was used up; any other value means that it stays on
    // the map and can act again.
    const struct {
        const char* name;
        char cell;
        int lives, keys;
        // The whole part of fireClock is the fire's frame. It kills in frames 4 and 5, so from 4.0
        // up to but not including 6.0: 3.9 and 6.0 are both harmless.
        float shieldTime, fireClock;
        char cellAfter;
        bool dead;
        // Contact with a deadly cell only sets dead. The lives stay at 5, so collide itself does
        // not take one away.
        int keysAfter, diamondsAfter, livesAfter;
        bool completed;
        const char* sounds;
    } cases[] = {
        // name                    cell lives keys shield fire  after  dead   keys dmd lives done  sounds
        {"key", '+', 5, 0, 0, 0, ' ', false, 1, 0, 5, false, "key"},
        {"diamond", 'p', 5, 0, 0, 0, ' ', false, 0, 1, 5, false, "diamond"},
        {"extra life at 5 lives", 'o', 5, 0, 0, 0, 'o', false, 0, 0, 5, false, ""},
        {"extra life at 4 lives", 'o', 4, 0, 0, 0, ' ', false, 0, 0, 5, false, "life"},
        {"door with 2 of 3 keys", 'z', 5, 2, 0, 0, 'z', false, 2, 0, 5, false, ""},
        {"door with 3 keys", 'z', 5, 3, 0, 0, 'z', false, 3, 0, 5, true, "door"},
        {"deadly ground", 'n', 5, 0, 0, 0, 'n', true, 0, 0, 5, false, "hit"},
        {"saw", 't', 5, 0, 0, 0, 't', true, 0, 0, 5, false, "hit"},
        {"hazard", '0', 5, 0, 0, 0, '0', true, 0, 0, 5, false, "hit"},
        {"ceiling trap", '3', 5, 0, 0, 0, '3', true, 0, 0, 5, false, "hit"},
        {"deadly ground, shielded", 'n', 5, 0, 1, 0, 'n', false, 0, 0, 5, false, ""},
        {"saw, shielded", 't', 5, 0, 1, 0, 't', false, 0, 0, 5, false, ""},
        {"hazard, shielded", '0', 5, 0, 1, 0, '0', false, 0, 0, 5, false, ""},
        {"ceiling trap, shielded", '3', 5, 0, 1, 0, '3', false, 0, 0, 5, false, ""},
        {"fire, frame 0", '2', 5, 0, 0, 0.5f, '2', false, 0, 0, 5, false, ""},
        {"fire, frame 3", '2', 5, 0, 0, 3.9f, '2', false, 0, 0, 5, false, ""},
        {"fire, frame 4", '2', 5, 0, 0, 4.0f, '2', true, 0, 0, 5, false, "hit"},
        {"fire, frame 5", '2', 5, 0, 0, 5.9f, '2', true, 0, 0, 5, false, "hit"},
        {"fire, frame 6", '2', 5, 0, 0, 6.0f, '2', false, 0, 0, 5, false, ""},
        {"fire, frame 8", '2', 5, 0, 0, 8.5f, '2', false, 0, 0, 5, false, ""},
        {"fire, frame 4, shielded", '2', 5, 0, 1, 4.5f, '2', false, 0, 0, 5, false, ""},
        {"shield", '7', 5, 0, 0, 0, ' ', false, 0, 0, 5, false, "boost shield"},
        {"speed", '8', 5, 0, 0, 0, ' ', false, 0, 0, 5, false, "boost"},
        {"jump power", '9', 5, 0, 0, 0, ' ', false, 0, 0, 5, false, "boost"},
        {"checkpoint", 's', 5, 0, 0, 0, 's', false, 0, 0, 5, false, ""},
        {"enemy start", '4', 5, 0, 0, 0, '4', false, 0, 0, 5, false, ""},
        {"turn marker", '5', 5, 0, 0, 0, '5', false, 0, 0, 5, false, ""},
        {"decoration", 'M', 5, 0, 0, 0, 'M', false, 0, 0, 5, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TileMap map = roomWithFloor(6, 8, 5);
        // Row 1, column 2 is the middle of the nine cells the body covers, so the contact does not
        // hang on an edge.
        map[1][2] = c.cell;
        auto level = runningLevel(map, {16, 0});  // body over rows 0 to 2, columns 1 to 3
        Player& player = level->player;
        // Attached before the contact, so that the sounds collide starts can be read afterwards.
        PlayerSounds sounds(player);
        player.lives = c.lives;
        player.keys = c.keys;
        player.shieldTime = c.shieldTime;
        level->fireClock = c.fireClock;
        // Calling collide directly advances no clock, so the shield time and the fire's frame are
        // exactly those of the table.
        player.collide(0);
        EXPECT_EQ(level->map[1][2], c.cellAfter);
        EXPECT_EQ(player.dead, c.dead);
        EXPECT_EQ(player.keys, c.keysAfter);
        EXPECT_EQ(player.diamonds, c.diamondsAfter);
        EXPECT_EQ(player.lives, c.livesAfter);
        EXPECT_EQ(level->completed, c.completed);
        EXPECT_EQ(sounds.playing(), c.sounds);
    }
}

TEST(PlayerContact, PowerUpsSetTheirTimers) {
    TileMap map = roomWithFloor(6, 8, 5);
    // The three power-ups lie side by side in the columns the body covers, so a single pass has to
    // take them all.
    map[0].replace(1, 3, "789");
    auto level = runningLevel(map, {16, 0});
    level->player.collide(0);
    // The timers count in seconds. No update has run since they were set, so they can be compared
    // exactly.
    EXPECT_EQ(level->player.shieldTime, 3.0f);
    EXPECT_EQ(level->player.speedBoostTime, 10.0f);
    EXPECT_EQ(level->player.jumpBoostTime, 10.0f);
}

TEST(PlayerContact, ExtraLifeLeftAtFiveLivesIsTakenLaterWithFour) {
    TileMap map = roomWithFloor(6, 8, 5);
    map[1][2] = 'o';
    auto level = runningLevel(map, {16, 0});
    level->player.collide(0);
    EXPECT_EQ(level->map[1][2], 'o');
    // Same body, same cell: only the life count changes between the two passes, so it alone
    // decides whether the cell is taken.
    level->player.lives = 4;
    level->player.collide(0);
    EXPECT_EQ(level->map[1][2], ' ');
    EXPECT_EQ(level->player.lives, 5);
}

TEST(PlayerContact, DoorStarsAreTheShareOfDiamondsInThirdsAtLeastOne) {
    // The share is multiplied by three and cut down to a whole number: 58 of 116 is 1.5 thirds and
    // gives 1, 78 of 116 is about 2.02 and gives 2. None collected still gives 1, and a level
    // without diamonds gives the full 3.
    const struct {
        int total, collected, stars;
    } cases[] = {{116, 0, 1}, {116, 58, 1}, {116, 78, 2}, {116, 116, 3}, {0, 0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.collected) + " of " + std::to_string(c.total));
        TileMap map = roomWithFloor(6, 8, 5);
        map[1][2] = 'z';
        auto level = runningLevel(map, {16, 0});
        // The map holds no diamonds, so the total is set by hand after construction.
        level->totalDiamonds = c.total;
        level->player.diamonds = c.collected;
        // The door completes the level only with three keys.
        level->player.keys = 3;
        // The door is tried on the vertical pass here and on the horizontal one in the table
        // above, so cells act on both.
        level->player.collide(1);
        EXPECT_TRUE(level->completed);
        EXPECT_EQ(level->stars, c.stars);
    }
}

TEST(PlayerContact, CheckpointMovesTheRespawnRectangleToItsCell) {
    for (const bool crouched : {false, true}) {
        SCOPED_TRACE(crouched ? "crouched" : "standing");
        TileMap map = roomWithFloor(6, 8, 5);
        map[1][2] = 's';
        auto level = runningLevel(map, {16, 0});
        if (crouched) level->player.body.height = 93.6f;
        level->player.collide(0);
        // The rectangle comes from the checkpoint's cell, not from the body: left 2 * 48 = 96, top
        // 48 - 30 = 18. Its height is the standing 144 even when the body touching the cell is
        // 93.6 high.
        EXPECT_EQ(level->player.respawnRect, sf::FloatRect(2 * cell, 1 * cell - 30, 100.8f, 144));
        EXPECT_EQ(level->map[1][2], 's');
    }
}

// --- postures and animation frames

using PostureSprite = sf::Sprite Player::*;
const PostureSprite postures[] = {&Player::idleSprite, &Player::runSprite,    &Player::jumpSprite,
                                  &Player::fallSprite, &Player::crouchSprite, &Player::crouchWalkSprite};

TEST(PlayerPosture, ChosenByPriorityWithItsFrameRectangle) {
    // A marker that equals none of the expected rectangles: a sprite that still has it after the
    // update was not the one chosen.
    const sf::IntRect unset(0, 0, 1, 1);
    // Frames are 120 px apart starting at x = 41, so clock 2.2 shows frame 2 at 41 + 2 * 120 =
    // 281. Facing left starts at the frame's other edge with a negative width, 281 + 30 = 311 and
    // -30, which mirrors it. The still crouch does not follow this: it stays at 42 with the same
    // clock.
    const struct {
        const char* name;
        // facingRight decides only while velocityX is 0. When the body moves, the sign of the
        // speed wins, as the run rows with the opposite flag show.
        bool crouching, jumpAnimating, airborne, facingRight;
        float velocityX, animClock;  // the update adds 0.2 to the clock
        PostureSprite shown;
        sf::IntRect rect;
        // A clock that runs past the end restarts at exactly 0 and drops the excess: 9.9 + 0.2 =
        // 10.1 becomes 0, not 0.1. The jump is the exception, keeping 3.1 and showing frame 3 at x
        // = 401.
        float animClockAfter;
    } cases[] = {
        {"idle, facing right", false, false, false, true, 0, 2, &Player::idleSprite, {281, 40, 30, 41}, 2.2f},
        {"idle, facing left", false, false, false, false, 0, 2, &Player::idleSprite, {311, 40, -30, 41}, 2.2f},
        {"run right", false, false, false, false, 0.1f, 2, &Player::runSprite, {281, 40, 30, 41}, 2.2f},
        {"run left", false, false, false, true, -0.1f, 2, &Player::runSprite, {311, 40, -30, 41}, 2.2f},
        {"run, last frame", false, false, false, true, 0.1f, 9.5f, &Player::runSprite, {1121, 40, 30, 41}, 9.7f},
        {"idle wraps at 10", false, false, false, true, 0, 9.9f, &Player::idleSprite, {41, 40, 30, 41}, 0},
        {"crouch, facing right", true, false, false, true, 0, 2, &Player::crouchSprite, {42, 52, 30, 30}, 2.2f},
        {"crouch, facing left", true, false, false, false, 0, 2, &Player::crouchSprite, {72, 52, -30, 30}, 2.2f},
        {"crouch-walk right is 40 wide",
         true,
         false,
         false,
         true,
         0.1f,
         2,
         &Player::crouchWalkSprite,
         {281, 52, 40, 30},
         2.2f},
        {"crouch-walk left is 30 wide",
         true,
         false,
         false,
         true,
         -0.1f,
         2,
         &Player::crouchWalkSprite,
         {311, 52, -30, 30},
         2.2f},
        {"crouch-walk wraps at 8", true, false, false, true, 0.1f, 8, &Player::crouchWalkSprite, {41, 52, 40, 30}, 0},
        {"crouch-walk beats the jump",
         true,
         true,
         true,
         true,
         0.1f,
         2,
         &Player::crouchWalkSprite,
         {281, 52, 40, 30},
         2.2f},
        {"jump", false, true, false, true, 0.1f, 2, &Player::jumpSprite, {281, 40, 30, 41}, 2.2f},
        {"jump beats the fall", false, true, true, false, 0, 2, &Player::jumpSprite, {311, 40, -30, 41}, 2.2f},
        {"jump holds its last frame", false, true, false, true, 0, 2.9f, &Player::jumpSprite, {401, 40, 30, 41}, 3.1f},
        {"fall", false, false, true, true, 0.1f, 2, &Player::fallSprite, {281, 40, 30, 41}, 2.2f},
        {"fall after run frame 7 starts at 0",
         false,
         false,
         true,
         true,
         0.1f,
         7,
         &Player::fallSprite,
         {41, 40, 30, 41},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto level = runningLevel(roomWithFloor(8, 8, 7), {16, 0});
        Player& player = level->player;
        player.crouching = c.crouching;
        // No key is read here, so the height that goes with crouching has to be set along with the
        // flag.
        if (c.crouching) player.body.height = 93.6f;
        // On the floor the update lands again and leaves velocityY at 0; in the air it falls.
        player.body.top = 7 * cell - player.body.height - (c.airborne ? 2 * cell : 0);
        player.velocityY = c.airborne ? 0.1f : 0;
        player.jumpAnimating = c.jumpAnimating;
        player.facingRight = c.facingRight;
        player.velocityX = c.velocityX;
        player.animClock = c.animClock;
        for (PostureSprite sprite : postures) (player.*sprite).setTextureRect(unset);
        player.update(40);
        // All six sprites are checked, so a second posture updated in the same frame would fail
        // the case too.
        for (PostureSprite sprite : postures)
            EXPECT_EQ((player.*sprite).getTextureRect(), sprite == c.shown ? c.rect : unset);
        EXPECT_FLOAT_EQ(player.animClock, c.animClockAfter);
        if (c.shown == &Player::jumpSprite) {
            // The jump animation ends once the clock reaches 3: at 2.2 it is still running, at 3.1
            // it is over and a later update can choose another posture.
            EXPECT_EQ(player.jumpAnimating, c.animClockAfter < 3);
        }
    }
}

TEST(PlayerPosture, LeftAndRightTogetherStandStillFacingAsBefore) {
    auto level = runningLevel(roomWithFloor(8, 8, 7), standingOn(3, 7));
    Player& player = level->player;
    LevelDriver driver(*level, frame60);
    // Running left first makes the remembered direction differ from facing right, and the position
    // is taken only after five frames with both keys held.
    driver.play({{5, left}, {5, left | right}});
    EXPECT_FALSE(player.facingRight);
    const float standing = player.body.left;
    driver.play({{5, left | right}});
    EXPECT_EQ(player.body.left, standing);
    // The negative width is the mirrored frame, so the idle sprite still faces left.
    EXPECT_EQ(player.idleSprite.getTextureRect().width, -30);
}

TEST(PlayerPosture, PostureSpritesAndShieldStandOnTheBody) {
    auto level = runningLevel(roomWithFloor(8, 8, 7), standingOn(3, 7));
    Player& player = level->player;
    player.shieldTime = 1;
    player.update(40);
    // Sprites are placed in window coordinates: the body's position in the map minus the camera's.
    const sf::Vector2f at(player.body.left - level->cameraX, player.body.top - level->cameraY);
    // Every posture is moved, including the five that are not shown, so a change of posture needs
    // no catching up.
    for (PostureSprite sprite : postures) EXPECT_EQ((player.*sprite).getPosition(), at);
    EXPECT_EQ(player.shieldSprite.getPosition(), at);
    // One tick is 400 microseconds, so 40 ticks take 0.016 s off the shield.
    EXPECT_FLOAT_EQ(player.shieldTime, 1 - 40 * 400 / 1e6f);
}

// --- footsteps

// Frames (counted from 1) in which the step sound started, over a script at 20 ms frames (t = 50).
std::vector<int> stepFrames(const char* script) {
    auto level = runningLevel(roomWithFloor(8, 60, 7), standingOn(2, 7));
    PlayerSounds sounds(level->player);
    // 20000 microseconds divided by 400 make the 50 ticks named above.
    LevelDriver driver(*level, 20000);
    std::vector<int> frames;
    // Each line of the script text is a frame count followed by the actions held, with - for none.
    driver.play(*parseScript(script), [&] {
        if (level->player.stepSound.getStatus() == sf::SoundSource::Playing) frames.push_back(driver.framesPlayed);
        // Silencing after each frame means that a sound found playing was started in that very
        // frame; otherwise one long step would be counted again and again.
        sounds.stopAll();
    });
    return frames;
}

TEST(PlayerFootsteps, PlayAtTheirPosturesIntervals) {
    // The step clock gains 2.5 a frame and restarts when a step plays.
    const struct {
        const char* name;
        const char* script;
        // The clock also runs while standing: 30 frames bring it to 75, so the first running
        // frame, 31, plays at once. The jump plays at 32 because frame 30 leaves the landing flag
        // cleared, so frame 31 only lands.
        std::vector<int> frames;
    } cases[] = {
        {"running: past 50", "63 right", {21, 42, 63}}, {"crouch-walking: past 60", "75 crouch right", {25, 50, 75}},
        {"standing still: none", "60 -", {}},           {"first running frame after a rest", "30 -\n3 right", {31}},
        {"jump start: past 40", "30 -\n2 jump", {32}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stepFrames(c.script), c.frames);
    }
}

}  // namespace
