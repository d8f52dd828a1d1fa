#include "proving/HumanModel.h"

#include "level/Level.h"
#include "menu/ControlSettings.h"
#include "proving/RouteSearch.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Actions jumpBit = 1u << Action::Jump, leftBit = 1u << Action::Left, rightBit = 1u << Action::Right;

using Danger = HumanModel::Danger;
constexpr unsigned timedDangers = Danger::Fire | Danger::Lightning | Danger::Crusher | Danger::Guard;

// Around the body, the cells in which something deadly makes a moment exposed: a little to
// either side and above, further below (a missed jump falls) but no deeper than a floor.
constexpr int nearSide = 3, nearAbove = 4, nearBelow = 8;
// Flat running: nothing of note within this many cells.
constexpr int flatReach = 5;
// After a crossing's inputs, frames to come to rest on a floor before the try counts as failed.
constexpr int settleFrames = 180;
constexpr int safeStride = 4;
constexpr int spotLookBack = 600;

int cellOf(float coordinate) { return static_cast<int>(std::floor(coordinate / tileSize)); }
sf::Vector2i feetCell(const sf::FloatRect& body) {
    return {cellOf(body.left + body.width / 2), cellOf(body.top + body.height - 1)};
}

}  // namespace

const HumanModel::DangerName HumanModel::dangerNames[6] = {
    {Danger::Fire, "fire"}, {Danger::Lightning, "lightning"},  {Danger::Crusher, "crusher"},
    {Danger::Saw, "saw"},   {Danger::Ground, "deadly ground"}, {Danger::Guard, "guard"}};

int HumanModel::requiredFrames(float frameTime) {
    return static_cast<int>(std::ceil(requiredMs / (static_cast<double>(frameTime) / 1000) - 0.01));
}

const Crossing* HumanReport::tightest() const {
    const Crossing* best = nullptr;
    for (const Crossing& c : crossings)
        if (!best || c.window() < best->window()) best = &c;
    return best;
}

HumanModel::HumanModel(Level& modelled, float frameMicroseconds)
    : level(modelled),
      frameTime(frameMicroseconds),
      start(LevelSnapshot::take(modelled)),
      maxWait(framesLike60(maxWait60, frameMicroseconds)),
      maxShift(framesLike60(maxShift60, frameMicroseconds)),
      pressFrames(framesLike60(pressFrames60, frameMicroseconds)) {
    findDanger();
}

void HumanModel::findDanger() {
    const int rows = level.mapRows, columns = level.mapWidth;
    danger.assign(static_cast<std::size_t>(rows * columns), 0);
    const auto mark = [&](int r, int c, Danger kind) {
        if (r >= 0 && r < rows && c >= 0 && c < columns) danger[static_cast<std::size_t>(r * columns + c)] |= kind;
    };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const char cell = cellAt(level.pristineMap, columns, r, c);
            // The cell itself where touching it kills, and the cells a trap makes deadly.
            const CellKind& kind = cellKind(cell);
            const auto seen = static_cast<Danger>(kind.danger);
            if (seen && kind.kills()) mark(r, c, seen);
            if (seen && kind.hasFootprint())
                forEachFootprintCell(kind.footprint, r, c, [&](int fr, int fc) { mark(fr, fc, seen); });
            if (cell != Cell::EnemyStart) continue;
            // A guard walks its row between the turn markers on either side, two cells tall.
            int first = c, last = c;
            while (first > 0 && cellAt(level.pristineMap, columns, r, first) != Cell::TurnMarker) --first;
            while (last < columns - 1 && cellAt(level.pristineMap, columns, r, last) != Cell::TurnMarker) ++last;
            for (int gc = first; gc <= last + 1; ++gc)
                for (int gr = r; gr <= r + 1; ++gr) mark(gr, gc, Danger::Guard);
        }
}

