// The cell legend: everything known of a map character is one row, looked up by character.
#include "level/TileLegend.h"

#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

// Taking the legend as a template parameter lets the game's own legend and the extended one be
// counted by the same loop.
template <class Legend>
int solidKinds(const Legend& legend) {
    int count = 0;
    // The counter is an int because a char could not reach 256. Byte 0 is left out here and
    // checked by itself in the test below.
    for (int byte = 1; byte < 256; ++byte) count += legend.solid(static_cast<char>(byte)) ? 1 : 0;
    return count;
}

constexpr std::size_t gameRows = std::size(cellKinds);
struct ScratchTable {
    CellKind rows[gameRows + 1];
};

// The game's rows and one more.
constexpr ScratchTable withOneMore(const CellKind& added) {
    // The braces give each row a value before the copying starts, which a constexpr function needs
    // before C++20.
    ScratchTable table{};
    for (std::size_t i = 0; i < gameRows; ++i) table.rows[i] = cellKinds[i];
    table.rows[gameRows] = added;
    return table;
}

TEST(TileLegend, AFourteenthSolidKindIsOneRow) {
    // Static storage gives the rows a fixed address that the constexpr legend can refer to. The
    // legend hands out these very rows, as the address check below shows.
    static constexpr ScratchTable scratch = withOneMore(kind('Y', "iron grate").tile(solidTile, {2440, 400, 16, 16}));
    static constexpr TileLegend legend{scratch.rows};
    EXPECT_EQ(solidKinds(tileLegend), 13);
    EXPECT_EQ(solidKinds(legend), 14);
    EXPECT_TRUE(legend.solid('Y'));
    EXPECT_TRUE(legend.inMaps('Y'));
    // The game's own legend must stay unaware of the added row.
    EXPECT_FALSE(isSolid('Y'));
    EXPECT_FALSE(isLegendCell('Y'));
    ASSERT_NE(legend.find('Y'), nullptr);
    EXPECT_EQ(legend.find('Y')->rect.left, 2440);
    EXPECT_STREQ(legend.of('Y').name, "iron grate");
    for (const CellKind& kind : cellKinds) {
        SCOPED_TRACE(std::string(1, kind.cell));
        EXPECT_EQ(legend.solid(kind.cell), isSolid(kind.cell));
        // Compares addresses, not contents: each old character must lead to the scratch row with
        // the same index as in `cellKinds`.
        EXPECT_EQ(&legend.of(kind.cell), &scratch.rows[rowOf(kind)]);
    }
    for (const char cell : {Cell::Empty, Cell::Hazard, Cell::Diamond, Cell::DeadlyGround, '\0'})
        EXPECT_FALSE(legend.solid(cell)) << int(cell);
}

// What the game, the map compiler and the proving code rely on, row by row.
TEST(TileLegend, EachCharacterHasOneRowAndTheRowsHoldTogether) {
    // Collects the characters met so far, so a second row for one of them is found when the loop
    // reaches it.
    std::string seen;
    for (const CellKind& kind : cellKinds) {
        SCOPED_TRACE(std::string(1, kind.cell));
        EXPECT_EQ(seen.find(kind.cell), std::string::npos) << "a second row";
        seen += kind.cell;
        EXPECT_NE(std::string(kind.name), "");
        // The lookup must return this very row, which also fails if another row answers for the
        // character.
        EXPECT_EQ(&cellKind(kind.cell), &kind);
        const bool fromTileSet = kind.painted == Painted::Tile || kind.painted == Painted::FromTileSet;
        // These checks read as "if, then": the left side is true when the rule does not apply to
        // the row.
        EXPECT_TRUE(!kind.solid() || kind.painted == Painted::Tile) << "a solid cell is drawn as a tile";
        EXPECT_TRUE(!fromTileSet || (kind.rect.width > 0 && kind.rect.height > 0));
        EXPECT_TRUE(kind.deadlyFrom < 0 || kind.animated()) << "deadly frames need a clock";
        EXPECT_TRUE(kind.trap == TrapRun::None || (kind.animated() && kind.hasFootprint()));
        EXPECT_TRUE(!kind.timed || kind.danger != 0);
        EXPECT_EQ(isLegendCell(kind.cell), kind.inMaps);
    }
    // A character without a row does nothing and shows nothing.
    const CellKind& unknown = cellKind('#');
    EXPECT_EQ(unknown.effect, Effect::None);
    EXPECT_EQ(unknown.painted, Painted::Nothing);
    EXPECT_FALSE(unknown.solid() || unknown.animated() || isLegendCell('#'));
    EXPECT_FALSE(isLegendCell(Cell::Hazard));
    EXPECT_TRUE(isLegendCell(Cell::Empty));
}

}  // namespace
