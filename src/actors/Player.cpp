// The player's body: movement, gravity and collision with the map, where the cells act on it.
#include "actors/Player.h"

#include "level/Level.h"
#include "level/TileLegend.h"
#include "shell/Globals.h"

void Player::update(float t) {
    if (shieldSound.getStatus() == sf::SoundSource::Paused) shieldSound.play();
    stepClock += t * 0.05;
    moveHorizontally(t);
    collide(0);
    if (jumpBoostTime > 0) jumpBoostTime -= t * 400 / 1000000;
    fall(t);
    onGround = false;
    collide(1);
    animate(t);
    velocityX = 0;
}

void Player::moveHorizontally(float t) {
    float d = velocityX * t;
    if (crouching) d = d * 0.6f;
    d = d * pixelScale;
    if (speedBoostTime > 0) {
        d = d * speedBoostFactor;
        speedBoostTime -= t * 400 / 1000000;
    }
    body.left += d;
}

void Player::fall(float t) {
    if (!onGround) {
        double gravity = static_cast<double>(t) * 0.0005;
        // At 40 ticks gravity adds 0.02 to the velocity, or 0.016 with the default factor of 0.8.
        if (jumpBoostTime > 0) gravity *= jumpBoostGravityFactor;
        velocityY = static_cast<float>(velocityY + gravity);
    }
    body.top += velocityY * t * 2;
}

// Axis 0 is the horizontal pass and 1 the vertical one. Only blockAt tells them apart; pick-ups,
// traps and the door act in both.
void Player::collide(int axis) {
    // The ranges come from the body at entry, although the effects below move it at once.
    const sf::FloatRect entry = body;
    const CellRange rows = cellRange(entry.top, entry.height);
    const CellRange columns = cellRange(entry.left, entry.width);
    for (int r = rows.first; static_cast<float>(r) < rows.end; ++r)
        for (int c = columns.first; static_cast<float>(c) < columns.end; ++c) touchCell(axis, r, c);
}

// The cell's row says what touching it does; a solid cell without an effect blocks the body.
void Player::touchCell(int axis, int r, int c) {
    Level& lv = *level;
    const CellKind& kind = cellKind(cellAt(lv.map, lv.mapWidth, r, c));
    switch (kind.effect) {
        case Effect::Key:
            take(r, c, keySound);
            keys += 1;
            break;
        case Effect::Door:
            if (keys == lv.requiredKeys) openDoor();
            break;
        case Effect::Checkpoint:
            respawnRect.left = static_cast<float>(c * tileSize);
            respawnRect.top = static_cast<float>(r * tileSize - 30);
            break;
        case Effect::Diamond:
            take(r, c, diamondSound);
            diamonds += 1;
            break;
        case Effect::ExtraLife:
            if (lives < 5) {
                take(r, c, lifeSound);
                lives += 1;
            }
            break;
        case Effect::DeadlyInItsFrames: {
            const int shown = static_cast<int>(lv.clockOf(kind.cell));
            if (shown >= kind.deadlyFrom && shown < kind.deadlyUntil) hurt();
            break;
        }
        case Effect::Deadly:
            hurt();
            break;
        case Effect::Shield:
            boostSound.play();
            shieldSound.play();
            shieldTime = 3;
            setCell(lv.map, lv.mapWidth, r, c, Cell::Empty);
            break;
        case Effect::SpeedBoost:
            take(r, c, boostSound);
            speedBoostTime = 10;
            break;
        case Effect::JumpBoost:
            take(r, c, boostSound);
            jumpBoostTime = 10;
            break;
        case Effect::None:
            if (kind.solid()) blockAt(axis, r, c);
            break;
    }
}

void Player::take(int r, int c, sf::Sound& sound) {
    // Emptying the cell keeps the pick-up from counting again in the vertical pass or the next
    // frame.
    setCell(level->map, level->mapWidth, r, c, Cell::Empty);
    sound.play();
}

// Only marks the player as dead; the life is taken in respawn.
void Player::hurt() {
    if (shieldTime > 0) return;
    hitSound.play();
    dead = true;
}

// The rating is the share of diamonds collected, in thirds, at least one star. A level without
// diamonds has nothing left to find, so it earns all three.
void Player::openDoor() {
    Level& lv = *level;
    doorSound.play();
    if (lv.totalDiamonds <= 0) {
        lv.stars = 3;
    } else {
        // The cast rounds down: 5 of 7 diamonds give 2.14, so 2 stars, while 2 of 7 give 0.86,
        // which becomes 0 and is raised to 1 below.
        lv.stars = static_cast<int>(
            static_cast<float>(static_cast<float>(diamonds) / static_cast<float>(lv.totalDiamonds) * 3.0));
        if (lv.stars == 0) lv.stars = 1;
    }
    lv.completed = true;
}

// In the vertical pass the first solid cell stops the move; in the horizontal pass every solid cell
// sets the edge again, so the last one in row-major order decides.
void Player::blockAt(int axis, int r, int c) {
    // Zeroing velocityY makes the remaining cells of this pass match neither vertical branch. With
    // 48-pixel tiles, landing on row 20 with a body 144 high sets the top to 960 - 144 = 816.
    if (axis == 1 && velocityY > 0) {
        body.top = static_cast<float>(r * tileSize) - body.height;
        velocityY = 0;
        onGround = true;
    }
    if (axis == 1 && velocityY < 0) {
        body.top = static_cast<float>(r * tileSize + tileSize);
        velocityY = 0;
    }
    // velocityX is kept, so a player pushing against a wall still counts as moving in animate.
    if (axis == 0 && velocityX > 0) body.left = static_cast<float>(c * tileSize) - body.width;
    if (axis == 0 && velocityX < 0) body.left = static_cast<float>(c * tileSize + tileSize);
}

bool Player::hasHeadroom() const {
    // The row above the one holding the body's top: with 48-pixel tiles, a top of 830 lies in row
    // 17, so row 16 is tested.
    const int r = static_cast<int>(body.top / tileSize) - 1;
    const CellRange columns = cellRange(body.left, body.width);
    for (int c = columns.first; static_cast<float>(c) < columns.end; ++c)
        if (isSolid(cellAt(level->map, level->mapWidth, r, c))) return false;
    return true;
}

bool Player::canStand() const {
    const float bottom = body.top + body.height;
    for (int r = static_cast<int>((bottom - standingHeight) / tileSize); static_cast<float>(r) < bottom / tileSize; ++r)
        for (int c = static_cast<int>(body.left / tileSize); static_cast<float>(c) < (body.left + bodyWidth) / tileSize;
             ++c)
            if (isSolid(cellAt(level->map, level->mapWidth, r, c))) return false;
    return true;
}
