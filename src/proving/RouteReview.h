#pragma once
// What a person meets along a level's route, beyond the width of each crossing: what a death
// costs, where a jump or a drop lands out of sight beside danger, when each kind of hazard is
// first met and how, how long the route goes without a rest and whether hard passages get one
// between them, and which diamonds the route leaves can still be gone back for. Read from the
// human model's report on the committed route, for the window size it was played in.
#include "proving/HumanModel.h"

#include <SFML/System/Vector2.hpp>
#include <string>
#include <vector>

class Level;

struct DeathCost {
    const Crossing* crossing;
    float seconds;  // route play and a person's waits from the last checkpoint to the crossing's end
};

// The play from a checkpoint (or the start) to the next: where it begins and what the dearest
// death in it costs.
struct Stretch {
    sf::Vector2i from;  // feet cell where the checkpoint was touched (x column, y row)
    float worstDeath = 0;
};

struct BlindLanding {
    int frame;          // route frame of the take-off
    sf::Vector2i from;  // feet cells at take-off and at landing (x column, y row)
    sf::Vector2i to;
    std::string dangers;  // what lies within reach of the landing
};

struct FirstMeeting {
    HumanModel::Danger kind = HumanModel::Danger::Fire;
    const char* name = "";
    float seconds = -1;  // of play with waits; -1 when the route never meets it
    sf::Vector2i cell;
    unsigned with = 0;  // the other kinds near in the same crossing, deadly ground included
    int crossing = -1;  // its index in the route's crossings

    bool alone() const { return seconds >= 0 && with == 0; }
};

// Two hard passages with no rest between them.
struct Restless {
    const Crossing* first;
    const Crossing* second;
};

// A diamond the route does not take, and whether a person who walked on past it can still go
// back for it from the route's next stretch.
struct MissedDiamond {
    sf::Vector2i cell;    // x column, y row
    sf::Vector2i passed;  // feet cell where the route comes nearest to it
    bool reachable = false;
};

class RouteReview {
public:
    // A death must not send a person back more than this; a landing out of sight must not lie
    // this near to danger; this long without a crossing is a rest.
    static constexpr float maxDeathCost = 20;
    static constexpr int landingReach = 3;
    static constexpr int flightRows = 3;  // a flight that lands this many rows lower or more
    static constexpr float restSeconds = 3;
    // A hard passage: a crossing allowing fewer than twice the frames a crossing must allow, or
    // the last crossing before the next checkpoint (or the door), where a death costs the most.
    static constexpr int hardWindowFactor = 2;
    // The opening: the first seconds of play, and how many kinds of hazard it may meet.
    static constexpr float openingSeconds = 20;
    // A missed diamond is gone back for from where the route stands this long after passing it.
    static constexpr float missedAfter = 3;

    std::vector<DeathCost> deathCosts;  // in route order
    std::vector<Stretch> stretches;     // in route order, the first from the start
    std::vector<BlindLanding> blindLandings;
    int flights = 0;       // of flightRows or more
    int landingsSeen = 0;  // of them, landing in view at take-off
    std::vector<FirstMeeting> firstMeetings;
    float longestWithoutRest = 0;  // seconds
    sf::Vector2i restlessFrom, restlessTo;
    int hardPassages = 0;
    std::vector<Restless> restless;  // hard passages following each other without a rest
    std::vector<MissedDiamond> missedDiamonds;
    int diamonds = 0;  // in the level

    RouteReview(const Level& level, const HumanReport& report, float frameTime, sf::Vector2u view);

    // The rules a route must keep: no death too far back, no blind landing beside danger and a
    // rest between every two hard passages.
    bool holds() const;
    const DeathCost* worstDeath() const;
    int deathsTooCostly() const;
    // The kinds of hazard first met within the seconds of play.
    int kindsMetWithin(float seconds) const;
    int missedReachable() const;
    bool isHard(std::size_t crossing) const;

private:
    const Level& level;
    const HumanReport& report;
    float frameTime;
    sf::Vector2u view;
    std::vector<bool> endsStretch;  // per crossing: the last before a checkpoint or the door

    float seconds(int frames) const;
    float waitedBefore(std::size_t crossing) const;
    unsigned dangerWithin(sf::Vector2i feet, int reach) const;
    void findDeathCosts();
    void findStretchEnds();
    void findBlindLandings();
    void findFirstMeetings();
    void findLongestWithoutRest();
    void findRestless();
    void findMissedDiamonds();
};
