#pragma once
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>

class Level;

// Walks along its row between two turn markers ('5'), through walls and gravity alike, and kills
// an unshielded player on contact. Nothing resets it.
class Enemy {
public:
    float speed = 0.05f;  // world pixels per tick, signed; positive is to the right
    sf::FloatRect body;
    sf::Sprite sprite;
    float animClock = 0;
    bool active = true;
    Level* level;
    int row;
    int column;

    Enemy(int row, int column, Level* level);

    // One world step: move, turn, animate.
    void update(float t);
    void turnAtMarkers();
    void draw();  // the enemy where it stands
};
