/*
 * Scores a route from the level's state after each frame, by comparing it with what was kept from
 * the frame before. Entering a trap's cells or changing sides with an enemy adds to a count at
 * once, while a jump's length is taken when it lands. The meter must therefore be built before the
 * first frame and given each frame once, in order.
 */
#include "proving/DemandMeter.h"

#include "level/Level.h"
#include "proving/RouteGrid.h"

#include <algorithm>
#include <cmath>

namespace {

float bottomOf(const sf::FloatRect& body) { return body.top + body.height; }

}  // namespace

int RouteDemands::crossingsOf(char trap) const {
    const auto found = trapCrossings.find(trap);
    return found == trapCrossings.end() ? 0 : found->second;
}

int RouteDemands::timedCrossings() const {
    int sum = enemiesPassed;
    for (const auto& [trap, crossings] : trapCrossings) sum += crossings;
    return sum;
}

// One side per enemy, matched by index, so the enemy list must keep its order and not grow.
DemandMeter::DemandMeter(const Level& level)
    : zones(zonesOf(level)), sides(level.enemies.size(), 0), previous(level.player.body) {}

std::vector<DemandMeter::Zone> DemandMeter::zonesOf(const Level& level) {
    std::vector<Zone> found;
    for (int r = 0; r < level.mapRows; ++r)
        for (int c = 0; c < level.mapWidth; ++c) {
            const char cell = cellAt(level.pristineMap, level.mapWidth, r, c);
            if (RouteGrid::hazardOf(cell) == 0) continue;
            Zone zone{cell, {}};
            // The callback gives row then column, but cells store x as the column.
            forEachFootprintCell(*findFootprint(cell), r, c, [&](int zr, int zc) { zone.cells.push_back({zc, zr}); });
            found.push_back(zone);
        }
    return found;
}

void DemandMeter::frame(const Level& level) {
    const Player& p = level.player;
    for (Zone& zone : zones) {
        const bool now = std::any_of(zone.cells.begin(), zone.cells.end(),
                                     [&](sf::Vector2i cell) { return bodyTouchesCell(p.body, cell.y, cell.x); });
        // Entry counts, not the stay: 30 frames inside add 1, and leaving and returning adds
        // another.
        if (now && !zone.inside) ++demands.trapCrossings[zone.kind];
        zone.inside = now;
    }
    passEnemies(level);
    followJump(p);
    ++demands.frames;
}

void DemandMeter::passEnemies(const Level& level) {
    const sf::FloatRect& b = level.player.body;
    for (std::size_t i = 0; i < level.enemies.size(); ++i) {
        const sf::FloatRect& e = level.enemies[i].body;
        // Level with it, or above it within a jump's height.
        const float above = (e.top + e.height) - (b.top + b.height);
        const bool levelWith = above > -tileSize && above < 5 * tileSize && std::fabs(b.left - e.left) < 4 * tileSize;
        const int side = (b.left + b.width / 2) < (e.left + e.width / 2) ? -1 : 1;
        if (!levelWith) {
            sides[i] = 0;
            continue;
        }
        // A side of 0 means the last frame was not level, so returning on the far side counts
        // nothing.
        if (sides[i] != 0 && sides[i] != side) ++demands.enemiesPassed;
        sides[i] = side;
    }
}

// A jump starts where the vertical speed turns upwards (from rest, or from a landing and a new
// jump within one frame) and ends where a fall is stopped. Ground contact alone would not
// do: while standing it flips with every world step.
void DemandMeter::followJump(const Player& p) {
    // Y grows downwards: from 0 to -10 is a launch, from -10 to -9 is the same jump slowing.
    const bool launched = p.velocityY < 0 && p.velocityY < lastSpeed;
    const bool stopped = p.velocityY == 0 && (lastSpeed > 0 || p.hasHeadroom());
    // Must precede the new take-off, which overwrites the old; on a relaunch the landing is the
    // previous body, as this one has already risen.
    if (airborne && (launched || stopped)) land(launched ? previous : p.body);
    if (launched) {
        airborne = true;
        takeOff = previous;
        highest = 0;
    }
    if (airborne) highest = std::max(highest, (bottomOf(takeOff) - bottomOf(p.body)) / tileSize);
    lastSpeed = p.velocityY;
    previous = p.body;
}

void DemandMeter::land(const sf::FloatRect& at) {
    airborne = false;
    demands.longestJump = std::max(demands.longestJump, std::fabs(at.left - takeOff.left) / tileSize);
    demands.highestJump = std::max(demands.highestJump, highest);
}
