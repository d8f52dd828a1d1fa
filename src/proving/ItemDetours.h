#pragma once
// Tells for every pick-up and checkpoint whether it can be reached with the door still open to
// the player afterwards: what the route itself touches counts at once; each other item gets a
// detour from the nearest places along the route, takes other items close by on the way, and
// then searches the rest of the route to the door.
#include "proving/LevelSnapshot.h"
#include "proving/RouteGrid.h"
#include "proving/RouteSearch.h"

#include <string>
#include <vector>

class Level;

// Whether a pick-up or checkpoint can be reached, and whether the door can still be opened after.
struct ItemReach {
    RouteTarget cell;
    char kind;
    bool reached = false;
    bool doorAfter = false;
    // For an item the route itself does not take: the route frame the detour leaves it at, and
    // the detour from there on, through the item to the door (empty when none was needed).
    int detourFrom = 0;
    int detourToItem = 0;  // frames of the detour up to the item
    Script detour;
};

// The cells of the pristine map that hold one of the kinds, row by row.
std::vector<RouteTarget> cellsOf(const Level& level, const std::string& kinds);

class ItemDetours {
public:
    Level& level;
    const RouteGrid& grid;
    float frameTime;
    const LevelSnapshot& start;
    long framesSimulated = 0;

    ItemDetours(Level& level, const RouteGrid& grid, float frameTime, const LevelSnapshot& start);

    // Every diamond, extra life, power-up and checkpoint: reached from the start, then the door.
    std::vector<ItemReach> check(const Script& route, const RouteLimits& limits);

private:
    struct Stop {
        LevelSnapshot state;
        int frame;
    };
    std::vector<Stop> stopsAlong(const Script& route, int every);
    void markTouched(const LevelSnapshot& from, const Script& script, std::vector<ItemReach>& items);
    bool tryItem(std::size_t item, std::vector<ItemReach>& items, const std::vector<Stop>& stops,
                 const RouteLimits& limits);
    RouteGoal restOfRoute(const LevelSnapshot& from) const;
};
