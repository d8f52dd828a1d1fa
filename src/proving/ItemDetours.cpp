/*
 * Decides for the item cells of the map whether a player can get to them and still finish, by
 * replaying the route and then searching for detours. The check first marks what the route
 * touches, then collects level states along it as departure points, and hands the items still open
 * to the detour search. A detour that succeeds is replayed too, so it can settle several items and
 * spare them a search of their own. These steps share one level object, so a step restores the
 * snapshot it plays from instead of relying on where the last one stopped.
 */
#include "proving/ItemDetours.h"

#include "level/Level.h"
#include "proving/LevelDriver.h"

#include <algorithm>
#include <map>

namespace {

// Every character of the legend that is an item to reach.
const std::string itemKinds = [] {
    std::string kinds;
    for (const CellKind& kind : cellKinds)
        if (kind.item()) kinds += kind.cell;
    return kinds;
}();
constexpr long detourFrames = 30000;     // a detour that needs more is counted as failed
constexpr std::int32_t chainReach = 48;  // further items closer than this are taken on the way
constexpr int chainLength = 12;
constexpr int stopEvery60 = 8;         // route frames between the places a detour may start
constexpr std::size_t departures = 3;  // places tried for each detour

}  // namespace

std::vector<RouteTarget> cellsOf(const Level& level, const std::string& kinds) {
    std::vector<RouteTarget> cells;
    for (int r = 0; r < level.mapRows; ++r)
        for (int c = 0; c < level.mapWidth; ++c)
            if (kinds.find(cellAt(level.pristineMap, level.mapWidth, r, c)) != std::string::npos)
                cells.push_back({r, c});
    return cells;
}

ItemDetours::ItemDetours(Level& checked, const RouteGrid& routeGrid, float frameMicroseconds, const LevelSnapshot& from)
    : level(checked), grid(routeGrid), frameTime(frameMicroseconds), start(from) {}

std::vector<ItemReach> ItemDetours::check(const Script& route, const RouteLimits& limits) {
    std::vector<ItemReach> items;
    for (const RouteTarget& cell : cellsOf(level, itemKinds))
        items.push_back(
            {cell, cellAt(level.pristineMap, level.mapWidth, cell.row, cell.column), false, false, 0, 0, {}});
    markTouched(start, route, items);
    const std::vector<Stop> stops = stopsAlong(route, framesLike60(stopEvery60, frameTime));
    // An item already settled by an earlier item's detour is skipped here, so the order of the
    // list affects which items get a detour of their own.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!items[i].reached || !items[i].doorAfter) tryItem(i, items, stops, limits);
    return items;
}

std::vector<ItemDetours::Stop> ItemDetours::stopsAlong(const Script& route, int every) {
    std::vector<Stop> stops{{start, 0}};
    start.restore(level);
    LevelDriver driver(level, frameTime);
    driver.simulate(route, [&] {
        const int frame = driver.framesPlayed;
        // With every at 8, frames 8, 16 and 24 become stops beside the start at 0; frames on which
        // the level is completed are left out.
        if (frame % every == 0 && !level.completed) stops.push_back({LevelSnapshot::take(level), frame});
    });
    return stops;
}

// Every item the script's frames take or touch, played from the state, reached and the door after.
void ItemDetours::markTouched(const LevelSnapshot& from, const Script& script, std::vector<ItemReach>& items) {
    from.restore(level);
    LevelDriver driver(level, frameTime);
    const auto mark = [&] {
        for (ItemReach& item : items) {
            const RouteTarget& t = item.cell;
            const bool taken = cellAt(level.map, level.mapWidth, t.row, t.column) != item.kind;
            // A cell that keeps its character when used still counts through the body touching it.
            // Both flags are set at the touch, before the script has ended, so the script must be
            // one that goes on to open the door.
            if (taken || bodyTouchesCell(level.player.body, t.row, t.column)) item.reached = item.doorAfter = true;
        }
    };
    driver.simulate(script, mark);
}

RouteGoal ItemDetours::restOfRoute(const LevelSnapshot& from) const {
    from.restore(level);
    RouteGoal goal{{}, true};
    // The level now stands at the given state, so keys already taken are gone from the working map
    // and drop out of the goal.
    for (const RouteTarget& key : cellsOf(level, {Cell::Key}))
        if (cellAt(level.map, level.mapWidth, key.row, key.column) == Cell::Key) goal.visits.push_back(key);
    return goal;
}

// A detour from the route to the item, on to other items near it, then the rest of the route.
bool ItemDetours::tryItem(std::size_t item, std::vector<ItemReach>& items, const std::vector<Stop>& stops,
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
        RouteResult leg = search.find(from, RouteGoal{{items[item].cell}, false, true}, detour);
        framesSimulated += leg.framesSimulated;
        if (!leg.found) continue;
        // Stays set even when no way to the door is found, which is how an item can end up reached
        // but without doorAfter.
        items[item].reached = true;
        Script walk = leg.script;
        LevelSnapshot at = leg.end;
        for (int chained = 0; chained < chainLength; ++chained) {
            at.restore(level);
            std::size_t next = items.size();
            float best = static_cast<float>(chainReach);
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (items[i].doorAfter || i == item) continue;
                // The box is centred on the item first asked for, not on the last one taken, so a
                // chain cannot wander off across the map.
                if (std::abs(items[i].cell.row - items[item].cell.row) > 12 ||
                    std::abs(items[i].cell.column - items[item].cell.column) > 24)
                    continue;
                const float cost = grid.costAt(fieldOf(i), level.player.body);
                // With costs of 30, 47 and 48, the 30 wins; 48 alone would leave next at
                // items.size() and end the chain.
                if (cost < best) best = cost, next = i;
            }
            if (next == items.size()) break;
            RouteResult hop = search.find(at, RouteGoal{{items[next].cell}, false, true}, detour);
            framesSimulated += hop.framesSimulated;
            // A failed hop ends the chain but keeps the walk up to the last item taken, and the
            // door is searched from there.
            if (!hop.found) break;
            for (const ScriptRun& run : hop.script) appendFrames(walk, run.held, run.frames);
            at = hop.end;
            items[next].reached = true;
        }
        RouteResult rest = search.find(at, restOfRoute(at), limits);
        framesSimulated += rest.framesSimulated;
        if (!rest.found) continue;
        for (const ScriptRun& run : rest.script) appendFrames(walk, run.held, run.frames);
        // Replays the joined walk from its stop, which sets doorAfter for this item and for others
        // touched on the way.
        markTouched(from, walk, items);
        items[item].detourFrom = stops[order[k].second].frame;
        items[item].detourToItem = 0;
        for (const ScriptRun& run : leg.script) items[item].detourToItem += run.frames;
        items[item].detour = walk;
        return true;
    }
    return false;
}
