// The three maps compiled into the game: their size, the exact number of every pick-up, trap and
// enemy cell, the patrol hall of level 2, enemy walks, the floor under the start and the door.
// And the map generator's own copies of the legend, the trap footprints, the starts and the
// physics, held to the game's.
#include "LevelFixtures.h"
#include "level/BuiltinLevels.h"
#include "level/TileMap.h"
#include "proving/LevelDriver.h"
#include "shell/Globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Columns run from 0 to 302 in every map. Cells past that width are left out of the counts and
// searches below, even where a row is longer.
constexpr int mapWidth = 303;

// What the tests expect of one map. The map pointer refers to the game's own global; rows is
// written out by hand, held to the real size by the first test and then used as the bound of the
// searches.
struct BuiltinMap {
    const TileMap* map;
    int rows;
    float startX, startY;  // the player's start in art pixels
};

// Levels are numbered from 1 here, so level 1 reads entry 0; any number outside 1 to 3 would index
// past the table. The table is static, so the returned reference stays valid.
const BuiltinMap& builtin(int level) {
    static const BuiltinMap maps[] = {
        {&level1Map, 143, 100.0f, 2200.0f},
        {&level2Map, 144, 100.0f, 1100.0f},
        {&level3Map, 144, 100.0f, 180.0f},
    };
    return maps[level - 1];
}

char cell(int level, int row, int column) { return cellAt(*builtin(level).map, mapWidth, row, column); }

// Counts within the first mapWidth cells of each row. The smaller of mapWidth and the row's size
// ends the range, so a short row is not read past its end and a long one adds nothing from its
// tail.
int countOf(int level, char wanted) {
    int count = 0;
    for (const std::string& row : *builtin(level).map)
        count += static_cast<int>(std::count(row.begin(), row.begin() + std::min<int>(mapWidth, row.size()), wanted));
    return count;
}

struct MapCell {
    int row, column;
};

// Row by row from the top, left to right within a row.
std::vector<MapCell> cellsOf(int level, char wanted) {
    std::vector<MapCell> cells;
    for (int r = 0; r < builtin(level).rows; ++r)
        for (int c = 0; c < mapWidth; ++c)
            if (cell(level, r, c) == wanted) cells.push_back({r, c});
    return cells;
}

TEST(BuiltinMaps, HaveTheirRowCountsAndRowLengths) {
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const TileMap& map = *builtin(level).map;
        // A wrong row count ends the test here, before rows 120 and 121 of level 3 are indexed
        // below.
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
    // Each comparison fixes the row's length as well as its tail: 303 + 6 = 309 cells in row 120
    // and 303 + 75 = 378 in row 121.
    EXPECT_EQ(level3Map[121].substr(mapWidth), std::string(75, ' '));
}

TEST(BuiltinMaps, HoldExactlyTheirPickUpsTrapsAndEnemies) {
    struct Row {
        char cell;
        int perLevel[3];
    };
    // Each row is a cell and its exact count in levels 1, 2 and 3: 'p' must occur 116, 82 and 118
    // times. An edit to a map that adds or removes one of these cells has to change its number
    // here too.
    const Row table[] = {
        {'p', {116, 82, 118}}, {'+', {3, 3, 3}}, {'z', {1, 1, 1}},    {'s', {4, 3, 5}},   {'o', {3, 4, 3}},
        {'7', {2, 1, 2}},      {'8', {2, 1, 3}}, {'9', {3, 2, 1}},    {'4', {1, 2, 3}},   {'5', {2, 2, 4}},
        {'t', {5, 2, 3}},      {'1', {1, 4, 7}}, {'2', {22, 26, 40}}, {'3', {2, 12, 11}}, {'n', {32, 150, 7}},
    };
    for (const Row& row : table)
        for (int level = 1; level <= 3; ++level)
            EXPECT_EQ(countOf(level, row.cell), row.perLevel[level - 1]) << "'" << row.cell << "' in level " << level;
}

