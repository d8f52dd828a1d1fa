// The fast map drawing (only the cells in view, sprites batched by texture, what later solid tiles
// paint over left out) must give exactly the pixels and the working map of the plain path that
// tests and draws every cell alone, over the background drawn whole.
#include "../bench/BenchScenes.h"
#include "LevelFixtures.h"
#include "level/BuiltinLevels.h"
#include "level/Level.h"
#include "level/LevelCheck.h"
#include "level/LevelDriver.h"
#include "level/TileCoverage.h"
#include "level/TileLegend.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

struct Path {
    bool byRange;
    bool batched;
    bool hidesCovered;
};
constexpr Path plainPath{false, false, false}, fastPath{true, true, true};

void usePath(Level& level, Path path) {
    level.mapDrawing.byRange = path.byRange;
    level.mapDrawing.batched = path.batched;
    level.mapDrawing.hidesCovered = path.hidesCovered;
}

// The background and the map, as a running frame draws them.
sf::Image drawWith(Level& level, Path path) {
    usePath(level, path);
    window.clear(sf::Color::Black);
    bench::drawWorld(level);
    return test::grabWindow();
}

bool samePixels(const sf::Image& a, const sf::Image& b) {
    if (a.getSize() != b.getSize()) return false;
    const std::size_t bytes = std::size_t(a.getSize().x) * a.getSize().y * 4;
    return std::equal(a.getPixelsPtr(), a.getPixelsPtr() + bytes, b.getPixelsPtr());
}

std::string differences(const sf::Image& a, const sf::Image& b) {
    int count = 0;
    unsigned left = ~0u, top = ~0u, right = 0, bottom = 0;
    for (unsigned y = 0; y < a.getSize().y; ++y)
        for (unsigned x = 0; x < a.getSize().x; ++x)
            if (a.getPixel(x, y) != b.getPixel(x, y)) {
                ++count;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
            }
    std::ostringstream out;
    out << ": " << count << " pixels differ, in x " << left << ".." << right << ", y " << top << ".." << bottom;
    return out.str();
}

// A camera whose fraction is (nearly) .5 puts pixel centres exactly on texel edges (a texel is 3
// pixels wide), where which texel a pixel shows is decided by the rasterizer's rounding: a quad
// and a part of it, or a lone quad and a long strip, may round either way, shifting texel edges
// by one pixel. Both pictures are as right; play rarely stops on such a camera.
bool onAHalf(float camera) {
    const float fraction = camera - std::floor(camera);
    return std::abs(fraction - 0.5f) < 1.0f / 64;
}

// Two copies of one built-in level, drawn over many frames and camera positions, one plain, one fast.
void expectSameOverFrames(int index) {
    test::TempDir dir;
    const BuiltinLevel& builtin = builtinLevel(index);
    Level plain(builtin.map, builtin.start, 0), fast(builtin.map, builtin.start, 0);
    int frames = 0;
    for (int row = 0; row < plain.mapRows; row += 9)
        for (int column = 0; column < plain.mapWidth; column += 23, ++frames) {
            for (Level* level : {&plain, &fast}) {
                level->cameraX = static_cast<float>(column * 48) - 960.37f;
                level->cameraY = static_cast<float>(row * 48) - 540.81f;
                // the clocks run through every trap's cycle as the camera moves
                level->lightningClock = level->ceilingTrapClock = level->sawClock = static_cast<float>(frames % 14);
                level->fireClock = static_cast<float>(frames % 9);
            }
            const bool picture = frames % 7 == 0;  // reading the window back is the slow part
            if (picture) {
                ASSERT_TRUE(samePixels(drawWith(plain, plainPath), drawWith(fast, fastPath)))
                    << "camera at row " << row << ", column " << column;
            } else {
                usePath(plain, plainPath);
                usePath(fast, fastPath);
                plain.drawMap(false);
                fast.drawMap(false);
            }
            ASSERT_EQ(plain.map, fast.map) << "camera at row " << row << ", column " << column;
        }
}

