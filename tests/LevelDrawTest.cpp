// The cells around the camera: which are visited, where each character's sprite stands, the trap
// cycles that write hazard cells, and what lands on the window.
#include "LevelFixtures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <SFML/Graphics/Texture.hpp>

using namespace leveltest;

namespace {

TileMap emptyMap(int rows, int columns) {
    return TileMap(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(columns), ' '));
}

// A level whose map holds one character at (row, column), seen with the camera at the origin.
std::unique_ptr<Level> levelWith(char cell, int row = 3, int column = 4, int rows = 12, int columns = 12) {
    TileMap map = emptyMap(rows, columns);
    map[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = cell;
    auto level = runningLevel(map, {0, 0});
    level->cameraX = level->cameraY = 0;
    return level;
}

std::string column(const Level& level, int column, int firstRow, int lastRow) {
    std::string cells;
    for (int r = firstRow; r <= lastRow; ++r)
        cells += level.map[static_cast<std::size_t>(r)][static_cast<std::size_t>(column)];
    return cells;
}

// --- which cells are visited

TEST(LevelDrawCulling, CellsExactlyOnTheMarginAreDrawnOnePixelFurtherAreNot) {
    // A saw at (5, 10), world (480, 240), makes the cell below it deadly whenever it is drawn.
    const struct {
        const char* name;
        float cameraX, cameraY;
        bool drawn;
    } cases[] = {
        {"in view", 0, 0, true},          {"sx = -600", 1080, 0, true},      {"sx = -601", 1081, 0, false},
        {"sx = W + 600", -2040, 0, true}, {"sx = W + 601", -2041, 0, false}, {"sy = -600", 0, 840, true},
        {"sy = -601", 0, 841, false},     {"sy = H + 600", 0, -1440, true},  {"sy = H + 601", 0, -1441, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto level = levelWith('t', 5, 10, 16, 24);
        level->cameraX = c.cameraX;
        level->cameraY = c.cameraY;
        level->visitTraps();
        EXPECT_EQ(level->map[6][10], c.drawn ? '0' : ' ');
    }
}

// --- where each character is drawn

TEST(LevelDrawPlacement, EachCharacterHasItsSpriteRectangleAndOffset) {
    // Cell (3, 4) at camera (-10, -20): sx = 202, sy = 164. Every clock stands at frame 2.
    const float sx = 202, sy = 164;
    const struct {
        char cell;
        sf::Sprite Scene::*sprite;
        sf::IntRect rect;
        sf::Vector2f at;
    } cases[] = {
        {'a', &Scene::tileSprite, {240, 720, 16, 16}, {sx, sy}},
        {'M', &Scene::tileSprite, {1152, 464, 144, 112}, {sx, sy}},
        {'n', &Scene::tileSprite, {2440, 365, 32, 32}, {sx, sy + 15}},
        {'s', &Scene::obeliskSprite, {460, 50, 100, 350}, {sx, 3 * 48 - 130 + 20}},
        {'1', &Scene::lightningTrapSprite, {224, 0, 38, 98}, {sx, sy}},
        {'2', &Scene::fireTrapSprite, {74, 20, 14, 44}, {sx, sy - 85}},
        {'z', &Scene::doorSprite, {0, 0, 0, 0}, {sx, sy - 80}},
        {'p', &Scene::mapDiamondSprite, {16, 0, 8, 9}, {sx, sy}},
        {'+', &Scene::mapKeySprite, {74, 0, 12, 32}, {sx, sy}},
        {'o', &Scene::mapLifeSprite, {232, 230, 13, 18}, {sx, sy}},
        {'3', &Scene::ceilingTrapSprite, {138, 0, 50, 64}, {sx, sy}},
        {'t', &Scene::sawSprite, {144, 0, 32, 36}, {sx, sy}},
        {'7', &Scene::mapShieldSprite, {0, 0, 0, 0}, {sx, sy}},
        {'8', &Scene::mapSpeedBoostSprite, {89, 64, 6, 8}, {sx, sy}},
        {'9', &Scene::mapJumpBoostSprite, {73, 64, 7, 8}, {sx, sy}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.cell));
        auto level = levelWith(c.cell);
        level->cameraX = -10;
        level->cameraY = -20;
        for (float Scene::*clock : {&Scene::diamondClock, &Scene::obeliskClock, &Scene::keyClock, &Scene::fireClock,
                                    &Scene::ceilingTrapClock, &Scene::lightningClock, &Scene::sawClock})
            level.get()->*clock = 2.5f;
        level->drawMap();
        const sf::Sprite& sprite = level.get()->*c.sprite;
        EXPECT_EQ(sprite.getPosition(), c.at);
        // Whole-texture sprites show whatever their picture is; the others show their rectangle.
        if (c.rect.width > 0) {
            EXPECT_EQ(sprite.getTextureRect(), c.rect);
        }
    }
}

TEST(LevelDrawPlacement, DoorTextCountsTheKeysOfThisAttempt) {
    auto level = levelWith('z');
    level->drawMap();
    EXPECT_EQ(level->doorText.getString().toAnsiString(), "0 / 3 keys found.");
    EXPECT_EQ(level->doorText.getPosition(), sf::Vector2f(4 * 48, 3 * 48 - 100));
    level->player.keys = 3;
    level->drawMap();
    EXPECT_EQ(level->doorText.getString().toAnsiString(), "3 / 3 keys found.");
}

TEST(LevelDrawPlacement, AClockAtOrAboveItsCycleRestartsWhenItsKindIsDrawn) {
    const struct {
        char cell;
        float Scene::*clock;
        float cycle;
    } cases[] = {
        {'p', &Scene::diamondClock, 5}, {'s', &Scene::obeliskClock, 13},     {'+', &Scene::keyClock, 12},
        {'2', &Scene::fireClock, 9},    {'3', &Scene::ceilingTrapClock, 14}, {'1', &Scene::lightningClock, 12},
        {'t', &Scene::sawClock, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.cell));
        auto level = levelWith(c.cell);
        float& clock = level.get()->*c.clock;
        clock = c.cycle - 0.01f;
        level->visitTraps();
        EXPECT_EQ(clock, c.cycle - 0.01f);
        clock = c.cycle;
        level->visitTraps();
        EXPECT_EQ(clock, 0);
        // Out of view the clock keeps counting past its cycle.
        clock = c.cycle + 3.5f;
        level->cameraX = 5000;
        level->visitTraps();
        EXPECT_EQ(clock, c.cycle + 3.5f);
    }
}

