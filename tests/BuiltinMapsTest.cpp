// The three maps compiled into the game: their size, the exact number of every pick-up, trap and
// enemy cell, the patrol hall of level 2, enemy walks, the floor under the start and the door.
#include "level/TileMap.h"
#include "shell/Globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int mapWidth = 303;

struct BuiltinMap {
    const TileMap* map;
    int rows;
    float startX, startY;  // the player's start in art pixels
};

const BuiltinMap& builtin(int level) {
    static const BuiltinMap maps[] = {
        {&level1Map, 143, 100.0f, 2200.0f},
        {&level2Map, 144, 100.0f, 1100.0f},
        {&level3Map, 144, 100.0f, 180.0f},
    };
    return maps[level - 1];
}

char cell(int level, int row, int column) { return cellAt(*builtin(level).map, mapWidth, row, column); }

int countOf(int level, char wanted) {
    int count = 0;
    for (const std::string& row : *builtin(level).map)
        count += static_cast<int>(std::count(row.begin(), row.begin() + std::min<int>(mapWidth, row.size()), wanted));
    return count;
}

struct Cell {
    int row, column;
};

std::vector<Cell> cellsOf(int level, char wanted) {
    std::vector<Cell> cells;
    for (int r = 0; r < builtin(level).rows; ++r)
        for (int c = 0; c < mapWidth; ++c)
            if (cell(level, r, c) == wanted) cells.push_back({r, c});
    return cells;
}

TEST(BuiltinMaps, HaveTheirRowCountsAndRowLengths) {
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const TileMap& map = *builtin(level).map;
        ASSERT_EQ(static_cast<int>(map.size()), builtin(level).rows);
        for (std::size_t r = 0; r < map.size(); ++r) {
            const bool longRow = level == 3 && (r == 120 || r == 121);
            if (!longRow) {
                EXPECT_EQ(map[r].size(), 303u) << "row " << r;
            }
        }
    }
    // Level 3's two long rows only hold empty cells past the width every map loop uses.
    EXPECT_EQ(level3Map[120].substr(mapWidth), std::string(6, ' '));
    EXPECT_EQ(level3Map[121].substr(mapWidth), std::string(75, ' '));
}

TEST(BuiltinMaps, HoldExactlyTheirPickUpsTrapsAndEnemies) {
    struct Row {
        char cell;
        int perLevel[3];
    };
    const Row table[] = {
        {'p', {116, 82, 118}}, {'+', {3, 3, 3}},   {'z', {1, 1, 1}},    {'s', {4, 3, 5}},  {'o', {3, 4, 3}},
        {'7', {2, 1, 2}},      {'8', {2, 1, 3}},   {'9', {3, 2, 1}},    {'4', {1, 2, 3}},  {'5', {2, 2, 4}},
        {'t', {5, 2, 3}},      {'1', {1, 4, 7}},   {'2', {22, 26, 40}}, {'3', {2, 12, 11}}, {'n', {32, 150, 7}},
    };
    for (const Row& row : table)
        for (int level = 1; level <= 3; ++level)
            EXPECT_EQ(countOf(level, row.cell), row.perLevel[level - 1]) << "'" << row.cell << "' in level " << level;
}

TEST(BuiltinMaps, Level2KeepsItsPatrolHall) {
    const char* const hall[] = {
        "................................................",
        ".....................................AM.......AM",
        "...............................s..............p.",
        ".....5..........4........4..5...................",
        "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaai....h......h",
        "...................................cF...........",
        "...................................cnnnnnnnnnnnn",
        "...................................maaaaaaaaaaaa",
    };
    for (int i = 0; i < 8; ++i) {
        std::string expected = hall[i];
        std::replace(expected.begin(), expected.end(), '.', ' ');
        EXPECT_EQ(level2Map[93 + i].substr(92, 48), expected) << "row " << 93 + i;
    }
}

// An enemy walks its row until its body overlaps a marker: both markers must be in the row, and
// the floor must run under the whole walk, or the enemy wanders off through the walls.
TEST(BuiltinMaps, EveryEnemyWalksAFloorBetweenTwoMarkers) {
    for (int level = 1; level <= 3; ++level) {
        for (const Cell& enemy : cellsOf(level, '4')) {
            SCOPED_TRACE("level " + std::to_string(level) + ", enemy at row " + std::to_string(enemy.row) +
                         ", column " + std::to_string(enemy.column));
            int left = enemy.column, right = enemy.column;
            while (left >= 0 && cell(level, enemy.row, left) != '5') --left;
            while (right < mapWidth && cell(level, enemy.row, right) != '5') ++right;
            ASSERT_GE(left, 0) << "no marker to the left";
            ASSERT_LT(right, mapWidth) << "no marker to the right";
            for (int c = left; c <= right; ++c) {
                EXPECT_TRUE(isSolid(cell(level, enemy.row + 1, c))) << "no floor under column " << c;
                EXPECT_FALSE(isSolid(cell(level, enemy.row, c))) << "a wall in the walk at column " << c;
            }
        }
    }
}

// The body starts clear of every solid cell and falls onto a floor inside the map.
TEST(BuiltinMaps, TheStartBodyIsClearAndHasAFloorBelow) {
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const BuiltinMap& map = builtin(level);
        const CellRange columns = cellRange(pixelScale * map.startX, static_cast<float>(pixelScale * 33.6));
        const CellRange rows = cellRange(pixelScale * map.startY, static_cast<float>(pixelScale * 48.0));
        int row = rows.first;
        for (; static_cast<float>(row) < rows.end; ++row)
            for (int c = columns.first; static_cast<float>(c) < columns.end; ++c)
                EXPECT_FALSE(isSolid(cell(level, row, c))) << "solid at row " << row << ", column " << c;
        bool floor = false;
        for (; row < map.rows && !floor; ++row)
            for (int c = columns.first; static_cast<float>(c) < columns.end; ++c)
                floor = floor || isSolid(cell(level, row, c));
        EXPECT_TRUE(floor);
    }
}

TEST(BuiltinMaps, TheDoorStandsOnAFloor) {
    for (int level = 1; level <= 3; ++level) {
        const std::vector<Cell> doors = cellsOf(level, 'z');
        ASSERT_EQ(doors.size(), 1u) << "level " << level;
        EXPECT_TRUE(isSolid(cell(level, doors[0].row + 1, doors[0].column))) << "level " << level;
    }
}

}  // namespace
