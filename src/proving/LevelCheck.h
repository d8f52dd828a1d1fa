#pragma once
// Proves a level completable with the game's own frames: finds a route that takes the three keys
// and opens the door, replays it through Level::update, measures what it asks of a player, and
// tells for every pick-up and checkpoint whether it can be reached with the door still open to
// the player afterwards.
#include "level/WorldGeometry.h"
#include "proving/LevelSnapshot.h"
#include "proving/RouteGrid.h"
#include "proving/RouteSearch.h"
#include "proving/text/ReplayText.h"

#include <SFML/System/Vector2.hpp>
#include <optional>
#include <string>
#include <vector>

class Level;

// Plays the script through Level::update at the frame time; true when it ends with the level
// completed and every key held.
bool completesLevel(Level& level, const Script& script, float frameTime);

struct RouteDemands {
    int fireCrossings = 0;       // fire traps passed through while they were harmless
    int lightningCrossings = 0;  // passes under a lightning trap
    int ceilingCrossings = 0;    // passes under a ceiling trap
    int enemiesPassed = 0;
    float longestJump = 0;  // cells from take-off to landing
    float highestJump = 0;  // cells risen above the take-off
    int frames = 0;

    int timedCrossings() const { return fireCrossings + lightningCrossings + ceilingCrossings + enemiesPassed; }
};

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

class LevelCheck {
public:
    Level& level;
    RouteGrid grid;
    float frameTime;
    LevelSnapshot start;
    long framesSimulated = 0;

    // The level must stand at its start, past its story panel.
    LevelCheck(Level& level, float frameTime);

    std::vector<RouteTarget> cellsOf(const std::string& kinds) const;
    // A route from the start that takes every key and opens the door.
    RouteResult findRoute(const RouteLimits& limits = {});
    // Replays the route from the start with the level's frames and measures it; path, when
    // given, receives the body's centre in every frame.
    RouteDemands measure(const Script& route, std::vector<sf::Vector2f>* path = nullptr);
    // Every diamond, extra life, power-up and checkpoint: reached from the start, then the door.
    std::vector<ItemReach> checkItems(const Script& route, const RouteLimits& limits = {});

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
