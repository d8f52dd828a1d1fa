// What the route review tells of a level beyond its crossings, measured on a small room with the
// level's own frames: a drop whose landing is out of sight must not come down beside danger.
#include "LevelFixtures.h"
#include "proving/HumanModel.h"
#include "proving/RouteReview.h"

#include <gtest/gtest.h>

using namespace leveltest;

namespace {

constexpr Actions right = 1u << Action::Right;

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

}  // namespace
