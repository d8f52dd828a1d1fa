/*
 * Finds routes, measures them and checks items on one level, using a grid built from its untouched
 * map and a snapshot taken at construction. A found route can be passed back in for measuring and
 * item checks, both of which play it from that snapshot. Frames spent by searches are added to
 * framesSimulated; the replay made for measuring is not.
 */
#include "proving/LevelCheck.h"

#include "level/Level.h"
#include "proving/DemandMeter.h"
#include "proving/ItemDetours.h"
#include "proving/LevelDriver.h"

bool completesLevel(Level& level, const Script& script, float frameTime) {
    LevelDriver driver(level, frameTime);
    driver.play(script);
    // Completion alone is not enough: a level finished with a different number of keys than
    // required counts as a failure. The script plays from wherever the level stands.
    return level.completed && level.player.keys == level.requiredKeys;
}

LevelCheck::LevelCheck(Level& checked, float frameMicroseconds)
    : level(checked),
      grid(checked.pristineMap, checked.mapWidth),
      frameTime(frameMicroseconds),
      start(LevelSnapshot::take(checked)) {}

RouteResult LevelCheck::findRoute(const RouteLimits& limits) { return findRouteFrom(start, limits); }

RouteResult LevelCheck::findRouteFrom(const LevelSnapshot& from, const RouteLimits& limits) {
    RouteSearch search(level, grid, frameTime);
    RouteResult result = search.find(from, RouteGoal{cellsOf(level, {Cell::Key}), true}, limits);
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

std::vector<ItemReach> LevelCheck::checkItems(const Script& route, const RouteLimits& limits) {
    ItemDetours detours(level, grid, frameTime, start);
    std::vector<ItemReach> items = detours.check(route, limits);
    framesSimulated += detours.framesSimulated;
    return items;
}
