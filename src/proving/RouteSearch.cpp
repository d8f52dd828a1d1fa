/*
 * Searches best-first for held keys that carry the player to a goal, simulating on the caller's
 * own level. For each request a SearchRun pops the cheapest open entry, restores that node's
 * snapshot, plays the move and keeps the new states as nodes, each of which puts its own next
 * moves on the open list. Plan prices a state from the grid's cost fields and a table over the
 * sets of targets visited. The level is shared working state: addNode, makeNode and stateKey read
 * it, so they must run while it still holds the state they describe. Once the goal is met, the
 * parent links give the script.
 */
#include "proving/RouteSearch.h"

#include "level/Level.h"
#include "level/WorldGeometry.h"
#include "menu/ControlSettings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <unordered_set>

namespace {

constexpr Actions jump = 1u << Action::Jump, left = 1u << Action::Left, right = 1u << Action::Right,
                  crouch = 1u << Action::Crouch;
// The order breaks ties: a move offered earlier gets the smaller rank penalty, so right comes
// before left and standing still comes last, unless it is the move being carried on.
constexpr Actions standingMoves[] = {right, left, right | jump, left | jump, jump, 0};
constexpr Actions crouchedMoves[] = {crouch | right, crouch | left, crouch, crouch | right | jump,
                                     crouch | left | jump};
// A move lasts 16 frames at 60 fps; the states after 2, 4 and 8 of them are kept as well.
constexpr int keptAt60[] = {2, 4, 8, 16};
constexpr float rankPenalty = 0.25f;  // 60 fps frames: breaks ties towards carrying on as before
constexpr float frame60 = frameTime60;

// A state kept by the search. The parent is an index into the node list, not a pointer, because
// the list reallocates as it grows; the root has -1.
struct Node {
    LevelSnapshot state;
    int parent;
    Actions held;
    int frames;   // frames from the parent
    float spent;  // 60 fps frames from the start
    float estimate;
    std::uint32_t visited;
};

// A move not yet simulated: the node it starts from and the keys to hold. The comparison with >
// turns the priority queue into one that yields the lowest priority first.
struct Entry {
    float priority;
    int node;
    Actions held;
    bool operator>(const Entry& other) const { return priority > other.priority; }
};

std::uint64_t mix(std::uint64_t h, std::int64_t v) {
    return h ^ (static_cast<std::uint64_t>(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

// Floor rather than a plain cast, which rounds towards zero: -0.5 and 0.5 in steps of 1 give -1
// and 0, where the cast would put both in 0.
int bucket(float v, float size) { return static_cast<int>(std::floor(v / size)); }

// The traps whose deadly cells come and go: near the body, their phase tells states apart, each
// with a salt of its own, 100 times the place of its danger bit counted from 1.
constexpr RowList timedTraps = rowsWhere([](const CellKind& kind) { return kind.timed; });
// A danger bit of 4 is halved twice, giving place 3 and salt 300, so clock readings below 100
// never mix between two traps.
int saltOf(const CellKind& trap) {
    int place = 1;
    for (unsigned bit = trap.danger; bit > 1; bit >>= 1) ++place;
    return 100 * place;
}

std::vector<RouteTarget> doorsOf(const Level& level) {
    std::vector<RouteTarget> doors;
    for (int r = 0; r < level.mapRows; ++r)
        for (int c = 0; c < level.mapWidth; ++c)
            if (cellAt(level.pristineMap, level.mapWidth, r, c) == Cell::Door) doors.push_back({r, c});
    return doors;
}

sf::Vector2i cellOf(const RouteTarget& t) { return {t.column, t.row}; }

// The targets' cost fields and the cheapest order through the ones still to visit.
class Plan {
public:
    Plan(const RouteGrid& routeGrid, const Level& level, const RouteGoal& routeGoal)
        : grid(routeGrid), goal(routeGoal) {
        // The cost fields and the door field must be filled before orderRest, which reads them
        // both.
        for (const RouteTarget& target : goal.visits) fields.push_back(grid.costTo({cellOf(target)}));
        if (goal.endAtDoor) {
            std::vector<sf::Vector2i> cells;
            for (const RouteTarget& door : doorsOf(level)) cells.push_back(cellOf(door));
            doorField = grid.costTo(cells);
        }
        orderRest();
    }

    // One bit per visit: three visits give 7. With no visits this is 0, so an empty set already
    // counts as complete.
    std::uint32_t all() const { return (1u << goal.visits.size()) - 1; }

    // Tries each unvisited target as the next one: the cost from the body to it, plus the tabled
    // cost of the best order after it. The sum is capped at unreachable, as adding several legs
    // could exceed it.
    float estimate(const sf::FloatRect& body, std::uint32_t visited) const {
        if (visited == all()) return goal.endAtDoor ? grid.costAt(doorField, body) : 0.0f;
        float best = std::numeric_limits<float>::max();
        for (std::size_t j = 0; j < fields.size(); ++j)
            if (!(visited & (1u << j)))
                best = std::min(best, grid.costAt(fields[j], body) + rest[restIndex(visited | (1u << j), j)]);
        return std::min(best, static_cast<float>(RouteGrid::unreachable));
    }

    // Bits are only ever added. A changed map cell counts as taken even when the body is
    // elsewhere, so pick-ups already gone from the starting state are not asked for again;
    // touching covers targets that stay in the map.
    std::uint32_t visitedNow(const Level& level, std::uint32_t visited) const {
        for (std::size_t j = 0; j < goal.visits.size(); ++j) {
            const RouteTarget& t = goal.visits[j];
            const bool taken = cellAt(level.map, level.mapWidth, t.row, t.column) !=
                               cellAt(level.pristineMap, level.mapWidth, t.row, t.column);
            if (taken || bodyTouchesCell(level.player.body, t.row, t.column)) visited |= 1u << j;
        }
        return visited;
    }

    bool reached(const Level& level, std::uint32_t visited) const {
        return visited == all() && (!goal.endAtDoor || level.completed) && (!goal.endOnFloor || standsOnFloor(level));
    }

private:
    const RouteGrid& grid;
    const RouteGoal& goal;
    std::vector<std::vector<std::int32_t>> fields;
    std::vector<std::int32_t> doorField;
    std::vector<float> rest;  // [visited][last]: the cost still to come after visiting last

    // With 3 targets, the set 5 (targets 0 and 2) ending at target 2 lies at 5 * 3 + 2 = 17.
    std::size_t restIndex(std::uint32_t visited, std::size_t last) const { return visited * fields.size() + last; }

    // Fills the table from the full set downwards, since each entry needs the sets with one more
    // target. With two targets, set 3 holds just the cost to the door (or 0); set 1 ending at
    // target 0 is then the cost from 0 to 1 plus the entry for set 3 ending at 1.
    void orderRest() {
        const std::size_t n = fields.size();
        rest.assign((std::size_t{1} << n) * n, 0.0f);
        for (std::uint32_t mask = all() + 1; mask-- > 0;)
            for (std::size_t i = 0; i < n; ++i) {
                // A last target outside its own set makes no sense; such entries stay 0 and are
                // never read.
                if (!(mask & (1u << i))) continue;
                const sf::Vector2i at = cellOf(goal.visits[i]);
                float best = mask == all()
                                 ? (goal.endAtDoor ? static_cast<float>(grid.costAtCell(doorField, at)) : 0.0f)
                                 : std::numeric_limits<float>::max();
                for (std::size_t j = 0; j < n; ++j)
                    if (!(mask & (1u << j)))
                        best = std::min(best, static_cast<float>(grid.costAtCell(fields[j], at)) +
                                                  rest[restIndex(mask | (1u << j), j)]);
                rest[restIndex(mask, i)] = best;
            }
    }
};

// One search: its nodes, open list and seen states.
class SearchRun {
public:
    SearchRun(RouteSearch& owner, const RouteGoal& goal, const RouteLimits& bounds)
        : search(owner),
          level(owner.level),
          plan(owner.grid, owner.level, goal),
          limits(bounds),
          driver(owner.level, owner.frameTime),
          step60(owner.frameTime / frame60) {
        // Long frames make short moves coincide: at four times the 60 fps frame time the lengths
        // become 1, 1, 2 and 4. They are in rising order, so unique removes the double, which
        // expand would otherwise wait for in vain.
        for (int k : keptAt60) keptFrames.push_back(search.framesLike60(k));
        keptFrames.erase(std::unique(keptFrames.begin(), keptFrames.end()), keptFrames.end());
    }

    // The root is node 0. If the start already meets the goal, the loop never runs and the script
    // found is empty. The frame limit is checked between moves, so the last move may run past it.
    RouteResult run(const LevelSnapshot& from) {
        from.restore(level);
        const std::uint32_t visited = plan.visitedNow(level, 0);
        seen.insert(stateKey(visited));
        addNode(Node{from, -1, 0, 0, 0.0f, plan.estimate(level.player.body, visited), visited});
        if (plan.reached(level, visited)) goalNode = 0;
        while (goalNode < 0 && !open.empty() && framesSimulated < limits.maxFrames) {
            const Entry entry = open.top();
            open.pop();
            expand(entry);
        }
        return result();
    }

private:
    RouteSearch& search;
    Level& level;
    Plan plan;
    const RouteLimits& limits;
    LevelDriver driver;
    float step60;
    std::vector<int> keptFrames;
    std::vector<Node> nodes;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    std::unordered_set<std::uint64_t> seen;
    long framesSimulated = 0;
    int goalNode = -1;

    // Plays one move from its node, keeping states along the way as a chain. Death ends the move
    // but leaves the states kept before it, from which other moves can still branch off.
    void expand(const Entry& entry) {
        nodes[static_cast<std::size_t>(entry.node)].state.restore(level);
        std::uint32_t visited = nodes[static_cast<std::size_t>(entry.node)].visited;
        driver.held = entry.held;
        int parent = entry.node, parentFrame = 0;
        std::size_t kept = 0;
        for (int f = 1; f <= keptFrames.back(); ++f) {
            level.simulateFrame(search.frameTime);
            ++framesSimulated;
            if (level.player.dead) return;
            visited = plan.visitedNow(level, visited);
            const bool goal = plan.reached(level, visited);
            // A person lets go of the jump key once in the air, so every landing stands on the
            // floor before the next jump: the move ends at the take-off.
            const bool tookOff = limits.personJumps && (entry.held & jump) && !standsOnFloor(level);
            if (!goal && !tookOff && f != keptFrames[kept]) continue;
            if (f == keptFrames[kept]) ++kept;
            // A state met before ends the move, as its continuation is already on offer from the
            // earlier node. The goal is exempt, so it is accepted even if its key was seen.
            if (!goal && !seen.insert(stateKey(visited)).second) return;
            // Only the frames since the last kept state: at 60 fps a full move is stored as 2, 2,
            // 4 and 8 frames, adding up to 16.
            parent = addNode(makeNode(parent, entry.held, f - parentFrame, visited));
            parentFrame = f;
            if (goal) {
                goalNode = parent;
                return;
            }
            if (tookOff) return;
        }
    }

    Node makeNode(int parent, Actions held, int frames, std::uint32_t visited) const {
        const float spent = nodes[static_cast<std::size_t>(parent)].spent + static_cast<float>(frames) * step60;
        return Node{LevelSnapshot::take(level),
                    parent,
                    held,
                    frames,
                    spent,
                    plan.estimate(level.player.body, visited),
                    visited};
    }

    // Stores the node and offers its next moves without simulating them. With 16 frames spent, an
    // estimate of 5 and weight 100, the base is 516: carrying on costs 516, the first other move
    // offered 516.25, the second 516.5.
    int addNode(Node node) {
        const int id = static_cast<int>(nodes.size());
        const float base = node.spent + limits.weight * node.estimate;
        const bool low = search.grid.lowPassageNear(level.player.body) || level.player.crouching;
        const Actions carried = node.held;
        nodes.push_back(std::move(node));
        float rank = 1;
        const auto offer = [&](Actions held) {
            open.push(Entry{base + (held == carried ? 0.0f : rank++ * rankPenalty), id, held});
        };
        // A player crouches or stands up on the ground: changing posture in mid-air would lift the
        // body (crouching keeps its top, standing keeps its bottom), a trick no route may need.
        const bool supported = standsOnFloor(level);
        const bool crouched = level.player.crouching;
        // A person's jump always goes somewhere; pressed once, it starts from the floor.
        const auto allowed = [&](Actions held) {
            return (!limits.personMoves || held != jump) && (!limits.personJumps || supported || !(held & jump));
        };
        // In mid-air just one list applies, the one matching the present posture; on the ground
        // near a low passage, or when crouching, both do.
        if (supported || !crouched)
            for (Actions held : standingMoves)
                if (allowed(held)) offer(held);
        if (low && (supported || crouched))
            for (Actions held : crouchedMoves)
                if (allowed(held)) offer(held);
        return id;
    }

    // What tells states apart; phases of the traps and enemies count only near the body.
    std::uint64_t stateKey(std::uint32_t visited) const {
        const Player& p = level.player;
        std::uint64_t h = mix(0, visited);
        h = mix(h, bucket(p.body.left, 8));
        h = mix(h, bucket(p.body.top + p.body.height, 8));
        h = mix(h, bucket(p.velocityY, 0.03f));
        h = mix(h, p.onGround * 2 + p.crouching);
        // Run-out boosts are clamped to -1, so how long ago they ended does not tell states apart.
        h = mix(h, bucket(std::max(p.speedBoostTime, -1.0f), 1) * 64 + bucket(std::max(p.jumpBoostTime, -1.0f), 1));
        h = mix(h, bucket(std::max(p.shieldTime, -1.0f), 0.25f));
        const unsigned hazards = search.grid.hazardsNear(p.body);
        for (const CellKind* trap : timedTraps)
            if (hazards & trap->danger) h = mix(h, bucket(level.clockOf(trap->cell), 1) + saltOf(*trap));
        for (std::size_t i = 0; i < level.enemies.size(); ++i) {
            const Enemy& e = level.enemies[i];
            // Enemy 2 in column 30 with a positive speed adds 200000 + 60 + 1 = 200061, keeping
            // index, column and direction apart.
            if (std::fabs(e.body.top - p.body.top) < 4 * tileSize &&
                std::fabs(e.body.left - p.body.left) < 7 * tileSize)
                h = mix(h, static_cast<std::int64_t>(i) * 100000 + bucket(e.body.left, tileSize) * 2 + (e.speed > 0));
        }
        return h;
    }

    RouteResult result() const {
        RouteResult r;
        r.framesSimulated = framesSimulated;
        r.nodes = static_cast<long>(nodes.size());
        if (goalNode < 0) return r;
        r.found = true;
        std::vector<int> chain;
        // Stops before node 0, which no move led to. The chain runs from the goal backwards, so it
        // is read in reverse, and appendFrames joins the pieces of one move again.
        for (int n = goalNode; n > 0; n = nodes[static_cast<std::size_t>(n)].parent) chain.push_back(n);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const Node& node = nodes[static_cast<std::size_t>(*it)];
            appendFrames(r.script, node.held, node.frames);
        }
        r.end = nodes[static_cast<std::size_t>(goalNode)].state;
        return r;
    }
};

}  // namespace

RouteSearch::RouteSearch(Level& searched, const RouteGrid& routeGrid, float frameMicroseconds)
    : level(searched), grid(routeGrid), frameTime(frameMicroseconds) {}

// The leading :: picks the free function; without it the name would find this member.
int RouteSearch::framesLike60(int n) const { return ::framesLike60(n, frameTime); }

int framesLike60(int n, float frameTime) {
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(n) * frame60 / frameTime)));
}

// The level is left in the last state simulated, not put back; the state at the goal is in the
// result's end.
RouteResult RouteSearch::find(const LevelSnapshot& from, const RouteGoal& goal, const RouteLimits& limits) {
    SearchRun run(*this, goal, limits);
    return run.run(from);
}

bool standsOnFloor(const Level& level) {
    const sf::FloatRect& body = level.player.body;
    const float bottom = body.top + body.height;
    const int row = static_cast<int>(bottom / tileSize);
    // The bottom may lie up to half a pixel below the top of its row. Deeper than that, or just
    // above it and so in the row before, it does not count as resting.
    if (bottom - static_cast<float>(row * tileSize) > 0.5f) return false;
    const CellRange columns = cellRange(body.left, body.width);
    // One solid cell under any part of the width is enough, so a body standing half over an edge
    // is still supported.
    for (int c = columns.first; static_cast<float>(c) < columns.end; ++c)
        if (isSolid(cellAt(level.map, level.mapWidth, row, c))) return true;
    return false;
}
