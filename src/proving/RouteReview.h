#pragma once
// What a person meets along a level's route, beyond the width of each crossing: what a death
// costs, where a jump or a drop lands out of sight beside danger, when each kind of hazard is
// first met and how, and how long the route goes without a rest. Read from the human model's
// report on the committed route, for the window size it was played in.
#include "proving/HumanModel.h"

#include <SFML/System/Vector2.hpp>
#include <string>
#include <vector>

class Level;

struct DeathCost {
    const Crossing* crossing;
    float seconds;  // route play and a person's waits from the last checkpoint to the crossing's end
};

struct BlindLanding {
    sf::Vector2i from;  // feet cells at take-off and at landing (x column, y row)
    sf::Vector2i to;
    std::string dangers;  // what lies within reach of the landing
};

struct FirstMeeting {
    HumanModel::Danger kind = HumanModel::Danger::Fire;
    const char* name = "";
    float seconds = -1;  // of play with waits; -1 when the route never meets it
    sf::Vector2i cell;
    unsigned with = 0;  // the other kinds met in the same crossing
};

class RouteReview {
public:
    // A death must not send a person back more than this; a landing out of sight must not lie
    // this near to danger; this long without a crossing is a rest.
    static constexpr float maxDeathCost = 20;
    static constexpr int landingReach = 3;
    static constexpr int flightRows = 3;  // a flight that lands this many rows lower or more
    static constexpr float restSeconds = 3;

    std::vector<DeathCost> deathCosts;  // in route order
    std::vector<BlindLanding> blindLandings;
    int flights = 0;       // of flightRows or more
    int landingsSeen = 0;  // of them, landing in view at take-off
    std::vector<FirstMeeting> firstMeetings;
    float longestWithoutRest = 0;  // seconds
    sf::Vector2i restlessFrom, restlessTo;

    RouteReview(const Level& level, const HumanReport& report, float frameTime, sf::Vector2u view);

    const DeathCost* worstDeath() const;
    int deathsTooCostly() const;

private:
    const Level& level;
    const HumanReport& report;
    float frameTime;
    sf::Vector2u view;

    float seconds(int frames) const;
    float waitedBefore(std::size_t crossing) const;
    unsigned dangerWithin(sf::Vector2i feet, int reach) const;
    void findDeathCosts();
    void findBlindLandings();
    void findFirstMeetings();
    void findLongestWithoutRest();
};
