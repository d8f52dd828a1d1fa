#include "proving/LevelSnapshot.h"

#include "level/Level.h"

#include <algorithm>
#include <cstring>

namespace {

LevelSnapshot::PlayerState playerState(const Player& p) {
    return {p.body,     p.respawnRect, p.velocityX, p.velocityY, p.onGround,       p.jumpAnimating,
            p.jumpStarted, p.crouching, p.facingRight, p.dead,   p.animClock,      p.stepClock,
            p.keys,     p.lives,       p.diamonds,  p.speedBoostTime, p.jumpBoostTime, p.shieldTime};
}

void restorePlayer(Player& p, const LevelSnapshot::PlayerState& s) {
    p.body = s.body;
    p.respawnRect = s.respawnRect;
    p.velocityX = s.velocityX;
    p.velocityY = s.velocityY;
    p.onGround = s.onGround;
    p.jumpAnimating = s.jumpAnimating;
    p.jumpStarted = s.jumpStarted;
    p.crouching = s.crouching;
    p.facingRight = s.facingRight;
    p.dead = s.dead;
    p.animClock = s.animClock;
    p.stepClock = s.stepClock;
    p.keys = s.keys;
    p.lives = s.lives;
    p.diamonds = s.diamonds;
    p.speedBoostTime = s.speedBoostTime;
    p.jumpBoostTime = s.jumpBoostTime;
    p.shieldTime = s.shieldTime;
}

// Only the first mapWidth cells of a row ever change; the rest of a long row is left alone.
std::size_t changeableLength(const std::string& row, int mapWidth) {
    return std::min(row.size(), static_cast<std::size_t>(mapWidth));
}

std::vector<LevelSnapshot::CellChange> changedCells(const Level& level) {
    std::vector<LevelSnapshot::CellChange> changes;
    for (std::size_t r = 0; r < level.map.size(); ++r) {
        const std::string& now = level.map[r];
        const std::string& was = level.pristineMap[r];
        const std::size_t n = changeableLength(now, level.mapWidth);
        if (std::memcmp(now.data(), was.data(), n) == 0) continue;
        for (std::size_t c = 0; c < n; ++c)
            if (now[c] != was[c])
                changes.push_back({static_cast<std::int32_t>(r * static_cast<std::size_t>(level.mapWidth) + c), now[c]});
    }
    return changes;
}

void restoreMap(Level& level, const std::vector<LevelSnapshot::CellChange>& changes) {
    for (std::size_t r = 0; r < level.map.size(); ++r) {
        std::string& now = level.map[r];
        const std::string& was = level.pristineMap[r];
        const std::size_t n = changeableLength(now, level.mapWidth);
        if (std::memcmp(now.data(), was.data(), n) != 0) std::memcpy(&now[0], was.data(), n);
    }
    const auto width = static_cast<std::size_t>(level.mapWidth);
    for (const LevelSnapshot::CellChange& change : changes) {
        const auto index = static_cast<std::size_t>(change.index);
        level.map[index / width][index % width] = change.cell;
    }
}

bool samePlayer(const LevelSnapshot::PlayerState& a, const LevelSnapshot::PlayerState& b) {
    return a.body == b.body && a.respawnRect == b.respawnRect && a.velocityX == b.velocityX &&
           a.velocityY == b.velocityY && a.onGround == b.onGround && a.jumpAnimating == b.jumpAnimating &&
           a.jumpStarted == b.jumpStarted && a.crouching == b.crouching && a.facingRight == b.facingRight &&
           a.dead == b.dead && a.animClock == b.animClock && a.stepClock == b.stepClock && a.keys == b.keys &&
           a.lives == b.lives && a.diamonds == b.diamonds && a.speedBoostTime == b.speedBoostTime &&
           a.jumpBoostTime == b.jumpBoostTime && a.shieldTime == b.shieldTime;
}

bool sameEnemies(const std::vector<LevelSnapshot::EnemyState>& a, const std::vector<LevelSnapshot::EnemyState>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.speed == y.speed && x.body == y.body && x.animClock == y.animClock && x.active == y.active;
    });
}

bool sameChanges(const std::vector<LevelSnapshot::CellChange>& a, const std::vector<LevelSnapshot::CellChange>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.index == y.index && x.cell == y.cell; });
}

bool sameClocks(const LevelSnapshot::Clocks& a, const LevelSnapshot::Clocks& b) {
    return a.diamond == b.diamond && a.obelisk == b.obelisk && a.key == b.key && a.ceilingTrap == b.ceilingTrap &&
           a.lightning == b.lightning && a.saw == b.saw && a.fire == b.fire;
}

}  // namespace

LevelSnapshot LevelSnapshot::take(const Level& level) {
    LevelSnapshot s;
    s.player = playerState(level.player);
    s.enemies.reserve(level.enemies.size());
    for (const Enemy& e : level.enemies) s.enemies.push_back({e.speed, e.body, e.animClock, e.active});
    s.mapChanges = changedCells(level);
    s.clocks = {level.diamondClock, level.obeliskClock,   level.keyClock, level.ceilingTrapClock,
                level.lightningClock, level.sawClock, level.fireClock};
    s.stars = level.stars;
    s.completed = level.completed;
    s.cameraX = level.cameraX;
    s.cameraY = level.cameraY;
    return s;
}

void LevelSnapshot::restore(Level& level) const {
    restorePlayer(level.player, player);
    for (std::size_t i = 0; i < enemies.size() && i < level.enemies.size(); ++i) {
        Enemy& e = level.enemies[i];
        e.speed = enemies[i].speed;
        e.body = enemies[i].body;
        e.animClock = enemies[i].animClock;
        e.active = enemies[i].active;
    }
    restoreMap(level, mapChanges);
    level.diamondClock = clocks.diamond;
    level.obeliskClock = clocks.obelisk;
    level.keyClock = clocks.key;
    level.ceilingTrapClock = clocks.ceilingTrap;
    level.lightningClock = clocks.lightning;
    level.sawClock = clocks.saw;
    level.fireClock = clocks.fire;
    level.stars = stars;
    level.completed = completed;
    level.cameraX = cameraX;
    level.cameraY = cameraY;
}

bool LevelSnapshot::operator==(const LevelSnapshot& other) const {
    return samePlayer(player, other.player) && sameEnemies(enemies, other.enemies) &&
           sameChanges(mapChanges, other.mapChanges) && sameClocks(clocks, other.clocks) && stars == other.stars &&
           completed == other.completed && cameraX == other.cameraX && cameraY == other.cameraY;
}
