#pragma once
// Finds held-key inputs that carry the player from a state of a level to a goal, trying them
// with the level's own frames (Level::simulateFrame): traps and enemies run as in play, and a
// branch in which the player dies is dropped.
//
// The search is best-first over macro moves: one set of held actions for up to a few frames,
// with the states after 1/8, 1/4, 1/2 and all of the move kept as nodes. A move is simulated only
// when it is taken from the open list (its parent's estimate stands for it until then). States
// are told apart by a coarse key: the body's place, its vertical speed, ground contact, crouch,
// power-ups, the targets visited, and the phase of the traps and enemies near the body, so
// waiting only counts as progress where something near it changes with time.
#include "proving/LevelDriver.h"
#include "proving/LevelSnapshot.h"
#include "proving/RouteGrid.h"

#include <cstdint>
#include <vector>

class Level;

// A cell the route must take (a pick-up) or touch (an obelisk, a full-lives extra life).
struct RouteTarget {
    int row;
    int column;
};

struct RouteGoal {
    std::vector<RouteTarget> visits;  // in any order; at most 8
    bool endAtDoor = true;            // then open the door once every visit is made
    // Or else come down on a floor after the last visit: an item taken in the middle of a jump
    // that can only end on a saw is not reached by anyone who lives to go on.
    bool endOnFloor = false;
};

struct RouteLimits {
    long maxFrames = 400000;  // frames simulated before giving up
    // Of the estimate against the frames already spent: near greedy, as waiting for a trap costs
    // frames but is often the only way on.
    float weight = 100.0f;
    // Only the moves a person makes: a jump always goes somewhere, never a hop on the spot.
    bool personMoves = false;
    // A person's jumps: the jump key pressed on the floor and let go in the air, so that every
    // landing stands on the floor before the next jump (held down, it hops again on landing,
    // within the same frame at 30 fps).
    bool personJumps = false;
};

struct RouteResult {
    bool found = false;
    Script script;
    LevelSnapshot end;  // the level at the goal
    long framesSimulated = 0;
    long nodes = 0;
};

class RouteSearch {
public:
    Level& level;
    const RouteGrid& grid;
    float frameTime;  // microseconds

    RouteSearch(Level& level, const RouteGrid& grid, float frameTime);

    RouteResult find(const LevelSnapshot& from, const RouteGoal& goal, const RouteLimits& limits = {});

    // Frames of this frame time that last as long as n frames at 60 fps (at least one).
    int framesLike60(int n) const;
};

// Frames of this frame time (microseconds) that last as long as n frames at 60 fps (at least one).
int framesLike60(int n, float frameTime);

// The body's bottom rests on a solid cell (onGround itself alternates while standing still).
bool standsOnFloor(const Level& level);