// --- trap cycles

TEST(LevelDrawTraps, LightningMakesFiveCellsDeadlyAtFrame3AndClearsThemAt10) {
    const struct {
        float clock;
        const char* below;  // rows 3 to 8 under the trap at row 2
    } cases[] = {
        {0, "pa   a"}, {2.9f, "pa   a"}, {3, "00000a"}, {3.99f, "00000a"}, {4, "pa   a"}, {10.5f, "     a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clock);
        auto level = levelWith('1', 2, 3);
        level->map[3][3] = 'p';
        level->map[4][3] = 'a';
        level->map[8][3] = 'a';
        level->lightningClock = c.clock;
        level->visitTraps();
        EXPECT_EQ(column(*level, 3, 3, 8), c.below);
    }
}

TEST(LevelDrawTraps, LightningOutOfViewKeepsItsCellsUntilDrawnAtFrame10) {
    auto level = levelWith('1', 2, 3);
    level->lightningClock = 3;
    level->visitTraps();
    ASSERT_EQ(column(*level, 3, 3, 7), "00000");
    level->cameraX = 3 * 48 + 601;  // the trap's column is culled
    level->lightningClock = 10;
    level->visitTraps();
    EXPECT_EQ(column(*level, 3, 3, 7), "00000");
    level->cameraX = 0;
    level->visitTraps();
    EXPECT_EQ(column(*level, 3, 3, 7), "     ");
}

TEST(LevelDrawTraps, CeilingTrapFillsTwoByThreeAtFrame1AndClearsFromTheBottom) {
    auto level = levelWith('3', 1, 4);
    level->map[2][5] = 'a';  // the column to its right is taken over, whatever it held
    const struct {
        float clock;
        const char* left;  // rows 2 to 4, columns 4 and 5
        const char* right;
    } steps[] = {
        {0, "   ", "a  "}, {1, "000", "000"}, {4.9f, "000", "000"}, {5, "00 ", "00 "},
        {7, "0  ", "0  "}, {8, "0  ", "0  "}, {9, "   ", "   "},    {13.9f, "   ", "   "},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.clock);
        level->ceilingTrapClock = s.clock;
        level->visitTraps();
        EXPECT_EQ(column(*level, 4, 2, 4), s.left);
        EXPECT_EQ(column(*level, 5, 2, 4), s.right);
    }
}

