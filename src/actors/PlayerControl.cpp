// The player's controls, postures, animation, sounds, respawn and restart.
#include "actors/Player.h"

#include "level/Level.h"
#include "shell/FrameCuts.h"
#include "shell/Globals.h"
#include "shell/Input.h"

namespace {

constexpr double still = 0.0001;  // below this horizontal speed the player counts as standing

// An action has two key slots, and holding either one is enough.
bool actionPressed(int action) {
    const std::int32_t* keys = controlSettings.controls[action];
    return input::keyDown(keys[Slot::Primary]) || input::keyDown(keys[Slot::Secondary]);
}

sf::IntRect postureFrame(const FrameCut& posture, int f, bool right) {
    return right ? frame(posture, f) : mirroredFrame(posture, f);
}

}  // namespace

// Reads the level's start rectangle and the global assets, so both must be ready before a player
// is built. Until something else sets it, the respawn point is the level's start.
Player::Player(Level* owner) : level(owner), body(owner->startRect), respawnRect(owner->startRect) {
    struct SoundSetup {
        sf::Sound& sound;
        int buffer;
    };
    const SoundSetup sounds[] = {
        {stepSound, Snd::Footstep}, {diamondSound, Snd::Diamond},     {keySound, Snd::Key},
        {lifeSound, Snd::Life},     {doorSound, Snd::LevelCompleted}, {boostSound, Snd::Boost},
        {hitSound, Snd::Hit},       {shieldSound, Snd::ShieldHum},
    };
    // A sound only refers to its buffer, so the shared buffers have to outlive the player.
    for (const SoundSetup& setup : sounds)
        setup.sound.setBuffer(assets.soundBuffers[static_cast<std::size_t>(setup.buffer)]);
    applyVolume();

    const float standing = static_cast<float>(pixelScale * 1.2);
    const float low = static_cast<float>(pixelScale * 1.1);
    struct SpriteSetup {
        sf::Sprite& sprite;
        int texture;
        float scale;
    };
    const SpriteSetup sprites[] = {
        {idleSprite, Tex::Idle, standing}, {runSprite, Tex::Run, standing},  {jumpSprite, Tex::Jump, standing},
        {fallSprite, Tex::Fall, standing}, {crouchSprite, Tex::Crouch, low}, {crouchWalkSprite, Tex::CrouchWalk, low},
    };
    for (const SpriteSetup& setup : sprites) {
        setup.sprite.setTexture(assets.textures[static_cast<std::size_t>(setup.texture)]);
        setup.sprite.setScale(setup.scale, setup.scale);
    }
    const sf::Texture& shield = assets.textures[Tex::Shield];
    shieldSprite.setTexture(shield);
    shieldSprite.setScale(0.35f, 0.35f);
    // The origin is given in unscaled texture pixels and lands on the body's top-left corner. The
    // texture's centre therefore falls 140 * 0.35 = 49 pixels right of that corner and 180 * 0.35
    // = 63 below it.
    shieldSprite.setOrigin(static_cast<float>(shield.getSize().x) / 2 - 140,
                           static_cast<float>(shield.getSize().y) / 2 - 180);
}

// Left and Right each add to the current speed, so holding both cancels out. The jump is handled
// before the crouch and so sees the crouch state left by the previous call.
void Player::readInput() {
    if (actionPressed(Action::Left)) velocityX = static_cast<float>(velocityX - 0.1);
    if (actionPressed(Action::Right)) velocityX = static_cast<float>(velocityX + 0.1);
    if (actionPressed(Action::Jump) && hasHeadroom() && onGround) {
        velocityY = crouching ? -0.24f : -0.324f;
        onGround = false;
        jumpStarted = true;
    }
    if (actionPressed(Action::Crouch)) {
        crouching = true;
        body.height = crouchingHeight;
    } else if (canStand()) {
        // Standing up keeps the bottom edge and moves the top, so the feet stay on the floor. At
        // full height this changes nothing, and without room to stand the player stays crouched
        // after the key is released.
        body = sf::FloatRect(body.left, body.top + body.height - standingHeight, body.width, standingHeight);
        crouching = false;
    }
}

