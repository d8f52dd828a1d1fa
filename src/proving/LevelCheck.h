#pragma once
// Proves a level completable with the game's own frames: finds a route that takes the three keys
// and opens the door, replays it through Level::update, measures what it asks of a player
// (DemandMeter), and tells for every pick-up and checkpoint whether it can be reached with the
// door still open to the player afterwards (ItemDetours).
#include "level/WorldGeometry.h"
#include "proving/DemandMeter.h"
#include "proving/ItemDetours.h"
#include "proving/LevelSnapshot.h"
#include "proving/RouteGrid.h"
#include "proving/RouteSearch.h"
#include "proving/text/ReplayText.h"

#include <SFML/System/Vector2.hpp>
#include <vector>

class Level;

// Plays the script through Level::update at the frame time; true when it ends with the level
// completed and every key held.
bool completesLevel(Level& level, const Script& script, float frameTime);

class LevelCheck {
public:
    Level& level;
    RouteGrid grid;
    float frameTime;
    LevelSnapshot start;
    long framesSimulated = 0;

    // The level must stand at its start, past its story panel.
    LevelCheck(Level& level, float frameTime);

    // A route from the start that takes every key and opens the door.
    RouteResult findRoute(const RouteLimits& limits = {});
    // The same from a state of the level along the way (the keys it holds already count).
    RouteResult findRouteFrom(const LevelSnapshot& from, const RouteLimits& limits = {});
    // Replays the route from the start with the level's frames and measures it; path, when
    // given, receives the body's centre in every frame.
    RouteDemands measure(const Script& route, std::vector<sf::Vector2f>* path = nullptr);
    // Every diamond, extra life, power-up and checkpoint: reached from the start, then the door.
    std::vector<ItemReach> checkItems(const Script& route, const RouteLimits& limits = {});
};
