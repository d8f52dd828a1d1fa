// The level checker: level snapshots, the route search on small maps and the item report. The
// committed replays are played in MapDrawingTest, on both painters at once.
#include "LevelFixtures.h"
#include "level/BuiltinLevels.h"
#include "proving/LevelCheck.h"
#include "proving/LevelSnapshot.h"
#include "proving/RouteGrid.h"
#include "proving/RouteSearch.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace leveltest;

namespace {

constexpr Actions right = 1u << Action::Right, jump = 1u << Action::Jump;
constexpr RouteLimits smallSearch{20000};

// A room with a floor on row 9 and walls at both ends; the player starts at column 2.
TileMap walledRoom(int columns) {
    TileMap map = roomWithFloor(11, columns, 9);
    for (std::string& row : map) row.front() = row.back() = 'a';
    return map;
}

std::unique_ptr<Level> oneKeyLevel(const TileMap& map) {
    auto level = runningLevel(map, standingOn(2, 9));
    level->requiredKeys = 1;
    return level;
}

int framesOf(const Script& script) {
    int frames = 0;
    for (const ScriptRun& run : script) frames += run.frames;
    return frames;
}

void play(Level& level, const Script& script, float frameTime) { LevelDriver(level, frameTime).simulate(script); }

TEST(LevelSnapshot, RestoringReplaysTheSameFramesExactly) {
    // A diamond to take, a saw writing its hazard, an enemy walking between markers.
    TileMap map = walledRoom(30);
    map[8][8] = 'p';
    map[2][20] = 't';
    map[4][12] = '5', map[4][16] = '4', map[4][26] = '5';
    auto level = runningLevel(map, standingOn(2, 9));
    const Script moves = *parseScript("20 right\n6 right jump\n30 right\n");
    play(*level, *parseScript("5 right\n"), frame60);
    const LevelSnapshot before = LevelSnapshot::take(*level);
    play(*level, moves, frame60);
    const LevelSnapshot first = LevelSnapshot::take(*level);
    ASSERT_EQ(level->player.diamonds, 1);
    ASSERT_EQ(level->map[3][20], '0');
    before.restore(*level);
    EXPECT_EQ(LevelSnapshot::take(*level), before);
    EXPECT_EQ(level->map[8][8], 'p');
    play(*level, moves, frame60);
    EXPECT_EQ(LevelSnapshot::take(*level), first);
}

TEST(LevelCheckRoute, ADoorBehindAWallCannotBeReached) {
    TileMap map = walledRoom(24);
    map[8][6] = '+';
    for (int r = 0; r < 9; ++r) map[static_cast<std::size_t>(r)][12] = 'a';
    map[8][18] = 'z';
    auto level = oneKeyLevel(map);
    LevelCheck checker(*level, frame60);
    EXPECT_FALSE(checker.findRoute(smallSearch).found);
}

TEST(LevelCheckRoute, TimesTheWalkThroughAFireTrapToTheKeyAndTheDoor) {
    // A ceiling low enough that no jump clears the fire: the only way is through it, unlit.
    TileMap map = walledRoom(24);
    map[5] = std::string(24, 'a');
    map[8][9] = '2';
    map[8][14] = '+';
    map[8][20] = 'z';
    for (const float frameTime : {frame60, 33333.0f}) {
        SCOPED_TRACE(frameTime);
        auto level = oneKeyLevel(map);
        level->fireClock = 3.5f;  // the fire is about to burn as the player sets off
        LevelCheck checker(*level, frameTime);
        const RouteResult route = checker.findRoute(smallSearch);
        ASSERT_TRUE(route.found);
        const RouteDemands demands = checker.measure(route.script);
        EXPECT_EQ(demands.crossingsOf(Cell::FireTrap), 1);
        EXPECT_EQ(demands.frames, framesOf(route.script));
        auto fresh = oneKeyLevel(map);
        fresh->fireClock = 3.5f;
        EXPECT_TRUE(completesLevel(*fresh, route.script, frameTime));
    }
}

TEST(LevelCheckItems, ReportsTheCellOfADiamondOutOfReachAndFindsTheOthers) {
    TileMap map = walledRoom(30);
    map[8][6] = '+';
    map[8][10] = 'p';  // on the way to the door
    map[8][13] = 'z';
    map[6].replace(18, 4, "aaaa"), map[5][19] = 'p';  // past the door, on a ledge a jump up
    map[0][4] = 'p';                                  // higher than any jump from anywhere
    auto level = oneKeyLevel(map);
    LevelCheck checker(*level, frame60);
    const RouteResult route = checker.findRoute(smallSearch);
    ASSERT_TRUE(route.found);
    const std::vector<ItemReach> items = checker.checkItems(route.script, RouteLimits{6000});
    ASSERT_EQ(items.size(), 3u);
    for (const ItemReach& item : items) {
        SCOPED_TRACE(std::to_string(item.cell.row) + "," + std::to_string(item.cell.column));
        const bool high = item.cell.row == 0;
        EXPECT_EQ(item.kind, 'p');
        EXPECT_EQ(item.reached, !high);
        EXPECT_EQ(item.doorAfter, !high);
    }
}

TEST(RouteSearchGoal, ADiamondOverASawIsReachedOnlyOnceTheJumpComesDownClearOfTheSaw) {
    // The diamond is touched in the middle of a jump over the saw: a goal of touching it alone is
    // met in the air, where the jump may still end on the saw; a detour to an item must come down
    // on a floor alive, so that the way on starts from somewhere a person could stand.
    TileMap map = walledRoom(30);
    map[8][12] = 't', map[7][12] = 'p';
    for (const bool endOnFloor : {false, true}) {
        SCOPED_TRACE(endOnFloor);
        auto level = oneKeyLevel(map);
        const RouteGrid grid(level->pristineMap, level->mapWidth);
        RouteSearch search(*level, grid, frame60);
        RouteGoal goal{{{7, 12}}, false};
        goal.endOnFloor = endOnFloor;
        const RouteResult leg = search.find(LevelSnapshot::take(*level), goal, smallSearch);
        ASSERT_TRUE(leg.found);
        leg.end.restore(*level);
        EXPECT_FALSE(level->player.dead);
        EXPECT_EQ(standsOnFloor(*level), endOnFloor);
    }
}

TEST(RouteSearchMoves, APersonsJumpIsPressedOnTheFloorAndEveryLandingStandsFirst) {
    // Two saws on the way to the key: held down, the jump key hops again as the player lands, at
    // 30 fps within the landing's own frame, so the player never stands between the saws. A
    // person's jumps are pressed on the floor and let go in the air.
    TileMap map = walledRoom(32);
    map[8][10] = 't', map[8][17] = 't';
    map[8][24] = '+';
    map[8][29] = 'z';
    auto level = oneKeyLevel(map);
    LevelCheck checker(*level, frameTime30);
    RouteLimits limits = smallSearch;
    limits.personMoves = limits.personJumps = true;
    const RouteResult route = checker.findRoute(limits);
    ASSERT_TRUE(route.found);
    auto played = oneKeyLevel(map);
    LevelDriver driver(*played, frameTime30);
    int takeOffs = 0;
    for (const ScriptRun& run : route.script)
        for (int i = 0; i < run.frames; ++i) {
            const bool stood = standsOnFloor(*played);
            driver.held = run.held;
            played->simulateFrame(frameTime30);
            ASSERT_FALSE(played->player.dead);
            if (!(run.held & jump)) continue;
            EXPECT_TRUE(stood) << "jump held in the air";
            takeOffs += !standsOnFloor(*played);
        }
    EXPECT_GE(takeOffs, 2);
    EXPECT_TRUE(played->completed);
}

TEST(LevelCheckReplay, ReadsWhatItWrites) {
    const Replay replay{33333, *parseScript("12 right\n3 right jump\n40 -\n")};
    const std::string text = writeReplay(replay, "a test route");
    EXPECT_EQ(text.rfind("# a test route\n# frame time 33333 us, 55 frames", 0), 0u) << text;
    const std::optional<Replay> read = parseReplay(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->frameTime, 33333.0f);
    EXPECT_EQ(writeScript(read->script), writeScript(replay.script));
}

}  // namespace