// The danger within reach of the body: side cells to either side, above cells above, and below it
// down each column as far as nearBelow or the first solid cell, since a fall stops on a floor and
// what lies under it is out of reach.
unsigned HumanModel::dangerNear(const sf::FloatRect& body, int side, int above) const {
    const int left = std::max(0, cellOf(body.left) - side);
    const int right = std::min(level.mapWidth - 1, cellOf(body.left + body.width - 1) + side);
    const int feet = cellOf(body.top + body.height - 1);
    const int top = std::max(0, cellOf(body.top) - above), bottom = std::min(level.mapRows - 1, feet + nearBelow);
    unsigned kinds = 0;
    for (int c = left; c <= right; ++c)
        for (int r = top; r <= bottom; ++r) {
            const char cell = cellAt(level.pristineMap, level.mapWidth, r, c);
            if (r > feet && isSolid(cell)) break;
            kinds |= danger[static_cast<std::size_t>(r * level.mapWidth + c)];
        }
    return kinds;
}

bool HumanModel::exposedAt(const sf::FloatRect& body) const { return dangerNear(body, nearSide, nearAbove) != 0; }

// A stretch asks something of a player when it leaves the floor near something deadly, or when
// the body passes through the reach of a trap or a guard, whose timing matters. Walking along a
// floor beside a pit asks nothing (a person does not step off an edge they can see), and neither
// does the route's shuffling on a spot.
bool HumanModel::asksSomething(int fromFrame, int toFrame) const {
    bool exposed = false, leaves = false, timed = false;
    int offFloor = 0;
    for (int f = fromFrame + 1; f < toFrame; ++f) {
        const Frame& frame = frames[static_cast<std::size_t>(f)];
        exposed = exposed || frame.exposed;
        offFloor = frame.standing ? 0 : offFloor + 1;
        leaves = leaves || frame.launched || offFloor >= 3;
        const sf::FloatRect& body = frame.after.player.body;
        const CellRange rows = cellRange(body.top, body.height), columns = cellRange(body.left, body.width);
        for (int r = std::max(0, rows.first); static_cast<float>(r) < rows.end && r < level.mapRows; ++r)
            for (int c = std::max(0, columns.first); static_cast<float>(c) < columns.end && c < level.mapWidth; ++c)
                timed = timed || (danger[static_cast<std::size_t>(r * level.mapWidth + c)] & timedDangers);
    }
    return exposed && (leaves || timed);
}

std::string HumanModel::dangerList(unsigned kinds) {
    std::string names;
    for (const DangerName& d : dangerNames)
        if (kinds & d.kind) names += (names.empty() ? "" : ", ") + std::string(d.name);
    return names;
}

unsigned HumanModel::dangerBits(int fromFrame, int toFrame) const {
    unsigned kinds = 0;
    for (int f = std::max(0, fromFrame); f <= toFrame; ++f)
        kinds |= dangerNear(frames[static_cast<std::size_t>(f)].after.player.body, 1, 1);
    return kinds;
}

void HumanModel::replay(const Script& route) {
    frames.clear();
    start.restore(level);
    LevelDriver driver(level, frameTime);
    float lastCheckpointAt = 0, now = 0;
    sf::FloatRect respawn = level.player.respawnRect;
    for (const ScriptRun& run : route)
        for (int i = 0; i < run.frames; ++i) {
            const float before = level.player.velocityY;
            driver.held = run.held;
            level.simulateFrame(frameTime);
            now += frameTime / 1e6f;
            const bool checkpoint = level.player.respawnRect != respawn;
            if (checkpoint) {
                respawn = level.player.respawnRect;
                lastCheckpointAt = now;
            }
            const Player& p = level.player;
            frames.push_back(Frame{LevelSnapshot::take(level), run.held, standsOnFloor(level) || level.completed,
                                   exposedAt(p.body), p.velocityY < 0 && p.velocityY < before && (run.held & jumpBit),
                                   now - lastCheckpointAt, checkpoint});
        }
}

bool HumanModel::waitsSafely(const LevelSnapshot& at) {
    at.restore(level);
    LevelDriver driver(level, frameTime);
    driver.held = 0;
    for (int f = 0; f < maxWait; ++f) {
        level.simulateFrame(frameTime);
        ++simulated;
        if (level.player.dead) return false;
    }
    return true;
}