TEST(BuiltinMaps, Level2KeepsItsPatrolHall) {
    // A dot stands for an empty cell, to keep the columns readable. The strings are map rows 93 to
    // 100, columns 92 to 139. The fourth one, row 96, has its '5' markers in columns 97 and 120
    // with the enemies in 108 and 117 between them, over the unbroken floor of row 97.
    const char* const hall[] = {
        "................................................", ".....................................AM.......AM",
        "...............................s..............p.", ".....5..........4........4..5...................",
        "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaai....h......h", "...................................cF...........",
        "...................................cnnnnnnnnnnnn", "...................................maaaaaaaaaaaa",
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
        for (const MapCell& enemy : cellsOf(level, '4')) {
            SCOPED_TRACE("level " + std::to_string(level) + ", enemy at row " + std::to_string(enemy.row) +
                         ", column " + std::to_string(enemy.column));
            // Both ends move outwards from the enemy's own cell to the nearest marker on each
            // side. The bound is tested before the cell is read, so a missing marker leaves left
            // at -1 or right at mapWidth, which the two assertions catch before the walk is
            // checked. In level 2, the enemy in row 96, column 108 gives 97 and 120.
            int left = enemy.column, right = enemy.column;
            while (left >= 0 && cell(level, enemy.row, left) != '5') --left;
            while (right < mapWidth && cell(level, enemy.row, right) != '5') ++right;
            ASSERT_GE(left, 0) << "no marker to the left";
            ASSERT_LT(right, mapWidth) << "no marker to the right";
            // The marker columns themselves are included: they too need a floor below and no solid
            // cell in the row.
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
        // The start is in art pixels, so position and body size (33.6 by 48) are both scaled
        // before they become cells. The loops compare with the end as a float, so a fractional end
        // still takes in the cell it cuts into.
        const CellRange columns = cellRange(pixelScale * map.startX, static_cast<float>(pixelScale * 33.6));
        const CellRange rows = cellRange(pixelScale * map.startY, static_cast<float>(pixelScale * 48.0));
        int row = rows.first;
        for (; static_cast<float>(row) < rows.end; ++row)
            for (int c = columns.first; static_cast<float>(c) < columns.end; ++c)
                EXPECT_FALSE(isSolid(cell(level, row, c))) << "solid at row " << row << ", column " << c;
        bool floor = false;
        // The row carries on from the loop above, so the search begins just below the body. One
        // solid cell under any of its columns is enough, and reaching the map's last row without
        // one fails the test.
        for (; row < map.rows && !floor; ++row)
            for (int c = columns.first; static_cast<float>(c) < columns.end; ++c)
                floor = floor || isSolid(cell(level, row, c));
        EXPECT_TRUE(floor);
    }
}

TEST(BuiltinMaps, TheDoorStandsOnAFloor) {
    for (int level = 1; level <= 3; ++level) {
        const std::vector<MapCell> doors = cellsOf(level, 'z');
        // Exactly one door, asserted before doors[0] is used.
        ASSERT_EQ(doors.size(), 1u) << "level " << level;
        EXPECT_TRUE(isSolid(cell(level, doors[0].row + 1, doors[0].column))) << "level " << level;
    }
}

// --- the map generator's copies of the game's facts

// The lines tools/mapgen/facts.py --dump prints, by their first word; each holds the other words.
struct GeneratorFacts {
    // Stays -1 when the script cannot be started; otherwise it is what pclose returns, which is 0
    // only after a clean exit. The tests assert 0 before they use any line.
    int status = -1;
    // A multimap because some names repeat, such as one "start" line for each level.
    std::multimap<std::string, std::vector<std::string>> lines;

    std::vector<std::vector<std::string>> all(const std::string& name) const {
        std::vector<std::vector<std::string>> found;
        for (auto [at, end] = lines.equal_range(name); at != end; ++at) found.push_back(at->second);
        return found;
    }
    // The words of the one line of that name (none when it is missing).
    std::vector<std::string> one(const std::string& name) const {
        // A missing or repeated name is reported as a failure here and gives no words, so a caller
        // must check the size before indexing the result.
        const auto found = all(name);
        EXPECT_EQ(found.size(), 1u) << "lines named " << name;
        return found.size() == 1 ? found[0] : std::vector<std::string>{};
    }
    // Gives 0 when the line is missing or has no words; a first word that is not a number makes
    // std::stod throw.
    double number(const std::string& name) const {
        const std::vector<std::string> words = one(name);
        return words.empty() ? 0.0 : std::stod(words[0]);
    }
};

const GeneratorFacts& generatorFacts() {
    // The script runs once, on the first call, and the tests share its result. The -B flag keeps
    // Python from writing bytecode files into the source tree.
    static const GeneratorFacts facts = [] {
        GeneratorFacts read;
        const std::string command = "python3 -B '" QUENMOOR_SOURCE_DIR "/tools/mapgen/facts.py' --dump";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return read;
        // A dumped line has to fit in 511 characters, newline included; the rest of a longer one
        // would be taken for a line of its own.
        char line[512];
        while (std::fgets(line, sizeof line, pipe)) {
            std::istringstream words(line);
            std::string name;
            words >> name;
            std::vector<std::string> rest;
            for (std::string word; words >> word;) rest.push_back(word);
            read.lines.emplace(name, rest);
        }
        read.status = pclose(pipe);
        return read;
    }();
    return facts;
}

// Every byte the game's test accepts, in byte order.
template <class Test>
std::string cellsWhere(Test test) {
    std::string cells;
    // Starts at 1, so the zero byte is never offered to the test.
    for (int byte = 1; byte < 256; ++byte)
        if (test(static_cast<char>(byte))) cells += static_cast<char>(byte);
    return cells;
}

TEST(MapGeneratorFacts, LegendIsTheGames) {
    const GeneratorFacts& facts = generatorFacts();
    ASSERT_EQ(facts.status, 0);
    // The solid cells are compared as printed, so the generator must list them in byte order as a
    // single word; only the legend below is sorted first.
    EXPECT_EQ(facts.one("solid"), std::vector<std::string>{cellsWhere(isSolid)});

    std::vector<std::string> legend = facts.one("legend");
    ASSERT_EQ(legend.size(), 1u);
    // The dump is split at whitespace, so the empty cell travels as its visible file character. It
    // is changed back before the sort because the change alters its place in the order.
    std::replace(legend[0].begin(), legend[0].end(), fileEmptyCell, Cell::Empty);
    std::sort(legend[0].begin(), legend[0].end());
    EXPECT_EQ(legend[0], cellsWhere(isLegendCell));

    // A decoration's picture covers the cells its rectangle reaches at the game's scale.
    std::map<char, std::vector<std::string>> fromGame, fromGenerator;
    // Adding tileSize - 1 before the division rounds up: a picture exactly one cell wide gives 1,
    // and one pixel more gives 2. Solid tiles are left out, as they are not decorations.
    for (const CellKind& tile : cellKinds)
        if (tile.painted == Painted::Tile && !tile.solid())
            fromGame[tile.cell] = {std::to_string((tile.rect.width * pixelScale + tileSize - 1) / tileSize),
                                   std::to_string((tile.rect.height * pixelScale + tileSize - 1) / tileSize)};
    for (const std::vector<std::string>& words : facts.all("decoration")) {
        ASSERT_EQ(words.size(), 3u);
        ASSERT_EQ(words[0].size(), 1u);
        fromGenerator[words[0][0]] = {words[1], words[2]};
    }
    // Comparing whole maps fails on a decoration known to only one side as well as on a differing
    // size.
    EXPECT_EQ(fromGenerator, fromGame);
}

TEST(MapGeneratorFacts, TrapFootprintsAreTheGames) {
    const GeneratorFacts& facts = generatorFacts();
    ASSERT_EQ(facts.status, 0);
    const std::vector<std::vector<std::string>> footprints = facts.all("footprint");
    // Without this, a dump with no footprints would pass with nothing compared.
    EXPECT_FALSE(footprints.empty());
    for (const std::vector<std::string>& words : footprints) {
        ASSERT_EQ(words.size(), 5u);
        SCOPED_TRACE("trap " + words[0]);
        ASSERT_EQ(words[0].size(), 1u);
        const TrapFootprint* game = findFootprint(words[0][0]);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(
            (std::vector<int>{game->top, game->depth, game->left, game->width}),
            (std::vector<int>{std::stoi(words[1]), std::stoi(words[2]), std::stoi(words[3]), std::stoi(words[4])}));
    }
}

TEST(MapGeneratorFacts, CellStartsAndBodyAreTheGames) {
    const GeneratorFacts& facts = generatorFacts();
    ASSERT_EQ(facts.status, 0);
    EXPECT_EQ(facts.number("cell"), static_cast<double>(tileSize));
    const std::vector<std::string> body = facts.one("body");
    ASSERT_EQ(body.size(), 2u);
    const std::vector<std::vector<std::string>> starts = facts.all("start");
    ASSERT_EQ(static_cast<int>(starts.size()), builtinLevelCount);
    for (const std::vector<std::string>& words : starts) {
        ASSERT_EQ(words.size(), 3u);
        SCOPED_TRACE("level " + words[0]);
        // The dump numbers levels from 1 and the game's table from 0. The range is asserted before
        // the index reaches builtinLevel.
        const int index = std::stoi(words[0]) - 1;
        ASSERT_TRUE(index >= 0 && index < builtinLevelCount);
        // A real level is built and never updated, so the body compared is the one the constructor
        // places. All levels share the one dumped body size.
        const auto level = std::make_unique<Level>(builtinLevel(index).map, builtinLevel(index).start, index);
        const sf::FloatRect& start = level->player.body;
        EXPECT_FLOAT_EQ(start.left, static_cast<float>(std::stod(words[1])));
        EXPECT_FLOAT_EQ(start.top, static_cast<float>(std::stod(words[2])));
        EXPECT_FLOAT_EQ(start.width, static_cast<float>(std::stod(body[0])));
        EXPECT_FLOAT_EQ(start.height, static_cast<float>(std::stod(body[1])));
    }
}

// The generator's search falls and jumps as the game does: the speed at the start, ticks of the
// frame time, gravity per tick, the standing jump.
TEST(MapGeneratorFacts, PhysicsIsTheGames) {
    const GeneratorFacts& facts = generatorFacts();
    ASSERT_EQ(facts.status, 0);
    const double tick = facts.number("tick"), gravity = facts.number("gravity");
    const double startSpeed = facts.number("startspeed"), jumpSpeed = facts.number("jump");
    ASSERT_GT(tick, 0.0);

    auto level = leveltest::runningLevel(leveltest::roomWithFloor(40, 8, 39), {32, 16});  // far above the floor
    Player& player = level->player;
    EXPECT_FLOAT_EQ(player.velocityY, static_cast<float>(startSpeed));
    const int ticks = 10;
    // One frame lasts ten of the generator's ticks, so a wrong tick length would show up as a
    // wrong number of gravity steps in the speed checked below.
    LevelDriver driver(*level, static_cast<float>(tick * ticks));
    driver.frame(0);
    EXPECT_FALSE(player.onGround);
    EXPECT_FLOAT_EQ(player.velocityY,
                    static_cast<float>(static_cast<double>(static_cast<float>(startSpeed)) + ticks * gravity));

    driver.held = 1u << Action::Jump;
    // The body is still in mid-air, so the ground is set by hand to allow a standing jump. The
    // input is read directly instead of through a frame, so no gravity is added before the jump
    // speed is compared.
    player.onGround = true;
    player.readInput();
    EXPECT_FLOAT_EQ(player.velocityY, static_cast<float>(jumpSpeed));
}

}  // namespace
