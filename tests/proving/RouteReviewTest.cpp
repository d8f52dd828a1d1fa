// What the route review tells of a level beyond its crossings, measured on small rooms with the
// level's own frames: a drop whose landing is out of sight must not come down beside danger, a
// death costs the play from the last checkpoint, a hazard met first beside another is not met
// alone, hard passages need a rest between them, and a diamond above a one-way drop is lost.
#include "LevelFixtures.h"
#include "proving/HumanModel.h"
#include "proving/RouteReview.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace leveltest;

namespace {

constexpr Actions right = 1u << Action::Right, jump = 1u << Action::Jump;

// Plays the script from the start; true when the player is alive and past the column.
bool survivesPast(const TileMap& map, const Script& script, int column) {
    auto level = runningLevel(map, standingOn(2, 9));
    LevelDriver(*level, frame60).simulate(script);
    return !level->player.dead && level->player.body.left > static_cast<float>(column) * cell;
}

// A run to the right that jumps once after each run-up in turn; the last run-up is the one
// tried, chosen in the middle of those that get past the column.
Script runJumping(std::vector<int> runUps) {
    Script script;
    for (int runUp : runUps) {
        appendFrames(script, right, runUp);
        appendFrames(script, right | jump, 6);
    }
    appendFrames(script, right, 40);
    return script;
}

Script jumpingOver(const TileMap& map, const std::vector<int>& gapEnds) {
    std::vector<int> runUps;
    for (int end : gapEnds) {
        std::vector<int> clearing;
        for (int runUp = 1; runUp < 400; ++runUp) {
            std::vector<int> tried = runUps;
            tried.push_back(runUp);
            if (survivesPast(map, runJumping(tried), end + 1)) clearing.push_back(runUp);
        }
        if (clearing.empty()) return {};
        runUps.push_back(clearing[clearing.size() / 2]);
    }
    return runJumping(runUps);
}

// A ledge on row 9 over columns 1-14, walked off to the right onto the floor five rows lower, with
// a fire on that floor at the given column. Five rows is in sight below the feet at 1440 rows and
// out of it at 720.
TileMap ledgeOverFire(int fireColumn) {
    TileMap map = roomWithFloor(18, 44, 14);
    for (int c = 1; c <= 14; ++c) map[9][static_cast<std::size_t>(c)] = 'a';
    map[13][static_cast<std::size_t>(fireColumn)] = '2';
    return map;
}

struct LandingCase {
    const char* name;
    sf::Vector2u view;
    int fireColumn;
    std::size_t blind;
};

class RouteReviewLanding : public ::testing::TestWithParam<LandingCase> {};

TEST_P(RouteReviewLanding, ADropOutOfSightMustNotLandBesideDanger) {
    const LandingCase& c = GetParam();
    auto level = runningLevel(ledgeOverFire(c.fireColumn), standingOn(2, 9));
    level->fireClock = 6;  // out, and not burning again before the player has landed and stopped
    Script route;
    appendFrames(route, right, 54);
    appendFrames(route, 0, 20);
    HumanModel model(*level, frame60);
    const HumanReport report = model.play(route);
    ASSERT_FALSE(report.trace.empty());
    ASSERT_FALSE(level->player.dead);
    const RouteReview review(*level, report, frame60, c.view);
    EXPECT_EQ(review.flights, 1);
    ASSERT_EQ(review.blindLandings.size(), c.blind);
    if (c.blind) {
        EXPECT_EQ(review.blindLandings[0].to.y, 13);
        EXPECT_EQ(review.blindLandings[0].dangers, "fire");
    }
}

INSTANTIATE_TEST_SUITE_P(Views, RouteReviewLanding,
                         ::testing::Values(LandingCase{"FireNearOutOfSight", {1280, 720}, 20, 1},
                                           LandingCase{"FireFarOutOfSight", {1280, 720}, 30, 0},
                                           LandingCase{"FireNearInSight", {2560, 1440}, 20, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

// A walk through a fire under a low ceiling, with or without a checkpoint on the way: a death at
// the fire costs the walk from the checkpoint, not from the start.
float deathCostAtTheFire(bool checkpoint) {
    TileMap map = roomWithFloor(11, 44, 9);
    for (std::string& row : map) row.front() = row.back() = 'a';
    map[5] = std::string(44, 'a');
    map[8][30] = '2';
    if (checkpoint) map[7][20] = 's';
    auto level = runningLevel(map, standingOn(2, 9));
    level->fireClock = 0;  // out as the body passes it, a little under two seconds on
    Script route;
    appendFrames(route, right, 150);
    HumanModel model(*level, frame60);
    const HumanReport report = model.play(route);
    const RouteReview review(*level, report, frame60, {1920, 1080});
    return review.deathCosts.size() == 1 ? review.deathCosts[0].seconds : -1;
}

TEST(RouteReview, ADeathCostsThePlayFromTheLastCheckpoint) {
    const float fromStart = deathCostAtTheFire(false), fromCheckpoint = deathCostAtTheFire(true);
    ASSERT_GT(fromCheckpoint, 0);
    // The body's right edge reaches column 20 after (20 * 48 - 100.8 - 96) / 12.5 frames.
    EXPECT_NEAR(fromStart - fromCheckpoint, 61.0f / 60, 2.0f / 60);
}

// A walk through a fire under a low ceiling; with a narrow gap in the floor just past the fire,
// deadly ground at its foot, the fire is first met over a pit, not alone.
TEST(RouteReview, AFireBesideAPitIsNotMetAlone) {
    for (const bool gap : {false, true}) {
        SCOPED_TRACE(gap ? "a gap past the fire" : "plain floor");
        TileMap map = roomWithFloor(14, 44, 9);
        for (std::string& row : map) row.front() = row.back() = 'a';
        map[5] = std::string(44, 'a');
        map[8][30] = '2';
        if (gap) {
            map[9][33] = ' ';
            map[10][33] = 'n';
            map[11][33] = 'a';
        }
        auto level = runningLevel(map, standingOn(2, 9));
        level->fireClock = 0;
        Script route;
        appendFrames(route, right, 150);
        HumanModel model(*level, frame60);
        const HumanReport report = model.play(route);
        ASSERT_FALSE(level->player.dead);
        const RouteReview review(*level, report, frame60, {1920, 1080});
        const auto fire = std::find_if(review.firstMeetings.begin(), review.firstMeetings.end(),
                                       [](const FirstMeeting& m) { return m.kind == Danger::Fire; });
        ASSERT_NE(fire, review.firstMeetings.end());
        EXPECT_GT(fire->seconds, 0);
        EXPECT_EQ(fire->alone(), !gap);
        EXPECT_EQ(fire->with, gap ? unsigned{Danger::Ground} : 0u);
        EXPECT_EQ(review.kindsMetWithin(RouteReview::openingSeconds), gap ? 2 : 1);
    }
}

// Two gaps of three cells in the floor, each jump a hard passage (a three-cell gap leaves twelve
// frames to take off in): close together they come with no rest between them, which breaks the
// route's rules; with the length of a rest's run between them, they do not.
struct RestCase {
    const char* name;
    int secondGap;  // its first column
    std::size_t restless;
};

class RouteReviewRest : public ::testing::TestWithParam<RestCase> {};

TEST_P(RouteReviewRest, HardPassagesNeedARestBetweenThem) {
    const RestCase& c = GetParam();
    TileMap map = roomWithFloor(11, 110, 9);
    for (std::string& row : map) row.front() = row.back() = 'a';
    for (const int first : {14, c.secondGap})
        for (int col = first; col < first + 3; ++col) map[9][static_cast<std::size_t>(col)] = 'n';
    const Script route = jumpingOver(map, {16, c.secondGap + 2});
    ASSERT_FALSE(route.empty());
    auto level = runningLevel(map, standingOn(2, 9));
    HumanModel model(*level, frame60);
    const HumanReport report = model.play(route);
    ASSERT_EQ(report.crossings.size(), 2u);
    const RouteReview review(*level, report, frame60, {1920, 1080});
    EXPECT_EQ(review.hardPassages, 2);
    EXPECT_EQ(review.restless.size(), c.restless);
    EXPECT_EQ(review.holds(), c.restless == 0);
    if (c.restless) {
        EXPECT_EQ(review.restless[0].first, &report.crossings[0]);
        EXPECT_EQ(review.restless[0].second, &report.crossings[1]);
        EXPECT_GT(review.longestWithoutRest, 1.0f);
    }
}

// A run of 15.6 cells a second: the far gap lies more than three seconds' run past the first.
INSTANTIATE_TEST_SUITE_P(Gaps, RouteReviewRest,
                         ::testing::Values(RestCase{"Close", 30, 1}, RestCase{"ARestApart", 80, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

// A shelf on row 8 walked off to the right onto a floor six rows lower, too high to jump back
// up to; a diamond hangs over the shelf and another over the lower floor, each out of the walk's
// way but in a jump's reach. The one over the lower floor can be gone back for; the one over the
// shelf only with a step beyond the shelf's edge to climb back by.
TEST(RouteReview, ADiamondAboveAOneWayDropIsLost) {
    for (const bool step : {false, true}) {
        SCOPED_TRACE(step ? "a step back up" : "no way back up");
        TileMap map = roomWithFloor(18, 60, 14);
        for (std::string& row : map) row.front() = row.back() = 'a';
        for (int col = 1; col <= 14; ++col) map[8][static_cast<std::size_t>(col)] = 'a';
        if (step)
            for (int col = 17; col <= 20; ++col) map[11][static_cast<std::size_t>(col)] = 'a';
        map[3][6] = 'p';
        map[9][40] = 'p';
        auto level = runningLevel(map, standingOn(2, 8));
        Script route;
        appendFrames(route, right, 170);
        appendFrames(route, 0, 20);
        HumanModel model(*level, frame60);
        const HumanReport report = model.play(route);
        ASSERT_FALSE(level->player.dead);
        const RouteReview review(*level, report, frame60, {1920, 1080});
        EXPECT_EQ(review.diamonds, 2);
        ASSERT_EQ(review.missedDiamonds.size(), 2u);
        EXPECT_EQ(review.missedDiamonds[0].cell, sf::Vector2i(6, 3));
        EXPECT_EQ(review.missedDiamonds[0].reachable, step);
        EXPECT_EQ(review.missedDiamonds[1].cell, sf::Vector2i(40, 9));
        EXPECT_TRUE(review.missedDiamonds[1].reachable);
        EXPECT_EQ(review.missedReachable(), step ? 2 : 1);
    }
}

}  // namespace