// The end of a world step: the jump's start, the animation clock, the posture and the shield.
void Player::animate(float t) {
    // readInput only raises the flag; it is consumed here, so the clock restarts once per jump.
    if (jumpStarted) {
        playStep(40);
        animClock = 0;
        jumpAnimating = true;
        jumpStarted = false;
    }
    animClock += t * 0.005;
    const sf::Vector2f at(body.left - level->cameraX, body.top - level->cameraY);
    for (sf::Sprite* sprite : {&idleSprite, &runSprite, &jumpSprite, &fallSprite, &crouchSprite, &crouchWalkSprite})
        sprite->setPosition(at);
    // Between the two thresholds the last direction is kept, so a player who stops goes on facing
    // the way they moved. This has to precede choosePosture, which reads it.
    if (velocityX > still) facingRight = true;
    if (velocityX < -still) facingRight = false;
    posture = choosePosture();
    shieldShown = shieldTime > 0;
    if (shieldShown) {
        // 2500 units of t make one second. The visible flag was taken before this subtraction, so
        // the step that uses up the time still shows the shield, and the next one silences its
        // hum.
        shieldTime -= t * 400 / 1000000;
        shieldSprite.setPosition(at);
    } else {
        shieldSound.stop();
    }
}

// The first posture whose condition holds; the shared clock wraps at that posture's cycle.
sf::Sprite Player::*Player::choosePosture() {
    const bool moving = !(-still < velocityX && velocityX < still);
    // The order of the tests is the priority: crouching hides a jump or a fall, and a jump hides a
    // fall.
    if (crouching && !moving) {
        crouchSprite.setTextureRect(postureFrame(cuts::crouch, 0, facingRight));
        return &Player::crouchSprite;
    }
    if (crouching) {
        playStep(60);
        crouchWalkSprite.setTextureRect(postureFrame(cuts::crouchWalk, wrapAnimation(8), velocityX > 0));
        return &Player::crouchWalkSprite;
    }
    // The jump plays once instead of looping; at 0.005 per unit of t, reaching 3 takes 600 units.
    if (jumpAnimating) {
        if (animClock >= 3) jumpAnimating = false;
        jumpSprite.setTextureRect(postureFrame(cuts::jump, static_cast<int>(animClock), facingRight));
        return &Player::jumpSprite;
    }
    if (velocityY > 0) {
        fallSprite.setTextureRect(postureFrame(cuts::fall, wrapAnimation(3), facingRight));
        return &Player::fallSprite;
    }
    if (!moving) {
        idleSprite.setTextureRect(postureFrame(cuts::idle, wrapAnimation(10), facingRight));
        return &Player::idleSprite;
    }
    runSprite.setTextureRect(postureFrame(cuts::run, wrapAnimation(10), velocityX > 0));
    playStep(50);
    return &Player::runSprite;
}

void Player::draw() {
    window.draw(this->*posture);
    if (shieldShown) window.draw(shieldSprite);
}

// Also writes the shared clock, which may arrive from a longer cycle: 9.4 left by running becomes
// 0 for the three-frame fall, while 2.9 gives frame 2.
int Player::wrapAnimation(int cycle) {
    if (animClock >= static_cast<float>(cycle)) animClock = 0;
    return static_cast<int>(animClock);
}

// A footstep once the step clock has run past the posture's interval.
void Player::playStep(float interval) {
    // All postures share one step clock, so a larger interval means rarer footsteps: 60 when
    // crouched against 50 when running.
    if (stepClock > interval) {
        stepClock = 0;
        stepSound.play();
    }
}

// Costs a life but keeps diamonds, keys and the map as they are. The shield's hum ends at the next
// animate, which finds no time left.
void Player::respawn() {
    dead = false;
    velocityX = velocityY = 0.1f;
    animClock = 0;
    speedBoostTime = jumpBoostTime = shieldTime = 0;
    lives -= 1;
    body = respawnRect;
}

// Unlike a respawn, this starts the level over: counters and lives return to their initial values,
// and the map is copied back from its untouched version. The respawn point must be restored before
// the body takes it.
void Player::reset() {
    shieldSound.stop();
    respawnRect = level->startRect;
    diamonds = 0;
    keys = 0;
    speedBoostTime = jumpBoostTime = shieldTime = 0;
    velocityX = velocityY = 0.1f;
    animClock = 0;
    lives = 5;
    level->map = level->pristineMap;
    body = respawnRect;
}

// Each sound holds its own volume, so this must run again whenever the global setting changes.
void Player::applyVolume() {
    for (sf::Sound* sound :
         {&stepSound, &diamondSound, &keySound, &lifeSound, &doorSound, &boostSound, &hitSound, &shieldSound})
        sound->setVolume(static_cast<float>(volume));
}
