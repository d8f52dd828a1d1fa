/*
 * Feeds a script's held actions to a level by standing in as its input source and stepping it one
 * frame at a time. A step stores the actions in held before advancing the level, and keyDown turns
 * them back into key codes when asked.
 */
#include "proving/LevelDriver.h"

#include "level/Level.h"
#include "shell/Globals.h"

namespace {

constexpr Actions bit(int action) { return 1u << action; }

}  // namespace

LevelDriver::LevelDriver(Level& driven, float frameMicroseconds) : level(driven), frameTime(frameMicroseconds) {
    input::use(this);
}

LevelDriver::~LevelDriver() { input::use(nullptr); }

void LevelDriver::frame(Actions actions) {
    held = actions;
    window.clear();
    level.update(frameTime);
    ++framesPlayed;
}

void LevelDriver::play(const Script& script, const std::function<void()>& afterFrame) {
    for (const ScriptRun& run : script)
        for (int i = 0; i < run.frames; ++i) {
            frame(run.held);
            if (afterFrame) afterFrame();
        }
}

void LevelDriver::simulate(const Script& script, const std::function<void()>& afterFrame) {
    for (const ScriptRun& run : script)
        for (int i = 0; i < run.frames; ++i) {
            held = run.held;
            level.simulateFrame(frameTime);
            ++framesPlayed;
            if (afterFrame) afterFrame();
        }
}

bool LevelDriver::keyDown(int code) const {
    // With bits 0 and 2 held, just the primary keys of actions 0 and 2 read as down; their other
    // bindings do not.
    for (int action = 0; action < Action::Count; ++action)
        if ((held & bit(action)) && controlSettings.controls[action][Slot::Primary] == code) return true;
    return false;
}
