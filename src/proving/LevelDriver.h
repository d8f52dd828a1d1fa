#pragma once
// Plays a level from a script of held actions, frame by frame, through the real Level::update.
// A script is text, one line per run of frames: the frame count, then the actions held, or "-"
// for none ("30 right jump", "12 -"). Blank lines and lines starting with '#' are skipped.
#include "shell/Input.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Level;

// Held actions as bits: 1 << Action::Jump, 1 << Action::Left, ...
using Actions = unsigned;

struct ScriptRun {
    int frames;
    Actions held;
};
using Script = std::vector<ScriptRun>;

std::optional<Script> parseScript(const std::string& text);
std::string writeScript(const Script& script);
// Adds frames holding these actions, joining them to the last run when it holds the same.
void appendFrames(Script& script, Actions held, int frames = 1);

// Answers the keyboard for the level while it lives: each held action's primary key is down.
class LevelDriver : public input::Source {
public:
    Level& level;
    float frameTime;  // microseconds per frame
    Actions held = 0;
    int framesPlayed = 0;

    LevelDriver(Level& level, float frameTime);
    ~LevelDriver() override;
    LevelDriver(const LevelDriver&) = delete;
    LevelDriver& operator=(const LevelDriver&) = delete;

    // One pass of the loop's level part: clear the window, update the level holding these actions.
    void frame(Actions actions);
    // Every frame of the script; afterFrame, when given, runs after each one.
    void play(const Script& script, const std::function<void()>& afterFrame = {});

    bool keyDown(int code) const override;
    bool leftButtonDown() const override { return false; }
    sf::Vector2i mousePosition() const override { return {-10000, -10000}; }
};