// Frames after which the player stands where waiting is safe: wherever nothing deadly is near,
// and, near danger, the spots of each stretch of standing that survive a long wait (tried every
// few frames: a stretch walked beside a row of traps may hold safe places between them).
std::vector<int> HumanModel::safeSpots(int measureFrom) {
    std::vector<int> spots;
    const int n = static_cast<int>(frames.size());
    for (int f = 0; f < n;) {
        if (!frames[static_cast<std::size_t>(f)].standing) {
            ++f;
            continue;
        }
        int end = f;
        while (end + 1 < n && frames[static_cast<std::size_t>(end + 1)].standing) ++end;
        bool near = false;
        for (int g = f; g <= end; ++g) {
            if (frames[static_cast<std::size_t>(g)].exposed)
                near = true;
            else
                spots.push_back(g);
        }
        // Near danger, every few frames of the stretch from its end, where waiting survives (long
        // before the part measured, the spots matter no more).
        if (near && end + spotLookBack >= measureFrom)
            for (int g = end; g >= f; g -= safeStride)
                if (frames[static_cast<std::size_t>(g)].exposed &&
                    waitsSafely(frames[static_cast<std::size_t>(g)].after))
                    spots.push_back(g);
        if (frames[static_cast<std::size_t>(end)].after.completed) spots.push_back(end);
        f = end + 1;
    }
    std::sort(spots.begin(), spots.end());
    spots.erase(std::unique(spots.begin(), spots.end()), spots.end());
    return spots;
}

Script HumanModel::inputsBetween(int fromFrame, int toFrame) const {
    Script inputs;
    for (int f = fromFrame + 1; f <= toFrame; ++f) appendFrames(inputs, frames[static_cast<std::size_t>(f)].held);
    return inputs;
}

// The share of the route's frames spent running over flat ground with nothing to do: the same
// floor under every column within flatReach of the body, no step, gap, trap, guard, pick-up,
// checkpoint or door that near. The route's own hops over such ground count as running.
float HumanModel::flatShare() const {
    if (frames.empty()) return 0;
    const std::string notable = {Cell::Diamond,    Cell::Key,       Cell::ExtraLife, Cell::Shield,
                                 Cell::SpeedBoost, Cell::JumpBoost, Cell::Obelisk,   Cell::Door};
    const auto cell = [&](int r, int c) { return cellAt(level.pristineMap, level.mapWidth, r, c); };
    int flat = 0;
    for (const Frame& f : frames) {
        if (!(f.held & (leftBit | rightBit))) continue;
        const sf::Vector2i feet = feetCell(f.after.player.body);
        int floor = feet.y + 1;
        while (floor <= feet.y + 3 && !isSolid(cell(floor, feet.x))) ++floor;
        bool plain = isSolid(cell(floor, feet.x));
        for (int c = feet.x - flatReach; plain && c <= feet.x + flatReach; ++c) {
            plain = isSolid(cell(floor, c)) && !isSolid(cell(floor - 1, c)) && !isSolid(cell(floor - 2, c));
            for (int r = floor - 1 - flatReach; plain && r <= floor - 1 + flatReach; ++r) {
                const bool inside = r >= 0 && r < level.mapRows && c >= 0 && c < level.mapWidth;
                plain = !inside || (!danger[static_cast<std::size_t>(r * level.mapWidth + c)] &&
                                    notable.find(cell(r, c)) == std::string::npos);
            }
        }
        flat += plain;
    }
    return static_cast<float>(flat) / static_cast<float>(frames.size());
}

// A hop from a safe spot that lands back on it asks nothing: a person stands there instead.
bool HumanModel::sameSpot(int fromFrame, int toFrame) const {
    const sf::FloatRect& from =
        fromFrame < 0 ? start.player.body : frames[static_cast<std::size_t>(fromFrame)].after.player.body;
    const sf::FloatRect& to = frames[static_cast<std::size_t>(toFrame)].after.player.body;
    return std::fabs(from.left - to.left) < tileSize / 2 && std::fabs(from.top + from.height - to.top - to.height) < 1;
}

