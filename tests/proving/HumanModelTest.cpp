// The human model: how many frames a person has to hit at a crossing, measured on small rooms
// with the level's own frames.
#include "LevelFixtures.h"
#include "proving/HumanModel.h"

#include <gtest/gtest.h>

using namespace leveltest;

namespace {

constexpr Actions right = 1u << Action::Right, jump = 1u << Action::Jump;

// A room with a floor on row 9, walls at both ends and, from column 14, a stretch of deadly
// ground as wide as asked; a low ceiling, when asked, keeps any jump under row 6.
TileMap room(int gap, bool lowCeiling) {
    TileMap map = roomWithFloor(11, 44, 9);
    for (std::string& row : map) row.front() = row.back() = 'a';
    for (int c = 14; c < 14 + gap; ++c) map[9][static_cast<std::size_t>(c)] = 'n';
    if (lowCeiling) map[5] = std::string(44, 'a');
    return map;
}

// Runs right from column 2, jumping after so many frames, then on to the far floor.
Script runAndJump(int runUp) {
    Script script;
    appendFrames(script, right, runUp);
    appendFrames(script, right | jump, 6);
    appendFrames(script, right, 60);
    return script;
}

bool survives(const TileMap& map, const Script& script) {
    auto level = runningLevel(map, standingOn(2, 9));
    LevelDriver(*level, frame60).simulate(script);
    return !level->player.dead && level->player.body.left > (14 + 8) * cell;
}

// The run-ups, in frames, after which the jump clears the gap: as many as a person may choose from.
std::vector<int> clearingRunUps(const TileMap& map) {
    std::vector<int> clearing;
    for (int runUp = 1; runUp < 80; ++runUp)
        if (survives(map, runAndJump(runUp))) clearing.push_back(runUp);
    return clearing;
}

class HumanModelGap : public ::testing::TestWithParam<int> {};

// A run over deadly ground: the timing of the start does not matter, where the jump leaves does.
// The model's take-off window is the number of run-ups that clear the gap, found here by trying
// each one from the start, and each cell of gap takes four frames off it.
TEST_P(HumanModelGap, TakeOffWindowIsTheNumberOfRunUpsThatClearTheGap) {
    const int cells = GetParam();
    const TileMap map = room(cells, false);
    const std::vector<int> clearing = clearingRunUps(map);
    ASSERT_GE(clearing.size(), 2u);
    ASSERT_EQ(clearing.back() - clearing.front() + 1, static_cast<int>(clearing.size()));
    EXPECT_EQ(static_cast<int>(clearing.size()), 24 - 4 * cells);
    auto level = runningLevel(map, standingOn(2, 9));
    HumanModel model(*level, frame60);
    const HumanReport report = model.play(runAndJump(clearing[clearing.size() / 2]));
    ASSERT_EQ(report.crossings.size(), 1u);
    const Crossing& crossing = report.crossings[0];
    EXPECT_EQ(crossing.startWindow, Crossing::unlimited);
    EXPECT_NEAR(crossing.window(), static_cast<int>(clearing.size()), 1);
    EXPECT_EQ(crossing.dangers, "deadly ground");
    EXPECT_EQ(crossing.takeOffCell.y, 8);
    EXPECT_LE(crossing.takeOffCell.x, 14);
    EXPECT_GE(crossing.to.x, 14 + cells);
}

INSTANTIATE_TEST_SUITE_P(Widths, HumanModelGap, ::testing::Values(1, 3, 5),
                         [](const auto& test) { return std::to_string(test.param) + "Cells"; });

// A fire on the floor under a ceiling too low to jump it: the crossing is a matter of when. The
// flame burns two ninths of its 108-frame cycle, and the body takes about eight frames to pass.
TEST(HumanModel, MeasuresTheStartWindowOfAWalkThroughAFire) {
    TileMap map = room(0, true);
    map[8][14] = '2';
    auto level = runningLevel(map, standingOn(2, 9));
    level->fireClock = 6;  // the flame has just gone out as the player sets off
    Script route;
    appendFrames(route, right, 90);
    HumanModel model(*level, frame60);
    const HumanReport report = model.play(route);
    ASSERT_EQ(report.crossings.size(), 1u);
    const Crossing& crossing = report.crossings[0];
    EXPECT_EQ(crossing.dangers, "fire");
    EXPECT_EQ(crossing.takeOffWindow, Crossing::unlimited);
    EXPECT_GE(crossing.startWindow, 70);
    EXPECT_LE(crossing.startWindow, 84);
    EXPECT_LE(crossing.from.x, 13);
    EXPECT_GE(crossing.to.x, 15);
}

// Deadly ground four rows under the floor the player jumps along: out of reach behind the rock,
// so the jump asks nothing; with a pit opened down to it beside the take-off, the same jump over
// the pit is a crossing of it.
struct BuriedCase {
    const char* name;
    bool pitOpen;
    std::size_t crossings;
};

class HumanModelBuried : public ::testing::TestWithParam<BuriedCase> {};

TEST_P(HumanModelBuried, DangerUnderAFloorIsOutOfReach) {
    TileMap map = room(0, false);
    map.resize(14, std::string(44, 'a'));
    map[12] = "a" + std::string(42, 'n') + "a";
    if (GetParam().pitOpen)
        for (std::size_t r = 9; r < 12; ++r) map[r][14] = map[r][15] = ' ';
    const std::vector<int> clearing = clearingRunUps(map);
    ASSERT_FALSE(clearing.empty());
    auto level = runningLevel(map, standingOn(2, 9));
    HumanModel model(*level, frame60);
    const HumanReport report = model.play(runAndJump(clearing[clearing.size() / 2]));
    ASSERT_EQ(report.crossings.size(), GetParam().crossings);
    if (GetParam().crossings) {
        EXPECT_EQ(report.crossings[0].dangers, "deadly ground");
    }
}

INSTANTIATE_TEST_SUITE_P(Floors, HumanModelBuried,
                         ::testing::Values(BuriedCase{"UnderSolidRock", false, 0},
                                           BuriedCase{"UnderAnOpenPit", true, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
