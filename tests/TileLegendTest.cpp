// The tile legend: a tile's picture and whether it blocks are one row, looked up by character.
#include "level/TileLegend.h"

#include <gtest/gtest.h>
#include <iterator>

namespace {

template <class Legend>
int solidKinds(const Legend& legend) {
    int count = 0;
    for (int byte = 1; byte < 256; ++byte) count += legend.solid(static_cast<char>(byte)) ? 1 : 0;
    return count;
}

constexpr std::size_t gameRows = std::size(tileRects);
struct ScratchTable {
    TileRect rows[gameRows + 1];
};

// The game's rows and one more: a fourteenth solid kind.
constexpr ScratchTable withANewWall() {
    ScratchTable table{};
    for (std::size_t i = 0; i < gameRows; ++i) table.rows[i] = tileRects[i];
    table.rows[gameRows] = TileRect{'Y', solidTile, 2440, 400, 16, 16};
    return table;
}

TEST(TileLegend, AFourteenthSolidKindIsOneRow) {
    static constexpr ScratchTable scratch = withANewWall();
    static constexpr TileLegend legend{scratch.rows};
    EXPECT_EQ(solidKinds(tileLegend), 13);
    EXPECT_EQ(solidKinds(legend), 14);
    EXPECT_TRUE(legend.solid('Y'));
    EXPECT_FALSE(isSolid('Y'));
    ASSERT_NE(legend.find('Y'), nullptr);
    EXPECT_EQ(legend.find('Y')->left, 2440);
    for (const TileRect& tile : tileRects) {
        SCOPED_TRACE(std::string(1, tile.cell));
        EXPECT_EQ(legend.solid(tile.cell), isSolid(tile.cell));
        EXPECT_EQ(legend.find(tile.cell)->left, tile.left);
        EXPECT_EQ(legend.find(tile.cell)->top, tile.top);
    }
    for (const char cell : {Cell::Empty, Cell::Hazard, Cell::Diamond, Cell::DeadlyGround, '\0'})
        EXPECT_FALSE(legend.solid(cell)) << int(cell);
}

}  // namespace