TEST(LevelDrawTraps, SawMakesTheCellBelowDeadlyInEveryDrawnFrame) {
    auto level = levelWith('t', 3, 4);
    level->map[4][4] = 'a';
    for (int frame = 0; frame < 3; ++frame) {
        level->visitTraps();
        EXPECT_EQ(level->map[4][4], '0');
        level->map[4][4] = ' ';
        level->sawClock += 5;
    }
}

TEST(LevelDrawTraps, WritesOutsideTheMapAreSkipped) {
    TileMap map = emptyMap(6, 12);
    map[1] = "  1      3";  // row 1 sets the width: ten columns, though the other rows run on
    for (std::size_t r = 2; r <= 4; ++r) map[r][10] = '#';
    map[4][5] = 't';
    map[5][0] = 't';
    Level level(map, {0, 0}, 0);
    ASSERT_EQ(level.mapWidth, 10);
    level.cameraX = level.cameraY = 0;
    level.lightningClock = 3;
    level.ceilingTrapClock = 1;
    level.visitTraps();
    EXPECT_EQ(column(level, 2, 2, 5), "0000");  // the fifth cell is below the last row
    EXPECT_EQ(column(level, 9, 2, 4), "000");
    EXPECT_EQ(column(level, 10, 2, 4), "###");  // past the width
    EXPECT_EQ(level.map[5][5], '0');
    ASSERT_EQ(level.map.size(), map.size());
    for (std::size_t r = 0; r < map.size(); ++r) EXPECT_EQ(level.map[r].size(), map[r].size());
}

// --- what lands on the window

sf::Color centreOf(const sf::Image& image, int row, int column) {
    return image.getPixel(static_cast<unsigned>(column * 48 + 24), static_cast<unsigned>(row * 48 + 24));
}

TEST(LevelDrawPicture, TilesLandOnTheirCellsAndLargeOnesSpillUnderLaterCells) {
    // A tile set that is blue everywhere except 'c' (green) and 'a' (red), so any stray draw shows.
    sf::Image tiles;
    tiles.create(2651, 752, sf::Color::Blue);
    for (unsigned y = 0; y < 32; ++y)
        for (unsigned x = 0; x < 32; ++x) tiles.setPixel(176 + x, 672 + y, sf::Color::Green);
    for (unsigned y = 0; y < 16; ++y)
        for (unsigned x = 0; x < 16; ++x) tiles.setPixel(240 + x, 720 + y, sf::Color::Red);
    sf::Texture texture;
    ASSERT_TRUE(texture.loadFromImage(tiles));

    TileMap map = emptyMap(8, 8);
    map[1] = " ca     ";  // 'c' is 32 x 32: it covers its cell and the three right and below
    map[2] = " a      ";
    map[4] = " 450 45 ";
    Level level(map, {0, 0}, 0);
    level.tileSprite.setTexture(texture);
    level.cameraX = level.cameraY = 0;
    window.clear(sf::Color::Black);
    level.drawMap();
    const sf::Image image = test::grabWindow();

    EXPECT_EQ(centreOf(image, 1, 1), sf::Color::Green);
    EXPECT_EQ(centreOf(image, 1, 2), sf::Color::Red);  // painted over by the later 'a'
    EXPECT_EQ(centreOf(image, 2, 1), sf::Color::Red);
    EXPECT_EQ(centreOf(image, 2, 2), sf::Color::Green);  // the spill where nothing follows
    EXPECT_EQ(image.getPixel(48, 48), sf::Color::Green);
    EXPECT_EQ(image.getPixel(47, 48), sf::Color::Black);
    EXPECT_EQ(image.getPixel(48, 47), sf::Color::Black);
    EXPECT_EQ(image.getPixel(143, 143), sf::Color::Green);
    EXPECT_EQ(image.getPixel(144, 143), sf::Color::Black);
    EXPECT_EQ(image.getPixel(143, 144), sf::Color::Black);
    for (int c = 0; c < 8; ++c) EXPECT_EQ(centreOf(image, 4, c), sf::Color::Black) << "column " << c;
}

}  // namespace