TEST(MapDrawing, FastPathMatchesThePlainOneOnLevel1) { expectSameOverFrames(0); }
TEST(MapDrawing, FastPathMatchesThePlainOneOnLevel2) { expectSameOverFrames(1); }
TEST(MapDrawing, FastPathMatchesThePlainOneOnLevel3) { expectSameOverFrames(2); }

// The busiest view of each level: the same picture from far fewer calls and pixels.
TEST(MapDrawing, BusiestViewsGiveThePlainPictureCheaply) {
    test::TempDir dir;
    for (int index = 0; index < 3; ++index) {
        auto plain = bench::busiestLevel(index), fast = bench::busiestLevel(index);
        const sf::Image plainPicture = drawWith(*plain, plainPath);
        const sf::Image fastPicture = drawWith(*fast, fastPath);
        EXPECT_TRUE(samePixels(plainPicture, fastPicture)) << "level " << index + 1;
        EXPECT_EQ(plain->map, fast->map);
        EXPECT_LT(fast->mapDrawing.drawCalls() * 10, plain->mapDrawing.drawCalls()) << "level " << index + 1;
        EXPECT_LT(bench::worldFill(*fast) * 2, bench::worldFill(*plain)) << "level " << index + 1;
    }
}

TEST(MapDrawing, BatchingCutsDrawCalls) {
    test::TempDir dir;
    Level level(level2Map, {100, 1100}, 1);
    level.cameraX = 92 * 48 - 400;
    level.cameraY = 93 * 48 - 540;
    drawWith(level, Path{true, true, false});
    EXPECT_GT(level.mapDrawing.batch.sprites, 0);
    EXPECT_LT(level.mapDrawing.batch.drawCalls * 5, level.mapDrawing.batch.sprites);
}

// Each committed route played on two copies of its level in step, one drawn plain, one fast: the
// working map and the player after every frame and the window after every 100th are the same.
class MapDrawingReplay : public ::testing::TestWithParam<int> {};

TEST_P(MapDrawingReplay, BothPathsPlayTheSameFrames) {
    const int index = GetParam();
    std::ifstream in(std::string(QUENMOOR_SOURCE_DIR) + "/data/replays/level" + std::to_string(index + 1) + ".txt");
    std::stringstream text;
    text << in.rdbuf();
    const std::optional<Replay> replay = parseReplay(text.str());
    ASSERT_TRUE(replay);
    test::TempDir dir;
    const BuiltinLevel& builtin = builtinLevel(index);
    auto plain = leveltest::runningLevel(builtin.map, builtin.start, index);
    auto fast = leveltest::runningLevel(builtin.map, builtin.start, index);
    usePath(*plain, plainPath);
    usePath(*fast, fastPath);
    LevelDriver driver(*plain, replay->frameTime);  // its keys are read by both levels
    const sf::View away(sf::FloatRect(-1e6f, -1e6f, 1, 1));  // frames not looked at cost no pixels
    int frame = 0, compared = 0;
    for (const ScriptRun& run : replay->script)
        for (int k = 0; k < run.frames; ++k, ++frame) {
            const bool picture = frame % 100 == 0;
            window.setView(picture ? window.getDefaultView() : away);
            // Between pictures the plain copy still tests every cell, but sends its sprites in
            // batches: how they are sent changes no cell, and one call per sprite is slow.
            plain->mapDrawing.batched = !picture;
            driver.frame(run.held);
            const sf::Image plainPicture = picture ? test::grabWindow() : sf::Image();
            window.clear();
            fast->update(replay->frameTime);
            if (picture && !onAHalf(fast->cameraX) && !onAHalf(fast->cameraY)) {
                ++compared;
                ASSERT_TRUE(samePixels(plainPicture, test::grabWindow()))
                    << "frame " << frame << ", camera " << fast->cameraX << ", " << fast->cameraY
                    << differences(plainPicture, test::grabWindow());
            }
            ASSERT_EQ(plain->map, fast->map) << "frame " << frame;
            ASSERT_EQ(plain->player.body, fast->player.body) << "frame " << frame;
        }
    window.setView(window.getDefaultView());
    EXPECT_TRUE(fast->completed);
    EXPECT_GT(compared * 200, frame) << compared << " pictures compared in " << frame << " frames";
}

