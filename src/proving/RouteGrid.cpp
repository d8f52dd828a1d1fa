/*
 * Turns the tile map into tables of body positions and works out from them what it costs to get to
 * chosen cells. A position is the row of the feet and the column of the body's left edge, so its
 * body covers cells upwards and to the right. The constructor fills the tables once, and the
 * queries only read them. costTo spreads costs backwards from the goal cells and hands the field
 * to the caller, who gives it back to costAt or costAtCell of the same grid, since its indices
 * follow that grid's rows and columns.
 */
#include "proving/RouteGrid.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>

namespace {

constexpr int bodyColumns = 3;  // 100.8 pixels cover three columns, four when straddling
constexpr int jumpRows = 5;     // a standing jump lifts the feet about four cells
constexpr int jumpReach = 2;    // and carries the body a few cells past a ledge
// Where the strict moves find no way, free flight still orders the places, at this extra cost.
constexpr std::int32_t freeFlightCost = 200;
// A hazard counts as near while the body is within this many cells of it.
constexpr int nearAbove = 5, nearBelow = 6, nearLeft = 8, nearRight = 3;
constexpr int lowReach = 5;

// The traps that keep their footprint deadly whenever they are in view, and the player always is.
constexpr RowList alwaysDeadly = rowsWhere([](const CellKind& kind) { return kind.trap == TrapRun::Always; });

// Works from the cell back to the trap: with a footprint offset of 1 row and 2 columns, cell (8,
// 5) is covered when the trap itself stands at (7, 3).
bool inFootprintOfAlwaysDeadly(const TileMap& map, int mapWidth, int r, int c) {
    bool under = false;
    for (const CellKind* trap : alwaysDeadly)
        forEachFootprintCell(trap->footprint, 0, 0, [&](int dr, int dc) {
            under = under || cellAt(map, mapWidth, r - dr, c - dc) == trap->cell;
        });
    return under;
}

// Deadly cells and footprints that stay deadly count like walls, so the cost fields lead round
// them.
bool blocked(const TileMap& map, int mapWidth, int r, int c) {
    const CellKind& kind = cellKind(cellAt(map, mapWidth, r, c));
    return kind.solid() || kind.effect == Effect::Deadly || inFootprintOfAlwaysDeadly(map, mapWidth, r, c);
}

// A solid cell with room above it: something to stand on, unlike the face of a wall.
bool isFloor(const TileMap& map, int mapWidth, int r, int c) {
    return isSolid(cellAt(map, mapWidth, r, c)) && !isSolid(cellAt(map, mapWidth, r - 1, c));
}

bool clearBlock(const TileMap& map, int mapWidth, int top, int bottom, int c) {
    for (int r = top; r <= bottom; ++r)
        for (int k = 0; k < bodyColumns; ++k)
            if (blocked(map, mapWidth, r, c + k)) return false;
    return true;
}

}  // namespace

unsigned RouteGrid::hazardOf(char cell) {
    const CellKind& kind = cellKind(cell);
    return kind.timed ? kind.danger : 0u;
}

// findFits must run first: findHazards takes the size of its table from fit.
RouteGrid::RouteGrid(const TileMap& map, int mapWidth) : rows(static_cast<int>(map.size())), columns(mapWidth) {
    findFits(map, mapWidth);
    findHazards(map, mapWidth);
}

