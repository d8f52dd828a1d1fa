#include "proving/LevelCheck.h"

#include "level/Level.h"
#include "proving/LevelDriver.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace {

const std::string itemKinds = {Cell::Diamond,    Cell::ExtraLife, Cell::Shield,
                               Cell::SpeedBoost, Cell::JumpBoost, Cell::Obelisk};
constexpr long detourFrames = 30000;     // a detour that needs more is counted as failed
constexpr std::int32_t chainReach = 48;  // further items closer than this are taken on the way
constexpr int chainLength = 12;
constexpr int stopEvery60 = 8;         // route frames between the places a detour may start
constexpr std::size_t departures = 3;  // places tried for each detour

// A timed hazard's deadly cells, and whether the body was among them in the frame before.
struct Zone {
    char kind;
    std::vector<sf::Vector2i> cells;  // x column, y row
    bool inside = false;
};

std::vector<Zone> zonesOf(const Level& level) {
    std::vector<Zone> zones;
    for (int r = 0; r < level.mapRows; ++r)
        for (int c = 0; c < level.mapWidth; ++c) {
            const char cell = cellAt(level.pristineMap, level.mapWidth, r, c);
            if (RouteGrid::hazardOf(cell) == 0) continue;
            Zone zone{cell, {}};
            forEachFootprintCell(*findFootprint(cell), r, c, [&](int zr, int zc) { zone.cells.push_back({zc, zr}); });
            zones.push_back(zone);
        }
    return zones;
}

// Follows a replayed route frame by frame and counts what it had to get right.
class DemandMeter {
public:
    RouteDemands demands;

    explicit DemandMeter(const Level& level)
        : zones(zonesOf(level)), sides(level.enemies.size(), 0), previous(level.player.body) {}

    void frame(const Level& level) {
        const Player& p = level.player;
        for (Zone& zone : zones) {
            const bool now = std::any_of(zone.cells.begin(), zone.cells.end(),
                                         [&](sf::Vector2i cell) { return bodyTouchesCell(p.body, cell.y, cell.x); });
            if (now && !zone.inside) count(zone.kind);
            zone.inside = now;
        }
        passEnemies(level);
        followJump(p);
        ++demands.frames;
    }

private:
    std::vector<Zone> zones;
    std::vector<int> sides;  // which side of each enemy the player was on, while level with it
    bool airborne = false;
    float lastSpeed = 0;
    sf::FloatRect previous;  // the body after the frame before
    sf::FloatRect takeOff;
    float highest = 0;

    void count(char kind) {
        if (kind == Cell::FireTrap) ++demands.fireCrossings;
        if (kind == Cell::LightningTrap) ++demands.lightningCrossings;
        if (kind == Cell::CeilingTrap) ++demands.ceilingCrossings;
    }

    void passEnemies(const Level& level) {
        const sf::FloatRect& b = level.player.body;
        for (std::size_t i = 0; i < level.enemies.size(); ++i) {
            const sf::FloatRect& e = level.enemies[i].body;
            // Level with it, or above it within a jump's height.
            const float above = (e.top + e.height) - (b.top + b.height);
            const bool levelWith =
                above > -tileSize && above < 5 * tileSize && std::fabs(b.left - e.left) < 4 * tileSize;
            const int side = (b.left + b.width / 2) < (e.left + e.width / 2) ? -1 : 1;
            if (!levelWith) {
                sides[i] = 0;
                continue;
            }
            if (sides[i] != 0 && sides[i] != side) ++demands.enemiesPassed;
            sides[i] = side;
        }
    }

    // A jump starts where the vertical speed turns upwards (from rest, or from a landing and a new
    // jump within one frame) and ends where a fall is stopped. Ground contact alone would not
    // do: while standing it flips with every world step.
    void followJump(const Player& p) {
        const bool launched = p.velocityY < 0 && p.velocityY < lastSpeed;
        const bool stopped = p.velocityY == 0 && (lastSpeed > 0 || p.hasHeadroom());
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

    void land(const sf::FloatRect& at) {
        airborne = false;
        demands.longestJump = std::max(demands.longestJump, std::fabs(at.left - takeOff.left) / tileSize);
        demands.highestJump = std::max(demands.highestJump, highest);
    }

    static float bottomOf(const sf::FloatRect& body) { return body.top + body.height; }
};

}  // namespace

bool completesLevel(Level& level, const Script& script, float frameTime) {
    LevelDriver driver(level, frameTime);
    driver.play(script);
    return level.completed && level.player.keys == level.requiredKeys;
}

LevelCheck::LevelCheck(Level& checked, float frameMicroseconds)
    : level(checked),
      grid(checked.pristineMap, checked.mapWidth),
      frameTime(frameMicroseconds),
      start(LevelSnapshot::take(checked)) {}

std::vector<RouteTarget> LevelCheck::cellsOf(const std::string& kinds) const {
    std::vector<RouteTarget> cells;
    for (int r = 0; r < level.mapRows; ++r)
        for (int c = 0; c < level.mapWidth; ++c)
            if (kinds.find(cellAt(level.pristineMap, level.mapWidth, r, c)) != std::string::npos)
                cells.push_back({r, c});
    return cells;
}

RouteResult LevelCheck::findRoute(const RouteLimits& limits) {
    RouteSearch search(level, grid, frameTime);
    RouteResult result = search.find(start, RouteGoal{cellsOf({Cell::Key}), true}, limits);
    framesSimulated += result.framesSimulated;
    return result;
}

