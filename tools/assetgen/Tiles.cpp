// The solid tiles 'a'..'m' and the deadly ground 'n'. Each solid tile fills its 16 x 16 cell; a
// rectangle larger than a cell holds only the soft shadow the block casts to its lower right, so
// whatever its neighbours are, the picture never reaches past the block it stands for.
#include "Masonry.h"
#include "Random.h"
#include "TileSetParts.h"

#include "level/TileLegend.h"

#include <cmath>

namespace {

constexpr int cell = 16;

const BrickLayout wallBricks{8, 4, pal::stoneRamp, pal::stone0, 11, 11};
const BrickLayout ceilingBricks{8, 4, pal::darkStoneRamp, pal::ink, 12, 11};
const BrickLayout footingBlocks{16, 8, pal::darkStoneRamp, pal::ink, 13, 9};

// The lit walking surface shared by every floor piece.
void paintFloorTop(Canvas& c, int x, int y) {
    c.fillRect(x, y, cell, 1, pal::stone4);
    c.fillRect(x, y + 1, cell, 2, pal::stone3);
    c.fillRect(x, y + 3, cell, 1, pal::stone1);
}

void paintFlagstones(Canvas& c, int x, int y) {
    paintBricks(c, {x, y + 4, cell, 12}, {8, 6, pal::stoneRamp, pal::stone0, 21, 13});
    for (int i = 0; i < cell; ++i)
        if (hashOf(i, 0, 5) % 3 == 0) c.plot(x + i, y + 4, pal::stone1);  // the lip's shadow
}

void paintFloor(Canvas& c, int x, int y) {
    paintFlagstones(c, x, y);
    paintFloorTop(c, x, y);
}

void paintFloorLeftEnd(Canvas& c, int x, int y) {
    paintFloor(c, x, y);
    c.fillRect(x, y, 1, cell, pal::ink);
    c.fillRect(x + 1, y + 1, 1, cell - 1, pal::stone3);
    c.plot(x + 1, y, pal::ink);
}

void paintFloorRightEnd(Canvas& c, int x, int y) {
    paintFloor(c, x, y);
    c.fillRect(x + cell - 2, y + 1, 1, cell - 1, pal::stone1);
    c.fillRect(x + cell - 1, y, 1, cell, pal::ink);
    c.plot(x + cell - 2, y, pal::ink);
}

void paintWall(Canvas& c, int x, int y) { paintBricks(c, {x, y, cell, cell}, wallBricks); }

void paintCeiling(Canvas& c, int x, int y) {
    paintBricks(c, {x, y, cell, 11}, ceilingBricks);
    c.fillRect(x, y + 11, cell, 1, pal::stone2);
    c.fillRect(x, y + 12, cell, 2, pal::stone1);
    c.fillRect(x, y + 14, cell, 2, pal::stone0);
    for (int i = 2; i < cell; i += 5) c.fillRect(x + i, y + 14, 2, 2, pal::ink);  // a row of corbels
}

void paintRubble(Canvas& c, int x, int y) { paintCobbles(c, {x, y, cell, cell}, pal::stoneRamp, pal::stone0, 31); }

void paintPillarFlutes(Canvas& c, int x, int y, int top, int height) {
    static const sf::Color columns[cell] = {
        pal::ink,    pal::stone4, pal::stone4, pal::stone3, pal::stone2, pal::stone3, pal::stone3, pal::stone2,
        pal::stone3, pal::stone3, pal::stone2, pal::stone2, pal::stone1, pal::stone1, pal::stone0, pal::ink};
    for (int i = 0; i < cell; ++i) c.fillRect(x + i, y + top, 1, height, columns[i]);
}

void paintPillar(Canvas& c, int x, int y) { paintPillarFlutes(c, x, y, 0, cell); }

void paintCapital(Canvas& c, int x, int y) {
    paintWall(c, x, y);  // the wall shows beside the capital's narrower neck
    paintPillarFlutes(c, x, y, 10, 6);
    paintBlock(c, {x, y, cell, 4}, pal::stoneRamp, pal::ink);
    paintBlock(c, {x + 1, y + 4, cell - 2, 3}, pal::stoneRamp, pal::ink);
    c.fillRect(x + 2, y + 7, cell - 4, 3, pal::stone2);
    c.fillRect(x + 2, y + 7, cell - 4, 1, pal::stone3);
    c.fillRect(x + 1, y + 7, 1, 3, pal::ink);
    c.fillRect(x + cell - 2, y + 7, 1, 3, pal::ink);
    c.plot(x + 3, y + 8, pal::stone4), c.plot(x + cell - 4, y + 8, pal::stone1);  // the volutes
}

void paintCarvedBlock(Canvas& c, int x, int y) {
    paintBlock(c, {x, y, cell, cell}, pal::stoneRamp, pal::ink);
    c.line(x + 4, y + 8, x + 8, y + 4, pal::stone1);
    c.line(x + 8, y + 4, x + 12, y + 8, pal::stone1);
    c.line(x + 4, y + 9, x + 8, y + 13, pal::stone4);
    c.line(x + 8, y + 13, x + 12, y + 9, pal::stone4);
}

void paintLedge(Canvas& c, int x, int y) {
    paintBricks(c, {x, y + 6, cell, 10}, wallBricks);
    c.fillRect(x, y, cell, 6, pal::ink);
    c.fillRect(x, y + 1, cell, 1, pal::stone4);
    c.fillRect(x, y + 2, cell, 2, pal::stone3);
    c.fillRect(x, y + 4, cell, 1, pal::stone2);
    c.fillRect(x, y + 6, cell, 1, pal::stone0);  // the slab's shadow on the wall below
}

void paintFoundation(Canvas& c, int x, int y) { paintBricks(c, {x, y, cell, cell}, footingBlocks); }

void paintWallFooting(Canvas& c, int x, int y) {
    paintBricks(c, {x, y + 4, cell, 12}, {16, 6, pal::darkStoneRamp, pal::ink, 14, 9});
    paintFloorTop(c, x, y);
}

void paintPlanks(Canvas& c, int x, int y) {
    c.fillRect(x, y, cell, cell, pal::wood1);
    c.fillRect(x, y, cell, 1, pal::wood3);
    c.fillRect(x, y + 1, cell, 5, pal::wood2);
    c.fillRect(x, y + 6, cell, 1, pal::wood0);
    c.fillRect(x, y + 7, cell, 1, pal::wood2);
    c.fillRect(x, y + 12, cell, 1, pal::wood0);
    c.fillRect(x, y + 13, cell, 2, pal::wood0);
    c.fillRect(x, y + 15, cell, 1, pal::ink);
    for (int i = 0; i < cell; ++i)
        if (hashOf(i, 1, 41) % 4 == 0) c.plot(x + i, y + 3 + static_cast<int>(hashOf(i, 2, 41) % 2), pal::wood1);
    c.fillRect(x + cell - 1, y, 1, 13, pal::wood0);
    c.plot(x + 2, y + 3, pal::stone3), c.plot(x + 12, y + 3, pal::stone3);
    c.plot(x + 2, y + 9, pal::stone3), c.plot(x + 12, y + 9, pal::stone3);
}

struct SolidTile {
    char cell;
    void (*paint)(Canvas&, int, int);
};

const SolidTile solidTiles[] = {
    {'a', paintFloor},         {'b', paintPlanks},       {'c', paintWall},    {'d', paintCeiling},
    {'e', paintRubble},        {'f', paintPillar},       {'g', paintCapital}, {'h', paintCarvedBlock},
    {'i', paintFloorRightEnd}, {'j', paintFloorLeftEnd}, {'k', paintLedge},   {'l', paintFoundation},
    {'m', paintWallFooting},
};

// Translucent shade just right of and below the block, inside the part of the rectangle that
// spills over the neighbouring cells.
void castShadow(Canvas& c, const TileRect& rect) {
    const sf::Color shade(pal::ink.r, pal::ink.g, pal::ink.b, 90);
    if (rect.width > cell) c.blendRect(rect.left + cell, rect.top + 2, 3, std::min(rect.height, cell + 1) - 2, shade);
    if (rect.height > cell) c.blendRect(rect.left + 2, rect.top + cell, cell + (rect.width > cell ? 1 : -2), 3, shade);
}

// Iron spikes with glowing tips over a bed of embers; the game lowers the tile by five pixels,
// so the spikes' roots (row 10) meet the floor's top.
void paintDeadlyGround(Canvas& c, int x, int y) {
    c.fillRect(x, y + 10, cell, 3, pal::red0);
    for (int i = 0; i < cell; ++i) {
        const std::uint32_t h = hashOf(i, 3, 51);
        c.plot(x + i, y + 10 + static_cast<int>(h % 2), h % 3 == 0 ? pal::orange : pal::red1);
        if (h % 5 == 0) c.plot(x + i, y + 8 - static_cast<int>(h % 3), pal::orange);  // a rising spark
    }
    for (int spike = 0; spike < 2; ++spike) {  // two spikes a cell, so the row repeats every cell
        const float centre = x + 8.0f * spike + 4.0f;
        for (int row = 1; row < 11; ++row) {
            const float half = 4.0f * row / 10.0f;
            for (int i = x + 8 * spike; i < x + 8 * spike + 8; ++i) {
                const float d = i + 0.5f - centre;
                if (std::abs(d) > half + 0.25f) continue;
                const sf::Color steel =
                    d < -half / 2 ? pal::stone4 : (d < 0.0f ? pal::stone3 : (d < half / 2 ? pal::stone2 : pal::stone1));
                c.plot(i, y + row, row < 3 ? (row == 1 ? pal::yellow : pal::orange) : steel);
            }
        }
    }
    c.outline({x, y, cell, 13}, pal::ink);
}

}  // namespace

void paintSolidTiles(Canvas& sheet) {
    for (const SolidTile& tile : solidTiles) {
        const TileRect* rect = findTileRect(tile.cell);
        tile.paint(sheet, rect->left, rect->top);
        castShadow(sheet, *rect);
    }
    const TileRect& deadly = cellKind(Cell::DeadlyGround).rect;
    paintDeadlyGround(sheet, deadly.left, deadly.top);
}