void RouteGrid::findFits(const TileMap& map, int mapWidth) {
    const std::size_t n = static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
    fit.assign(n, 0);
    supported.assign(n, 0);
    lowNear.assign(n, 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Two clear rows are enough for a crouched body; the third row, above them, makes it a
            // standing fit.
            if (clearBlock(map, mapWidth, r - 1, r, c))
                fit[index(r, c)] = clearBlock(map, mapWidth, r - 2, r - 2, c) ? 2 : 1;
            // For feet in row 7 and left edge in column 10 this looks for a floor in rows 8 to 12
            // and columns 8 to 14. A floor in row 12 is stood on with the feet in row 11, so row 7
            // is four cells up. Walls in between are not considered.
            for (int below = r + 1; below <= r + jumpRows && !supported[index(r, c)]; ++below)
                for (int k = -jumpReach; k < bodyColumns + jumpReach; ++k)
                    if (isFloor(map, mapWidth, below, c + k)) supported[index(r, c)] = 1;
        }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            if (fit[index(r, c)] != 1) continue;
            for (int rr = std::max(0, r - 2); rr <= std::min(rows - 1, r + 2); ++rr)
                for (int cc = std::max(0, c - lowReach); cc <= std::min(columns - 1, c + lowReach); ++cc)
                    lowNear[index(rr, cc)] = 1;
        }
}

void RouteGrid::findHazards(const TileMap& map, int mapWidth) {
    hazards.assign(fit.size(), 0);
    // Marks the positions from which one deadly cell is near: for row 20, column 30 these are feet
    // rows 15 to 26 and left edges 22 to 33. Kinds are joined by OR because zones overlap, and
    // each must fit in eight bits.
    const auto mark = [&](int zr, int zc, unsigned kind) {
        for (int r = std::max(0, zr - nearAbove); r <= std::min(rows - 1, zr + nearBelow); ++r)
            for (int c = std::max(0, zc - nearLeft); c <= std::min(columns - 1, zc + nearRight); ++c)
                hazards[index(r, c)] |= static_cast<std::uint8_t>(kind);
    };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const char cell = cellAt(map, mapWidth, r, c);
            const unsigned kind = hazardOf(cell);
            // A timed kind with a danger bit must have a footprint, as the result is dereferenced
            // at once.
            if (kind != 0)
                forEachFootprintCell(*findFootprint(cell), r, c, [&](int zr, int zc) { mark(zr, zc, kind); });
        }
}

bool RouteGrid::fits(int r, int c) const { return inside(r, c) && fit[index(r, c)] != 0; }

std::vector<std::int32_t> RouteGrid::costTo(const std::vector<sf::Vector2i>& cells) const {
    std::vector<std::int32_t> seeds(fit.size(), unreachable);
    // A standing body touches cell (10, 5) with its feet in rows 5 to 7 and its left edge in
    // columns 8 to 10.
    for (const sf::Vector2i& cell : cells)  // x is the column, y the row
        for (int r = cell.y; r <= cell.y + 2; ++r)
            for (int c = cell.x - bodyColumns + 1; c <= cell.x; ++c)
                if (fits(r, c)) seeds[index(r, c)] = 0;
    std::vector<std::int32_t> strict = relax(seeds, true);
    // The second pass starts from every place the strict one reached, at its cost plus the extra.
    // Next to a place of strict cost 40, one reached only by free flight across gets 40 + 200 + 4
    // = 244.
    for (std::int32_t& v : seeds) v = unreachable;
    for (std::size_t i = 0; i < strict.size(); ++i)
        if (strict[i] < unreachable) seeds[i] = strict[i] + freeFlightCost;
    const std::vector<std::int32_t> free = relax(seeds, false);
    for (std::size_t i = 0; i < strict.size(); ++i) strict[i] = std::min(strict[i], free[i]);
    return strict;
}

