#pragma once
// The route a person plays best. The route search is near greedy and takes the first way it
// finds: how much it trusts its estimate decides which way that is, and one way may ask for a
// frame-exact hop between two crushers where another waits beside them. So the search runs with
// several weights, the human model plays each route found, and the one that asks least of a
// person is kept: no crossing too tight, no blind landing beside danger, no death too far from a
// checkpoint, then a rest between every two hard passages, then each kind of hazard first met
// by itself (one crossing of a fire and a saw together teaches neither), then the widest
// tightest crossing. Each weight is tried with every move, with a person's moves only (the
// search hops on a spot where a person would stand and wait), and with a person's jumps too.
//
// A whole search is a blunt tool: the way that mends one passage may spoil another further on.
// So the best route is then mended where it first asks too much: from the safe spot before that
// crossing (or the one before it), after a short wait or none, the rest of the way is searched
// again with every move set, and a route that a person plays better as a whole takes its place.
#include "proving/HumanModel.h"
#include "proving/RouteSearch.h"

#include <SFML/System/Vector2.hpp>
#include <functional>
#include <memory>
#include <vector>

class Level;

// A crossing that breaks a rule: the route frames of the safe spots before it, nearest first
// (-1 for the start), back to where the crossing before the one before it begins, and the way
// it goes; and a few frames inside it where the route stands on a floor: a wait there, where it
// is safe, cuts the crossing in two.
struct RouteFault {
    std::vector<int> spots;
    Actions toward;
    std::vector<int> inside;
};

struct RouteCandidate {
    float weight = 0;
    bool personMoves = false;
    bool personJumps = false;
    int mendedAt = -1;  // route frames kept from an earlier route, -1 for a route searched from the start
    int waitedThere = 0;
    bool jumpedFirst = false;  // and then jumped towards the way on before searching
    RouteResult route;
    bool completes = false;
    int tooTight = 0;    // crossings under the required frames
    int blind = 0;       // blind landings beside danger
    int tooCostly = 0;   // crossings whose death costs too much
    int restless = 0;    // hard passages following another without a rest
    int firstAlone = 0;  // kinds of hazard first met alone
    int tightest = 0;    // frames of the tightest crossing
    float playing = 0;   // seconds, with a person's waits
    // Where the route breaks a rule or meets a kind of hazard with another: for each such
    // crossing, the rules that weigh most first, then in route order, the spots it may be
    // mended from.
    std::vector<RouteFault> faults;

    bool betterThan(const RouteCandidate& other) const;
};

class PersonRoute {
public:
    struct MoveSet {
        bool personMoves;
        bool personJumps;
    };
    static constexpr float weights[] = {100, 40, 250, 60, 160};
    static constexpr MoveSet moveSets[] = {{false, false}, {true, false}, {true, true}};
    // Mending from a spot: the search again, after a wait there (in 60 fps frames; another phase
    // of the traps) or not, or after a jump towards the way on (over what the route walked
    // through); the faults tried in each round, and the rounds.
    struct MendStart {
        int wait60;
        bool jump;
    };
    static constexpr MendStart mendStarts[] = {{0, false}, {45, false}, {0, true}, {45, true}};
    static constexpr float mendWeights[] = {100, 250};
    static constexpr int crossingsBack = 2;
    static constexpr int framesInside = 4;
    static constexpr int faultsTried = 3;
    static constexpr int mendRounds = 12;

    std::vector<RouteCandidate> candidates;  // the searches from the start, then each mend taken

    // freshLevel builds the level at its start, past its story panel.
    PersonRoute(const std::function<std::unique_ptr<Level>()>& freshLevel, float frameTime, sf::Vector2u view);

    const RouteCandidate* best() const;

private:
    std::function<std::unique_ptr<Level>()> freshLevel;
    float frameTime;
    sf::Vector2u view;

    void search(const LevelSnapshot* from, const Script& before, const RouteCandidate& base,
                std::vector<RouteCandidate>& found) const;
    bool mend();
    void mendFrom(const RouteCandidate& current, int spot, Actions toward, bool inside,
                  std::vector<RouteCandidate>& found) const;
    RouteCandidate judged(RouteCandidate c) const;
};