RouteDemands LevelCheck::measure(const Script& route, std::vector<sf::Vector2f>* path) {
    start.restore(level);
    DemandMeter meter(level);
    LevelDriver driver(level, frameTime);
    driver.simulate(route, [&] {
        meter.frame(level);
        const sf::FloatRect& b = level.player.body;
        if (path) path->push_back({b.left + b.width / 2, b.top + b.height / 2});
    });
    return meter.demands;
}

std::vector<LevelCheck::Stop> LevelCheck::stopsAlong(const Script& route, int every) {
    std::vector<Stop> stops{{start, 0}};
    start.restore(level);
    LevelDriver driver(level, frameTime);
    driver.simulate(route, [&] {
        const int frame = driver.framesPlayed;
        if (frame % every == 0 && !level.completed) stops.push_back({LevelSnapshot::take(level), frame});
    });
    return stops;
}

// Every item the script's frames take or touch, played from the state, reached and the door after.
void LevelCheck::markTouched(const LevelSnapshot& from, const Script& script, std::vector<ItemReach>& items) {
    from.restore(level);
    LevelDriver driver(level, frameTime);
    const auto mark = [&] {
        for (ItemReach& item : items) {
            const RouteTarget& t = item.cell;
            const bool taken = cellAt(level.map, level.mapWidth, t.row, t.column) != item.kind;
            if (taken || bodyTouchesCell(level.player.body, t.row, t.column)) item.reached = item.doorAfter = true;
        }
    };
    driver.simulate(script, mark);
}

RouteGoal LevelCheck::restOfRoute(const LevelSnapshot& from) const {
    from.restore(level);
    RouteGoal goal{{}, true};
    for (const RouteTarget& key : cellsOf({Cell::Key}))
        if (cellAt(level.map, level.mapWidth, key.row, key.column) == Cell::Key) goal.visits.push_back(key);
    return goal;
}

std::vector<ItemReach> LevelCheck::checkItems(const Script& route, const RouteLimits& limits) {
    std::vector<ItemReach> items;
    for (const RouteTarget& cell : cellsOf(itemKinds))
        items.push_back(
            {cell, cellAt(level.pristineMap, level.mapWidth, cell.row, cell.column), false, false, 0, 0, {}});
    markTouched(start, route, items);
    RouteSearch probe(level, grid, frameTime);
    const std::vector<Stop> stops = stopsAlong(route, probe.framesLike60(stopEvery60));
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!items[i].reached || !items[i].doorAfter) tryItem(i, items, stops, limits);
    return items;
}

// A detour from the route to the item, on to other items near it, then the rest of the route.
bool LevelCheck::tryItem(std::size_t item, std::vector<ItemReach>& items, const std::vector<Stop>& stops,
                         const RouteLimits& limits) {
    std::map<std::size_t, std::vector<std::int32_t>> fields;
    const auto fieldOf = [&](std::size_t i) -> const std::vector<std::int32_t>& {
        auto found = fields.find(i);
        if (found == fields.end())
            found = fields.emplace(i, grid.costTo({{items[i].cell.column, items[i].cell.row}})).first;
        return found->second;
    };
    std::vector<std::pair<float, std::size_t>> order;
    for (std::size_t s = 0; s < stops.size(); ++s)
        order.push_back({grid.costAt(fieldOf(item), stops[s].state.player.body), s});
    std::sort(order.begin(), order.end());
    // No place the body can be in touches the cell: nothing to search.
    if (order.empty() || order.front().first >= static_cast<float>(RouteGrid::unreachable)) return false;
    RouteSearch search(level, grid, frameTime);
    RouteLimits detour = limits;
    detour.maxFrames = std::min(limits.maxFrames, detourFrames);
    for (std::size_t k = 0; k < order.size() && k < departures; ++k) {
        const LevelSnapshot& from = stops[order[k].second].state;
        RouteResult leg = search.find(from, RouteGoal{{items[item].cell}, false}, detour);
        framesSimulated += leg.framesSimulated;
        if (!leg.found) continue;
        items[item].reached = true;
        Script walk = leg.script;
        LevelSnapshot at = leg.end;
        for (int chained = 0; chained < chainLength; ++chained) {
            at.restore(level);
            std::size_t next = items.size();
            float best = static_cast<float>(chainReach);
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (items[i].doorAfter || i == item) continue;
                if (std::abs(items[i].cell.row - items[item].cell.row) > 12 ||
                    std::abs(items[i].cell.column - items[item].cell.column) > 24)
                    continue;
                const float cost = grid.costAt(fieldOf(i), level.player.body);
                if (cost < best) best = cost, next = i;
            }
            if (next == items.size()) break;
            RouteResult hop = search.find(at, RouteGoal{{items[next].cell}, false}, detour);
            framesSimulated += hop.framesSimulated;
            if (!hop.found) break;
            for (const ScriptRun& run : hop.script) appendFrames(walk, run.held, run.frames);
            at = hop.end;
            items[next].reached = true;
        }
        RouteResult rest = search.find(at, restOfRoute(at), limits);
        framesSimulated += rest.framesSimulated;
        if (!rest.found) continue;
        for (const ScriptRun& run : rest.script) appendFrames(walk, run.held, run.frames);
        markTouched(from, walk, items);
        items[item].detourFrom = stops[order[k].second].frame;
        items[item].detourToItem = 0;
        for (const ScriptRun& run : leg.script) items[item].detourToItem += run.frames;
        items[item].detour = walk;
        return true;
    }
    return false;
}
