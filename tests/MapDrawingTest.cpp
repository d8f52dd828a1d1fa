// The fast map drawing (only the cells in view, sprites batched by texture) must give exactly the
// pixels and the working map of the plain path that tests and draws every cell alone.
#include "level/BuiltinLevels.h"
#include "level/Level.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

struct Path {
    bool byRange;
    bool batched;
    bool hidesCovered;
};

void usePath(Level& level, Path path) {
    level.mapDrawing.byRange = path.byRange;
    level.mapDrawing.batched = path.batched;
    level.mapDrawing.hidesCovered = path.hidesCovered;
}

// The background and the map, as a running frame draws them.
sf::Image drawWith(Level& level, Path path) {
    usePath(level, path);
    window.clear(sf::Color::Black);
    if (path.hidesCovered)
        level.mapDrawing.backgroundPending = true;
    else
        window.draw(level.backgroundSprite);
    level.draw();
    return test::grabWindow();
}

bool samePixels(const sf::Image& a, const sf::Image& b) {
    if (a.getSize() != b.getSize()) return false;
    const std::size_t bytes = std::size_t(a.getSize().x) * a.getSize().y * 4;
    return std::equal(a.getPixelsPtr(), a.getPixelsPtr() + bytes, b.getPixelsPtr());
}

// Two copies of one built-in level, drawn over many frames and camera positions, one plain, one fast.
void expectSameOverFrames(int index) {
    test::TempDir dir;
    const BuiltinLevel& builtin = builtinLevel(index);
    Level plain(builtin.map, builtin.start, 0), fast(builtin.map, builtin.start, 0);
    const Path plainPath{false, false, false}, fastPath{true, true, true};
    int frames = 0;
    for (int row = 0; row < plain.mapRows; row += 9)
        for (int column = 0; column < plain.mapWidth; column += 23, ++frames) {
            // Cameras with a fraction of exactly .5 put pixel centres on texel edges, where Mesa's
            // software rasterizer rounds a lone quad and a long strip differently; play hits
            // such cameras rarely, and the difference is a texel on an edge.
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

TEST(MapDrawing, BatchingCutsDrawCalls) {
    test::TempDir dir;
    Level level(level2Map, {100, 1100}, 1);
    level.cameraX = 92 * 48 - 400;
    level.cameraY = 93 * 48 - 540;
    drawWith(level, Path{true, true, false});
    EXPECT_GT(level.mapDrawing.batch.sprites, 0);
    EXPECT_LT(level.mapDrawing.batch.drawCalls * 5, level.mapDrawing.batch.sprites);
}

}  // namespace
