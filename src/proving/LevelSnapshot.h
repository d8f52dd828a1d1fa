#pragma once
// The mutable state of a level at one instant, so that play can go back to it: a search tries
// one input from a state, restores it, and tries the next, without rebuilding the level.
// Sounds, sprites and texts are left out: they only show what the state already says.
#include <SFML/Graphics/Rect.hpp>
#include <cstdint>
#include <vector>

class Level;

class LevelSnapshot {
public:
    struct PlayerState {
        sf::FloatRect body;
        sf::FloatRect respawnRect;
        float velocityX;
        float velocityY;
        bool onGround;
        bool jumpAnimating;
        bool jumpStarted;
        bool crouching;
        bool facingRight;
        bool dead;
        float animClock;
        float stepClock;
        int keys;
        int lives;
        int diamonds;
        float speedBoostTime;
        float jumpBoostTime;
        float shieldTime;
    };
    struct EnemyState {
        float speed;
        sf::FloatRect body;
        float animClock;
        bool active;
    };
    // A working-map cell that differs from the untouched map: its row-major index and character.
    struct CellChange {
        std::int32_t index;
        char cell;
    };
    struct Clocks {
        float diamond, obelisk, key, ceilingTrap, lightning, saw, fire;
    };

    PlayerState player{};
    std::vector<EnemyState> enemies;
    std::vector<CellChange> mapChanges;
    Clocks clocks{};
    int stars = 0;
    bool completed = false;
    float cameraX = 0;
    float cameraY = 0;

    static LevelSnapshot take(const Level& level);
    // Puts the level back into the saved state; the level must be the one it was taken from
    // (or one built from the same map, start and enemies).
    void restore(Level& level) const;

    bool operator==(const LevelSnapshot& other) const;
    bool operator!=(const LevelSnapshot& other) const { return !(*this == other); }
};