HumanReport HumanModel::play(const Script& route, int measureFrom, int measureTo) {
    simulated = 0;
    replay(route);
    HumanReport report;
    report.routeFrames = static_cast<int>(frames.size());
    report.routeCompletes = !frames.empty() && frames.back().after.completed && !frames.back().after.player.dead;
    if (!frames.empty() && frames.back().after.player.dead) return report;  // no crossings of a route that dies
    report.flatShare = flatShare();
    report.danger = danger;
    for (const Frame& f : frames)
        report.trace.push_back(
            RouteFrame{f.after.player.body, {f.after.cameraX, f.after.cameraY}, f.standing, f.touchedCheckpoint});
    const std::vector<int> spots = safeSpots(measureFrom);
    int previous = -1;  // the start: the player stands there, and nothing is near it in any level
    for (int spot : spots) {
        if (spot > previous + 1 && spot > measureFrom && previous < measureTo && asksSomething(previous, spot) &&
            !sameSpot(previous, spot)) {
            Crossing crossing;
            crossing.fromFrame = previous;
            crossing.toFrame = spot;
            measure(crossing);
            report.crossings.push_back(crossing);
            report.waitedFrames += crossing.waited;
        }
        previous = spot;
    }
    report.framesSimulated = simulated;
    return report;
}

// Plays the inputs from the state, then lets the player come to rest; true when it stands alive
// on the floor the route reached, not far from where the route stood (or the level is completed).
// A person's key press lasts a few frames, so a jump pressed for one frame is held for a tenth of
// a second. That matters: standing, the player touches the ground only in every other frame, and
// a jump pressed in the wrong one would not leave the ground at all.
Script HumanModel::pressedLikeAPerson(const Script& inputs) const {
    std::vector<Actions> held;
    for (const ScriptRun& run : inputs) held.insert(held.end(), static_cast<std::size_t>(run.frames), run.held);
    Script pressed;
    int jumpLeft = 0;
    Actions before = 0;
    for (Actions h : held) {
        if ((h & jumpBit) && !(before & jumpBit)) jumpLeft = pressFrames;
        before = h;
        if (jumpLeft > 0) h |= jumpBit;
        jumpLeft -= 1;
        appendFrames(pressed, h);
    }
    return pressed;
}

// Plays the inputs from the state, after waiting there, then lets the player come to rest; true
// when no death came and the player stands on a floor (or the level is completed). Landing
// somewhere else than the route did is no death: a missed ledge costs a climb, not a life.
// A crossing that starts with a jump starts like a person's: the jump key a moment before the
// direction, so that a start in a frame without ground contact does not walk off the spot first.
bool HumanModel::crosses(const LevelSnapshot& from, const Script& route, int waitFirst) {
    const Script inputs = pressedLikeAPerson(route);
    from.restore(level);
    LevelDriver driver(level, frameTime);
    const auto step = [&](Actions held) {
        driver.held = held;
        level.simulateFrame(frameTime);
        ++simulated;
        return !level.player.dead;
    };
    for (int f = 0; f < waitFirst; ++f)
        if (!step(0)) return false;
    if (!inputs.empty() && (inputs.front().held & jumpBit))
        for (int f = 0; f < 2 && !level.player.onGround; ++f)
            if (!step(jumpBit)) return false;
    for (const ScriptRun& run : inputs)
        for (int i = 0; i < run.frames; ++i) {
            if (!step(run.held)) return false;
            if (level.completed) return true;
        }
    for (int f = 0; f < settleFrames && !standsOnFloor(level); ++f)
        if (!step(0)) return false;
    return standsOnFloor(level);
}

