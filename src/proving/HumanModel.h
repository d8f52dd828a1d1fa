#pragma once
// Plays a level's route the way a person would, to tell how forgiving it is. A person does not
// repeat the machine's frame-exact inputs: they stop at the last place where standing is safe,
// wait for the trap or the guard, and go. So the route is cut at its safe standing spots (the
// player stands on a floor and could wait there for maxWait frames without dying), and each
// stretch between two of them that passes near something deadly is a crossing. For each one the
// model measures, with the level's own frames:
//   - the start window: how many consecutive start frames, after waiting at the spot, carry the
//     route's inputs across without a death (unlimited when the timing does not matter);
//   - the take-off window of each jump: how many consecutive frames the jump may be pressed
//     earlier or later (from the best start frame) and still land safely.
// A crossing's window is the tightest of these; it is what a player has to hit.
#include "level/TileLegend.h"
#include "proving/LevelDriver.h"
#include "proving/LevelSnapshot.h"

#include <SFML/System/Vector2.hpp>
#include <cstdint>
#include <string>
#include <vector>

class Level;

struct Crossing {
    static constexpr int unlimited = 1 << 20;

    int fromFrame = 0;  // route frames of the safe spots it lies between
    int toFrame = 0;
    sf::Vector2i from;  // the body's cell at each spot: x column, y the row its feet stand on
    sf::Vector2i to;
    std::string dangers;          // what is deadly near it: "fire", "guard", "deadly ground", ...
    unsigned kinds = 0;           // the same as HumanModel::Danger bits
    int startWindow = unlimited;  // consecutive start frames that cross
    int bestStart = 0;            // frames waited before the middle of the widest start window
    int waited = 0;               // frames a person waits at the spot for a good moment
    int takeOffWindow = unlimited;
    sf::Vector2i takeOffCell{-1, -1};  // where the tightest jump leaves the ground
    float secondsBack = 0;             // play lost to a death here: from the last checkpoint (or the start)

    int window() const { return startWindow < takeOffWindow ? startWindow : takeOffWindow; }
};

// One frame of the route as played: where the body was and what the camera showed.
struct RouteFrame {
    sf::FloatRect body;
    sf::Vector2f camera;
    bool standing = false;
    bool touchedCheckpoint = false;  // the respawn point moved in this frame
};

struct HumanReport {
    std::vector<Crossing> crossings;   // in route order
    std::vector<RouteFrame> trace;     // every frame of the route
    std::vector<std::uint8_t> danger;  // per map cell (row-major): the kinds of deadly thing there
    bool routeCompletes = false;       // the route itself opened the door without a death
    int routeFrames = 0;
    int waitedFrames = 0;      // the waits before the crossings' best start frames
    float flatShare = 0;       // share of the route's frames running on flat ground with nothing near
    long framesSimulated = 0;  // by the model itself

    const Crossing* tightest() const;
};

class HumanModel {
public:
    // The kinds of deadly thing, as bits of the danger map (each cell's row in the legend gives its
    // own), with the names the report gives them.
    using Danger = ::Danger::Kind;
    struct DangerName {
        Danger kind;
        const char* name;
    };
    static const DangerName dangerNames[6];
    static std::string dangerList(unsigned kinds);  // "fire, saw"

    // At 60 fps: a person waits up to six seconds for a trap, and shifts a jump by up to a third
    // of a second either way.
    static constexpr int maxWait60 = 360;
    static constexpr int maxShift60 = 20;
    static constexpr int pressFrames60 = 6;  // the shortest key press
    // A required crossing must allow a player at least this long (ten frames at 60 fps).
    static constexpr int requiredFrames60 = 10;
    static constexpr double requiredMs = requiredFrames60 * 1000.0 / 60;
    // The same in frames of a frame time (microseconds): 10 at 60 fps, 5 at 30.
    static int requiredFrames(float frameTime);

    Level& level;
    float frameTime;

    // The level must stand at its start, past its story panel.
    HumanModel(Level& level, float frameTime);

    // Measures the crossings of the whole route, or only those between two of its frames (a
    // detour that leaves the route at the first and reaches its item at the second).
    HumanReport play(const Script& route, int measureFrom = 0, int measureTo = Crossing::unlimited);

private:
    struct Frame {
        LevelSnapshot after;  // the level after the route's frame
        Actions held;
        bool standing;  // on a floor after the frame
        bool exposed;   // something deadly near the body
        bool launched;  // the frame's input left the ground
        float secondsBack;
        bool touchedCheckpoint;
    };

    LevelSnapshot start;
    std::vector<Frame> frames;
    std::vector<std::uint8_t> danger;  // per map cell: a bit for each kind of deadly thing near it
    long simulated = 0;
    int maxWait;
    int maxShift;
    int pressFrames;

    void findDanger();
    void replay(const Script& route);
    unsigned dangerNear(const sf::FloatRect& body, int side, int above) const;
    bool exposedAt(const sf::FloatRect& body) const;
    unsigned dangerBits(int fromFrame, int toFrame) const;
    bool asksSomething(int fromFrame, int toFrame) const;
    bool sameSpot(int fromFrame, int toFrame) const;
    std::vector<int> safeSpots(int measureFrom);
    bool waitsSafely(const LevelSnapshot& at);
    Script pressedLikeAPerson(const Script& inputs) const;
    bool crosses(const LevelSnapshot& from, const Script& inputs, int waitFirst);
    Script inputsBetween(int fromFrame, int toFrame) const;
    void measure(Crossing& crossing);
    int takeOffWindow(const std::vector<LevelSnapshot>& waited, int fromFrame, int toFrame, int launch, int bestStart);
    float flatShare() const;
};
