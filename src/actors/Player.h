#pragma once
#include <SFML/Audio/Sound.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>

class Level;

// The character the player steers: a rectangular body that runs, jumps and crouches through the
// level's map. Its collision with the map is where pick-ups, traps, checkpoints and the door act.
class Player {
public:
    bool facingRight = true;
    float stepClock = 0;  // footstep pacing
    sf::Sound stepSound;
    sf::Sound diamondSound;
    sf::Sound keySound;
    sf::Sound lifeSound;
    sf::Sound doorSound;
    sf::Sound boostSound;
    sf::Sound hitSound;
    sf::Sound shieldSound;
    Level* level;
    bool dead = false;
    int keys = 0;
    float velocityX = 0.1f;  // the body moves velocityX * pixelScale pixels per tick
    float velocityY = 0.1f;  // negative is upwards; the body moves 2 * velocityY pixels per tick
    int lives = 5;
    int diamonds = 0;
    sf::FloatRect body;
    sf::FloatRect respawnRect;
    bool onGround = false;
    bool jumpAnimating = false;
    bool jumpStarted = false;
    bool crouching = false;
    sf::Sprite idleSprite;
    sf::Sprite runSprite;
    sf::Sprite jumpSprite;
    sf::Sprite fallSprite;
    sf::Sprite crouchSprite;
    sf::Sprite crouchWalkSprite;
    sf::Sprite shieldSprite;
    float animClock = 0;
    float speedBoostTime = 0;  // seconds left
    float speedBoostFactor = 1.3f;
    float jumpBoostTime = 0;
    float jumpBoostGravityFactor = 0.8f;
    float shieldTime = 0;

    explicit Player(Level* level);

    // One world step: move, collide, pose (the level splits a long frame into several).
    void update(float t);
    // The posture of the last update where it stands, with the shield if it was up in that update.
    void draw();
    void collide(int axis);
    bool hasHeadroom() const;
    bool canStand() const;

    // The input step: the bound keys change the velocities, the jump and the crouch.
    void readInput();

    void respawn();
    void reset();
    void applyVolume();

private:
    void moveHorizontally(float t);
    void fall(float t);
    void touchCell(int axis, int r, int c);
    void take(int r, int c, sf::Sound& sound);
    void hurt();
    void openDoor();
    void blockAt(int axis, int r, int c);
    void animate(float t);
    sf::Sprite Player::*choosePosture();
    int wrapAnimation(int cycle);
    void playStep(float interval);

    sf::Sprite Player::*posture = &Player::idleSprite;  // the one the last update showed
    bool shieldShown = false;                           // the shield was up as the last update posed
};