void HumanModel::measure(Crossing& crossing) {
    const int a = crossing.fromFrame, b = crossing.toFrame;
    const LevelSnapshot& origin = a < 0 ? start : frames[static_cast<std::size_t>(a)].after;
    crossing.from = feetCell(origin.player.body);
    crossing.to = feetCell(frames[static_cast<std::size_t>(b)].after.player.body);
    crossing.kinds = dangerBits(a + 1, b);
    crossing.dangers = dangerList(crossing.kinds);
    crossing.secondsBack = frames[static_cast<std::size_t>(std::max(a, 0))].secondsBack;

    // The spot's waits, one state for every frame waited.
    std::vector<LevelSnapshot> waited{origin};
    origin.restore(level);
    {
        LevelDriver driver(level, frameTime);
        driver.held = 0;
        for (int f = 0; f < maxWait + maxShift; ++f) {
            level.simulateFrame(frameTime);
            ++simulated;
            waited.push_back(LevelSnapshot::take(level));
        }
    }
    const Script inputs = inputsBetween(a, b);
    std::vector<char> works(static_cast<std::size_t>(maxWait + 1));
    for (int k = 0; k <= maxWait; ++k)
        works[static_cast<std::size_t>(k)] = crosses(waited[static_cast<std::size_t>(k)], inputs, 0);
    int bestLength = 0, bestFirst = 0;
    for (int k = 0; k <= maxWait;) {
        if (!works[static_cast<std::size_t>(k)]) {
            ++k;
            continue;
        }
        int end = k;
        while (end + 1 <= maxWait && works[static_cast<std::size_t>(end + 1)]) ++end;
        if (end - k + 1 > bestLength) bestLength = end - k + 1, bestFirst = k;
        k = end + 1;
    }
    crossing.startWindow = bestLength == maxWait + 1 ? Crossing::unlimited : bestLength;
    crossing.bestStart = bestLength == maxWait + 1 ? 0 : bestFirst + bestLength / 2;
    if (bestLength == 0) return;
    // A person goes at the first moment that looks as good as the best one, not at the best one.
    if (crossing.startWindow != Crossing::unlimited) {
        const int enough = std::min(bestLength, framesLike60(requiredFrames60, frameTime));
        for (int k = 0, run = 0; k <= maxWait; ++k) {
            run = works[static_cast<std::size_t>(k)] ? run + 1 : 0;
            if (run == enough) {
                crossing.waited = k - enough / 2;
                break;
            }
        }
    }

    // Each jump of the crossing, pressed earlier or later from the best start.
    for (int j = a + 1; j <= b; ++j) {
        if (!frames[static_cast<std::size_t>(j)].launched) continue;
        const int window = takeOffWindow(waited, a, b, j, crossing.bestStart);
        if (window < crossing.takeOffWindow) {
            crossing.takeOffWindow = window;
            crossing.takeOffCell = feetCell(frames[static_cast<std::size_t>(std::max(j - 1, 0))].after.player.body);
        }
    }
    if (crossing.takeOffWindow == 2 * maxShift + 1) crossing.takeOffWindow = Crossing::unlimited;
}

// The jump that leaves the ground in route frame j, taken off from further on or further back at
// the same moment: later by d frames of running in the jump's direction (leaving the spot d frames
// sooner), or earlier from where the route's run-up stood d frames before (waiting there until the
// moment comes). Counts the consecutive shifts, the route's own among them, that still cross.
int HumanModel::takeOffWindow(const std::vector<LevelSnapshot>& waited, int a, int b, int j, int bestStart) {
    const Actions direction = frames[static_cast<std::size_t>(j)].held & (leftBit | rightBit);
    const auto heldFrom = [&](int first, Script shifted) {
        for (int f = first; f <= b; ++f) appendFrames(shifted, frames[static_cast<std::size_t>(f)].held);
        return shifted;
    };
    int later = 0;
    for (int d = 1; d <= maxShift; ++d) {
        Script shifted;
        for (int f = a + 1; f < j; ++f) appendFrames(shifted, frames[static_cast<std::size_t>(f)].held);
        appendFrames(shifted, direction, d);
        if (!crosses(waited[static_cast<std::size_t>(std::max(0, bestStart - d))], heldFrom(j, shifted), 0)) break;
        later = d;
    }
    int earlier = 0;
    for (int d = 1; d <= maxShift; ++d) {
        // Only the run-up counts: the player on the floor in the frame before, moving the jump's way.
        const int f = j - d;
        if (f < 0) break;
        const bool onFloorBefore = f == 0 || frames[static_cast<std::size_t>(f - 1)].standing;
        if (!onFloorBefore) {
            // The route's run-up starts at a landing: a jump pressed before it lands starts at the
            // landing, as the shift before this one did.
            earlier = maxShift;
            break;
        }
        if ((frames[static_cast<std::size_t>(f)].held & ~jumpBit) != direction) break;
        const LevelSnapshot& from = f == 0 ? start : frames[static_cast<std::size_t>(f - 1)].after;
        if (!crosses(from, heldFrom(j, {}), bestStart + d)) break;
        earlier = d;
    }
    return later + earlier + 1;
}
