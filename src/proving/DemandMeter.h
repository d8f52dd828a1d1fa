#pragma once
// Follows a replayed route frame by frame and counts what it had to get right: the timed traps
// passed, the enemies passed, the longest and the highest jump.
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <vector>

class Level;
class Player;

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

class DemandMeter {
public:
    RouteDemands demands;

    // The level as it stands before the route's first frame.
    explicit DemandMeter(const Level& level);

    // After each frame of the route.
    void frame(const Level& level);

private:
    // A timed hazard's deadly cells, and whether the body was among them in the frame before.
    struct Zone {
        char kind;
        std::vector<sf::Vector2i> cells;  // x column, y row
        bool inside = false;
    };

    std::vector<Zone> zones;
    std::vector<int> sides;  // which side of each enemy the player was on, while level with it
    bool airborne = false;
    float lastSpeed = 0;
    sf::FloatRect previous;  // the body after the frame before
    sf::FloatRect takeOff;
    float highest = 0;

    static std::vector<Zone> zonesOf(const Level& level);
    void count(char kind);
    void passEnemies(const Level& level);
    void followJump(const Player& p);
    void land(const sf::FloatRect& at);
};
