#pragma once
// Plays a level from a script of held actions (proving/text/ScriptText.h), frame by frame,
// through the real Level::update.
#include "proving/text/ScriptText.h"
#include "shell/Input.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Level;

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
    // The same through Level::simulateFrame: the world's frames only, as the route search plays them.
    void simulate(const Script& script, const std::function<void()>& afterFrame = {});

    bool keyDown(int code) const override;
    bool leftButtonDown() const override { return false; }
    sf::Vector2i mousePosition() const override { return {-10000, -10000}; }
};
