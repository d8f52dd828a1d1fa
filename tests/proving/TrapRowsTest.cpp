// Every trap and deadly cell of the legend, whatever its row says: the cells the game kills in are
// the cells the proving code sees as dangerous, with the row's danger kind, and the route grid
// calls the trap timed exactly when those cells come and go. A new row is checked as it is added.
#include "LevelFixtures.h"
#include "level/TileLegend.h"
#include "proving/HumanModel.h"
#include "proving/RouteGrid.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

namespace {

using namespace leveltest;

using Cells = std::set<std::pair<int, int>>;  // row, column

constexpr int rows = 10, columns = 30;
constexpr int trapRow = 1, trapColumn = 5;
constexpr int framesWatched = 400;  // more than two cycles of the slowest clock

// A hall with a ceiling, the cell under test hanging from it, and the player at the far end.
std::unique_ptr<Level> hallWith(char cell) {
    TileMap map = roomWithFloor(rows, columns, rows - 1);
    map[0] = std::string(columns, 'a');
    map[trapRow][trapColumn] = cell;
    return runningLevel(map, standingOn(columns - 4, rows - 1));
}

// The cells in which a touch kills now, told by the player's own collision with a small body.
Cells deadlyNow(Level& level) {
    Player& p = level.player;
    const sf::FloatRect body = p.body;
    const float velocity = p.velocityY;
    Cells deadly;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            if (isSolid(cellAt(level.map, level.mapWidth, r, c))) continue;
            p.body = sf::FloatRect(static_cast<float>(c) * cell + 20, static_cast<float>(r) * cell + 20, 8, 8);
            p.velocityY = 0;
            p.dead = false;
            p.collide(0);
            if (p.dead) deadly.insert({r, c});
        }
    p.body = body, p.velocityY = velocity, p.dead = false;
    return deadly;
}

TEST(TrapRows, TheGameAndTheProvingCodeSeeTheSameDeadlyCells) {
    int checked = 0;
    for (const CellKind& trap : cellKinds) {
        if (!trap.inMaps || (!trap.kills() && !trap.hasFootprint())) continue;
        SCOPED_TRACE(trap.name);
        ++checked;
        auto level = hallWith(trap.cell);
        Cells ever, always;
        for (int frame = 0; frame < framesWatched; ++frame) {
            level->simulateFrame(frame60);
            ASSERT_FALSE(level->player.dead) << "the player, far away, died in frame " << frame;
            const Cells now = deadlyNow(*level);
            if (frame == 0) always = now;
            Cells still;
            for (const auto& at : always)
                if (now.count(at)) still.insert(at);
            always = still;
            ever.insert(now.begin(), now.end());
        }
        EXPECT_FALSE(ever.empty()) << "nothing ever kills";

        auto fresh = hallWith(trap.cell);
        HumanModel model(*fresh, frame60);
        const HumanReport report = model.play(Script{{0, 1}});
        Cells seen;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const std::uint8_t bits = report.danger[static_cast<std::size_t>(r * columns + c)];
                if (bits & ~HumanModel::Danger::Guard) seen.insert({r, c});
                EXPECT_TRUE(bits == 0 || bits == trap.danger) << "at " << r << "," << c;
            }
        EXPECT_EQ(seen, ever);
        EXPECT_EQ(RouteGrid::hazardOf(trap.cell) != 0, always != ever) << "timed, or deadly all the time";
    }
    EXPECT_GE(checked, 5);
}

}  // namespace
