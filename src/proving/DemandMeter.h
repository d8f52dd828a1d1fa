#pragma once
// Follows a replayed route frame by frame and counts what it had to get right: the timed traps
// passed, the enemies passed, the longest and the highest jump.
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <map>
#include <vector>

class Level;
class Player;

struct RouteDemands {
    // Passes into the deadly cells of each trap whose cells come and go, by the trap's character:
    // through a fire trap while it was harmless, under a lightning or a ceiling trap.
    std::map<char, int> trapCrossings;
    int enemiesPassed = 0;
    float longestJump = 0;  // cells from take-off to landing
    float highestJump = 0;  // cells risen above the take-off
    int frames = 0;

    int crossingsOf(char trap) const;
    int timedCrossings() const;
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
    void passEnemies(const Level& level);
    void followJump(const Player& p);
    void land(const sf::FloatRect& at);
};
