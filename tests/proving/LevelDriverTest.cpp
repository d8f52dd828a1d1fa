// The level driver: its script text, the keys it answers, and a scripted run through a level.
#include "LevelFixtures.h"
#include "level/BuiltinLevels.h"
#include "proving/LevelCheck.h"
#include "proving/LevelDriver.h"
#include "proving/LevelSnapshot.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace leveltest;

namespace {

// One bit per action, so a held set is an OR of these and 0 means nothing is held.
constexpr Actions jump = 1u << Action::Jump, left = 1u << Action::Left, right = 1u << Action::Right,
                  crouch = 1u << Action::Crouch;

bool sameScript(const Script& a, const Script& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].frames != b[i].frames || a[i].held != b[i].held) return false;
    return true;
}

// Naming an action twice sets the same bit again, so `jump jump` equals plain jump. Blank and
// comment lines add no run, and the last line needs no newline.
TEST(LevelDriverScript, ReadsRunsOfHeldActions) {
    const std::optional<Script> script =
        parseScript("30 right jump\n12 -\n\n# a comment\n  5 crouch left \n1 jump jump");
    ASSERT_TRUE(script);
    EXPECT_TRUE(sameScript(*script, {{30, right | jump}, {12, 0}, {5, crouch | left}, {1, jump}}));
    EXPECT_TRUE(parseScript("")->empty());
}

// Each bad line follows a valid `4 -`, so it must fail the whole text instead of yielding the run
// before it.
TEST(LevelDriverScript, RejectsAnyOtherLine) {
    for (const char* text :
         {"right 30", "0 -", "-3 left", "12", "12 fly", "12 - jump", "3.5 left", "7 Right", "2x right"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseScript(std::string("4 -\n") + text));
    }
}

TEST(LevelDriverScript, WritesWhatItReads) {
    Script script;
    // Equal neighbours merge: 3 frames of right and 1 more become `4 right`, while the closing run
    // of 0 frames leaves no line.
    appendFrames(script, right, 3);
    appendFrames(script, right);
    appendFrames(script, 0, 2);
    appendFrames(script, jump | left | right | crouch);
    appendFrames(script, 0, 0);
    const std::string text = writeScript(script);
    EXPECT_EQ(text, "4 right\n2 -\n1 jump left right crouch\n");
    EXPECT_TRUE(sameScript(*parseScript(text), script));
}

TEST(LevelDriverInput, HeldActionsPressTheirPrimaryKeysAsBound) {
    // The settings are global, so they are put back at the end; EXPECT lets the test run on to
    // that point after a failed check.
    const ControlSettings saved = controlSettings;
    controlSettings.controls[Action::Right][Slot::Primary] = 15;  // rebound to P
    auto level = runningLevel(roomWithFloor(4, 4, 3), {0, 0});
    {
        LevelDriver driver(*level, frame60);
        driver.held = right | crouch;
        EXPECT_TRUE(input::keyDown(15));
        EXPECT_TRUE(input::keyDown(controlSettings.controls[Action::Crouch][Slot::Primary]));
        EXPECT_FALSE(input::keyDown(controlSettings.controls[Action::Right][Slot::Secondary]));
        // This tells the rebinding apart only while the default key differs from 15.
        EXPECT_FALSE(input::keyDown(controlSettings.defaultControls[Action::Right][Slot::Primary]));
        EXPECT_FALSE(input::keyDown(controlSettings.controls[Action::Jump][Slot::Primary]));
        EXPECT_FALSE(input::leftButtonDown());
    }
    controlSettings = saved;
}

TEST(LevelDriverRun, WalksRightJumpsOntoAStepAndTakesTheDiamond) {
    // A step one cell high from column 8 to 20, a diamond on it, a wall at its far end.
    TileMap map = roomWithFloor(8, 24, 7);
    // Columns 8 to 21 of row 6: the last of the 14 cells lies under the wall.
    map[6].replace(8, 14, std::string(14, 'a'));
    for (std::size_t r = 2; r <= 5; ++r) map[r][21] = 'a';
    map[5][16] = 'p';
    auto level = runningLevel(map, standingOn(2, 7));
    LevelDriver driver(*level, frame60);
    // 20 + 2 + 80 frames make the 102 counted below.
    driver.play(*parseScript("20 right\n2 right jump\n80 right\n"));
    const Player& player = level->player;
    EXPECT_EQ(driver.framesPlayed, 102);
    // The wall's face is at 21 cells; the walk ends with the body's left edge 100.8 short of it.
    EXPECT_FLOAT_EQ(player.body.left, 21 * cell - 100.8f);
    EXPECT_EQ(player.body.top + player.body.height, 6 * cell);
    EXPECT_EQ(player.diamonds, 1);
    EXPECT_EQ(level->map[5][16], ' ');
    EXPECT_FALSE(player.dead);
}

// The route search plays frames through Level::simulateFrame and trusts that the game, through
// Level::update, would play them alike: the same state after every frame, at every frame time,
// split into several world steps or not, over level 2's traps and guards.
TEST(LevelDriverRun, SimulatedFramesAndUpdatesKeepTheSameState) {
    const std::optional<Replay> replay =
        parseReplay(test::readFile(std::string(QUENMOOR_SOURCE_DIR) + "/data/replays/level2.txt"));
    ASSERT_TRUE(replay && !replay->script.empty());
    test::TempDir dir;
    window.setView(sf::View(sf::FloatRect(-1e6f, -1e6f, 1, 1)));  // no pixels for frames nobody looks at
    for (const float frameTime : {16667.f, 33333.f, 8000.f, 50001.f, 100000.f}) {
        SCOPED_TRACE(frameTime);
        const BuiltinLevel& source = builtinLevel(1);
        auto updated = runningLevel(source.map, source.start, 1);
        auto simulated = runningLevel(source.map, source.start, 1);
        LevelDriver driver(*updated, frameTime);  // its keys are read by both
        int frame = 0;
        for (const ScriptRun& run : replay->script)
            for (int k = 0; k < run.frames && frame < 900; ++k, ++frame) {
                driver.frame(run.held);
                simulated->simulateFrame(frameTime);
                ASSERT_EQ(LevelSnapshot::take(*updated), LevelSnapshot::take(*simulated)) << "frame " << frame;
                ASSERT_EQ(updated->map, simulated->map) << "frame " << frame;
            }
        EXPECT_EQ(frame, 900);
    }
    window.setView(window.getDefaultView());
}

}  // namespace