// Cheapest costs from the seeds along the moves that end at each place, taken backwards.
std::vector<std::int32_t> RouteGrid::relax(std::vector<std::int32_t> cost, bool strict) const {
    using Item = std::pair<std::int32_t, int>;
    // Dijkstra's algorithm with many starts, cheapest place first.
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    for (std::size_t i = 0; i < cost.size(); ++i)
        if (cost[i] < unreachable) open.push({cost[i], static_cast<int>(i)});
    // Checks the bounds itself, because it is called for neighbours off the grid before fits
    // rejects them.
    const auto held = [&](int r, int c) { return !strict || (inside(r, c) && supported[index(r, c)] != 0); };
    while (!open.empty()) {
        const auto [d, at] = open.top();
        open.pop();
        // An entry left over from before the place got cheaper; the newer entry does the work.
        if (d != cost[static_cast<std::size_t>(at)]) continue;
        const int r = at / columns, c = at % columns;
        // Moves that end here: across from a place within a jump of a floor, a fall from above
        // (straight or steered), a climb from below into a place within a jump of a floor.
        const struct {
            int r, c;
            std::int32_t step;
            bool allowed;
        } from[] = {
            {r, c - 1, acrossCost, held(r, c - 1)},
            {r, c + 1, acrossCost, held(r, c + 1)},
            {r - 1, c, downCost, true},
            {r - 1, c - 1, acrossCost, true},
            {r - 1, c + 1, acrossCost, true},
            {r + 1, c, upCost, held(r, c)},
        };
        // Each of these is a place one move earlier: at cost 12, the place straight above gets at
        // most 14 and an allowed one beside it 16.
        for (const auto& f : from) {
            if (!f.allowed || !fits(f.r, f.c)) continue;
            const auto i = static_cast<std::size_t>(index(f.r, f.c));
            if (d + f.step < cost[i]) {
                cost[i] = d + f.step;
                open.push({cost[i], static_cast<int>(i)});
            }
        }
    }
    return cost;
}

sf::Vector2i RouteGrid::positionOf(const sf::FloatRect& body) const {
    // The half pixel keeps feet resting exactly on a row's lower edge in that row, not in the
    // floor below. floor, unlike a plain cast, gives a body just left of the map column -1, which
    // inside then rejects.
    const int r = static_cast<int>(std::floor((body.top + body.height - 0.5f) / tileSize));
    const int c = static_cast<int>(std::floor(body.left / tileSize));
    return {c, r};
}

float RouteGrid::costAt(const std::vector<std::int32_t>& field, const sf::FloatRect& body) const {
    const sf::Vector2i at = positionOf(body);
    const auto value = [&](int r, int c) { return inside(r, c) ? field[index(r, c)] : unreachable; };
    const std::int32_t here = value(at.y, at.x), next = value(at.y, at.x + 1);
    // Blending makes the cost change smoothly within a cell: with 40 here, 36 next and the left
    // edge a quarter across, it is 39.
    if (here < unreachable && next < unreachable) {
        const float share = body.left / tileSize - static_cast<float>(at.x);
        return static_cast<float>(here) + share * static_cast<float>(next - here);
    }
    // A body may overlap a position that does not fit, so the places around it are asked too, one
    // step dearer. If none is reachable the result stays unreachable.
    std::int32_t best = std::min(here, next);
    for (int r = at.y - 1; r <= at.y + 1; ++r)
        for (int c = at.x - 1; c <= at.x + 2; ++c) best = std::min(best, value(r, c) + acrossCost);
    return static_cast<float>(std::min(best, unreachable));
}

// Takes the same block of positions that costTo seeds, so a goal cell of the field costs 0 if a
// body fits there.
std::int32_t RouteGrid::costAtCell(const std::vector<std::int32_t>& field, sf::Vector2i cell) const {
    std::int32_t best = unreachable;
    for (int r = cell.y; r <= cell.y + 2; ++r)
        for (int c = cell.x - bodyColumns + 1; c <= cell.x; ++c)
            if (fits(r, c)) best = std::min(best, field[index(r, c)]);
    return best;
}

unsigned RouteGrid::hazardsNear(const sf::FloatRect& body) const {
    const sf::Vector2i at = positionOf(body);
    return inside(at.y, at.x) ? hazards[index(at.y, at.x)] : 0u;
}

// Like hazardsNear, a body whose position is off the grid finds nothing near.
bool RouteGrid::lowPassageNear(const sf::FloatRect& body) const {
    const sf::Vector2i at = positionOf(body);
    return inside(at.y, at.x) && lowNear[index(at.y, at.x)] != 0;
}
