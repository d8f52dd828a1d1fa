#pragma once
// The route a person plays best. The route search is near greedy and takes the first way it
// finds: how much it trusts its estimate decides which way that is, and one way may ask for a
// frame-exact hop between two crushers where another waits beside them. So the search runs with
// several weights, the human model plays each route found, and the one that asks least of a
// person is kept: no crossing too tight, no blind landing beside danger, no death too far from a
// checkpoint, then a rest between every two hard passages, then each kind of hazard first met
// by itself (one crossing of a fire and a saw together teaches neither), then the widest
// tightest crossing. Each weight is tried with every move and with a person's moves only (the
// search hops on a spot where a person would stand and wait).
#include "proving/HumanModel.h"
#include "proving/RouteSearch.h"

#include <SFML/System/Vector2.hpp>
#include <functional>
#include <memory>
#include <vector>

class Level;

struct RouteCandidate {
    float weight = 0;
    bool personMoves = false;
    RouteResult route;
    bool completes = false;
    int tooTight = 0;    // crossings under the required frames
    int blind = 0;       // blind landings beside danger
    int tooCostly = 0;   // crossings whose death costs too much
    int restless = 0;    // hard passages following another without a rest
    int firstAlone = 0;  // kinds of hazard first met alone
    int tightest = 0;    // frames of the tightest crossing
    float playing = 0;   // seconds, with a person's waits

    bool betterThan(const RouteCandidate& other) const;
};

class PersonRoute {
public:
    static constexpr float weights[] = {100, 40, 250, 60, 160};

    std::vector<RouteCandidate> candidates;  // in the order of weights; only routes found

    // freshLevel builds the level at its start, past its story panel.
    PersonRoute(const std::function<std::unique_ptr<Level>()>& freshLevel, float frameTime, sf::Vector2u view);

    const RouteCandidate* best() const;

private:
    RouteCandidate judged(Level& level, const RouteLimits& limits, const RouteResult& route, float frameTime,
                          sf::Vector2u view) const;
};