INSTANTIATE_TEST_SUITE_P(Levels, MapDrawingReplay, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return "level" + std::to_string(info.param + 1); });

// A small tile set picture: one tile with a solid, a clear and a mixed block, one of an odd size.
TEST(TileCoverage, ReadsSolidClearAndMixedBlocks) {
    sf::Image picture;
    picture.create(2656, 752, sf::Color::Transparent);
    const TileRect& wall = *findTileRect('c');  // 32 x 32: four blocks
    for (unsigned y = 0; y < 16; ++y)
        for (unsigned x = 0; x < 16; ++x) picture.setPixel(wall.left + x, wall.top + y, sf::Color::Red);
    picture.setPixel(wall.left + 20, wall.top + 20, sf::Color(0, 0, 0, 90));  // a shadow texel
    picture.setPixel(wall.left + 3, wall.top + 30, sf::Color::Blue);          // one solid texel
    const TileCoverage coverage(picture);
    const TileCoverage::Tile& tile = coverage.tile(static_cast<int>(&wall - tileRects));
    ASSERT_TRUE(tile.splits);
    EXPECT_EQ(tile.blocksWide, 2);
    EXPECT_EQ(tile.blocksHigh, 2);
    EXPECT_EQ(tile.at(0, 0), TileCoverage::Block::Solid);
    EXPECT_EQ(tile.at(1, 0), TileCoverage::Block::Clear);
    EXPECT_EQ(tile.at(1, 1), TileCoverage::Block::Mixed);
    EXPECT_EQ(tile.at(0, 1), TileCoverage::Block::Mixed);
    // 49 x 64 does not line up with the cells: drawn whole
    EXPECT_FALSE(coverage.tile(static_cast<int>(findTileRect('B') - tileRects)).splits);
    // a picture too small to hold the tile, or a wrong entry, splits nothing
    sf::Image small;
    small.create(100, 100, sf::Color::Red);
    EXPECT_FALSE(TileCoverage(small).tile(static_cast<int>(&wall - tileRects)).splits);
    EXPECT_FALSE(coverage.tile(-1).splits);
    EXPECT_FALSE(coverage.tile(1000).splits);
}

// A room where every kind of cell meets walls: the door and its text, pick-ups and traps beside
// and under wall tiles, a large decoration over them, deadly ground; seen from several cameras.
TEST(MapDrawing, EveryKindOfCellBesideWallsLooksTheSame) {
    TileMap map = {
        "cccccccccccccccccccccccccccccccccccccccccccccc",
        "cc    c    Ecccc   c  s  c   3  c  1  cccccccc",
        "cc z  c p  c  cc + c     c      c     ccMccccc",
        "cc    cc  cc  c  ccc  o  cc  t  ccc   ccccc cc",
        "cc    cc pcc  c  7c8  9  cc     c     c  ccccc",
        "ccAn ncccccc  cc  cc  2  cc  n  c  D  cW  cccc",
        "cccccccccccccccccccccccccccccccccccccccccccccc",
    };
    test::TempDir dir;
    auto plain = leveltest::runningLevel(map, {48, 40}), fast = leveltest::runningLevel(map, {48, 40});
    const float cameras[][2] = {{-300.25f, -400.6f}, {0, 0}, {610.7f, -90.2f}, {1200.1f, 33.3f}};
    int frame = 0;
    for (const auto& camera : cameras)
        for (int step = 0; step < 4; ++step, ++frame) {
            for (Level* level : {plain.get(), fast.get()}) {
                level->cameraX = camera[0];
                level->cameraY = camera[1];
                level->lightningClock = level->ceilingTrapClock = level->sawClock = static_cast<float>(frame * 3 % 14);
                level->fireClock = static_cast<float>(frame % 9);
                level->player.keys = frame % 4;
            }
            ASSERT_TRUE(samePixels(drawWith(*plain, plainPath), drawWith(*fast, fastPath))) << "frame " << frame;
            ASSERT_EQ(plain->map, fast->map);
            EXPECT_GT(fast->mapDrawing.layer.hiddenItems, 0);
        }
}

}  // namespace
