/*
 * Copies a level's changing values out into a snapshot, writes them back, and compares two
 * snapshots. Tables of member-pointer pairs drive these three operations for the plain values, so
 * a value added to a table is saved, restored and compared together. The map is stored as a list
 * of cells that differ from the untouched map, which keeps a snapshot small and lets restoring
 * rebuild the map from that base. Enemies are matched by position in their list, so a snapshot
 * fits a level with the same enemies in the same order.
 */
#include "proving/LevelSnapshot.h"

#include "level/Level.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace {

using PlayerState = LevelSnapshot::PlayerState;
using EnemyState = LevelSnapshot::EnemyState;
using Clocks = LevelSnapshot::Clocks;

// One kept value: where it lives in the game and where the snapshot holds it.
template <typename Live, typename Saved, typename T>
struct Field {
    T Live::*live;
    T Saved::*saved;
};

// Both members must have the same type T, so pairing a float with an int fails to compile instead
// of converting silently.
template <typename Live, typename Saved, typename T>
constexpr Field<Live, Saved, T> field(T Live::*live, T Saved::*saved) {
    return {live, saved};
}

// Every value a snapshot keeps, each named once: taking, restoring and comparing all walk these.
constexpr auto playerFields = std::make_tuple(
    field(&Player::body, &PlayerState::body), field(&Player::respawnRect, &PlayerState::respawnRect),
    field(&Player::velocityX, &PlayerState::velocityX), field(&Player::velocityY, &PlayerState::velocityY),
    field(&Player::onGround, &PlayerState::onGround), field(&Player::jumpAnimating, &PlayerState::jumpAnimating),
    field(&Player::jumpStarted, &PlayerState::jumpStarted), field(&Player::crouching, &PlayerState::crouching),
    field(&Player::facingRight, &PlayerState::facingRight), field(&Player::dead, &PlayerState::dead),
    field(&Player::animClock, &PlayerState::animClock), field(&Player::stepClock, &PlayerState::stepClock),
    field(&Player::keys, &PlayerState::keys), field(&Player::lives, &PlayerState::lives),
    field(&Player::diamonds, &PlayerState::diamonds), field(&Player::speedBoostTime, &PlayerState::speedBoostTime),
    field(&Player::jumpBoostTime, &PlayerState::jumpBoostTime), field(&Player::shieldTime, &PlayerState::shieldTime));

constexpr auto enemyFields =
    std::make_tuple(field(&Enemy::speed, &EnemyState::speed), field(&Enemy::body, &EnemyState::body),
                    field(&Enemy::animClock, &EnemyState::animClock), field(&Enemy::active, &EnemyState::active));

constexpr auto clockFields =
    std::make_tuple(field(&Level::diamondClock, &Clocks::diamond), field(&Level::obeliskClock, &Clocks::obelisk),
                    field(&Level::keyClock, &Clocks::key), field(&Level::ceilingTrapClock, &Clocks::ceilingTrap),
                    field(&Level::lightningClock, &Clocks::lightning), field(&Level::sawClock, &Clocks::saw),
                    field(&Level::fireClock, &Clocks::fire));

// The saved side here is the snapshot itself rather than a nested struct, so callers pass the
// whole snapshot along with this table.
constexpr auto levelFields =
    std::make_tuple(field(&Level::stars, &LevelSnapshot::stars), field(&Level::completed, &LevelSnapshot::completed),
                    field(&Level::cameraX, &LevelSnapshot::cameraX), field(&Level::cameraY, &LevelSnapshot::cameraY));

template <typename Table, typename Visit>
void forEachField(const Table& table, Visit visit) {
    // Unpacks the table and calls visit on its entries from first to last; their types differ, so
    // a plain loop could not walk them.
    std::apply([&](const auto&... f) { (visit(f), ...); }, table);
}

template <typename Table, typename Live, typename Saved>
void saveFields(const Table& table, const Live& from, Saved& to) {
    forEachField(table, [&](const auto& f) { to.*f.saved = from.*f.live; });
}

template <typename Table, typename Saved, typename Live>
void restoreFields(const Table& table, const Saved& from, Live& to) {
    forEachField(table, [&](const auto& f) { to.*f.live = from.*f.saved; });
}

template <typename Table, typename Saved>
bool sameFields(const Table& table, const Saved& a, const Saved& b) {
    bool same = true;
    // Values are compared exactly, so positions that differ in the last bit make two states
    // unequal. After the first mismatch the remaining entries are walked but no longer compared.
    forEachField(table, [&](const auto& f) { same = same && a.*f.saved == b.*f.saved; });
    return same;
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
        // Skips an unchanged row with one comparison. The untouched row must be at least n
        // characters long, as n is taken from the working row.
        if (std::memcmp(now.data(), was.data(), n) == 0) continue;
        // Cells are listed by rising index: with a mapWidth of 100, row 2 and column 5 give 205.
        for (std::size_t c = 0; c < n; ++c)
            if (now[c] != was[c])
                changes.push_back(
                    {static_cast<std::int32_t>(r * static_cast<std::size_t>(level.mapWidth) + c), now[c]});
    }
    return changes;
}

void restoreMap(Level& level, const std::vector<LevelSnapshot::CellChange>& changes) {
    // The map goes back to its untouched state first, since the changes say nothing of cells
    // altered after the snapshot was taken. Copying into the row's existing characters leaves any
    // part past mapWidth as it is.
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

bool sameEnemies(const std::vector<EnemyState>& a, const std::vector<EnemyState>& b) {
    // With both ends given, lists of different length compare as unequal instead of reading past
    // the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return sameFields(enemyFields, x, y); });
}

bool sameChanges(const std::vector<LevelSnapshot::CellChange>& a, const std::vector<LevelSnapshot::CellChange>& b) {
    // Comparing in order is enough because changedCells lists differing cells in map order, so
    // equal maps from the same base give equal lists.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.index == y.index && x.cell == y.cell; });
}

}  // namespace

LevelSnapshot LevelSnapshot::take(const Level& level) {
    LevelSnapshot s;
    saveFields(playerFields, level.player, s.player);
    s.enemies.reserve(level.enemies.size());
    for (const Enemy& e : level.enemies) {
        EnemyState state{};
        saveFields(enemyFields, e, state);
        s.enemies.push_back(state);
    }
    s.mapChanges = changedCells(level);
    saveFields(clockFields, level, s.clocks);
    saveFields(levelFields, level, s);
    return s;
}

void LevelSnapshot::restore(Level& level) const {
    restoreFields(playerFields, player, level.player);
    // Stops at the shorter list, so an enemy the snapshot does not hold is left as it is.
    for (std::size_t i = 0; i < enemies.size() && i < level.enemies.size(); ++i)
        restoreFields(enemyFields, enemies[i], level.enemies[i]);
    restoreMap(level, mapChanges);
    restoreFields(clockFields, clocks, level);
    restoreFields(levelFields, *this, level);
}

bool LevelSnapshot::operator==(const LevelSnapshot& other) const {
    return sameFields(playerFields, player, other.player) && sameEnemies(enemies, other.enemies) &&
           sameChanges(mapChanges, other.mapChanges) && sameFields(clockFields, clocks, other.clocks) &&
           sameFields(levelFields, *this, other);
}
