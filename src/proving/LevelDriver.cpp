#include "proving/LevelDriver.h"

#include "level/Level.h"
#include "shell/Globals.h"

#include <sstream>

namespace {

struct ActionName {
    int action;
    const char* name;
};
constexpr ActionName actionNames[] = {
    {Action::Jump, "jump"}, {Action::Left, "left"}, {Action::Right, "right"}, {Action::Crouch, "crouch"}};

constexpr Actions bit(int action) { return 1u << action; }

std::optional<Actions> actionNamed(const std::string& word) {
    for (const ActionName& entry : actionNames)
        if (word == entry.name) return bit(entry.action);
    return std::nullopt;
}

// "<frames> -" or "<frames> <action> <action>...".
std::optional<ScriptRun> parseLine(const std::string& line) {
    std::istringstream in(line);
    ScriptRun run{0, 0};
    if (!(in >> run.frames) || run.frames <= 0) return std::nullopt;
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    if (words.size() == 1 && words[0] == "-") return run;
    if (words.empty()) return std::nullopt;
    for (const std::string& word : words) {
        const std::optional<Actions> action = actionNamed(word);
        if (!action) return std::nullopt;
        run.held |= *action;
    }
    return run;
}

bool skipped(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

}  // namespace

std::optional<Script> parseScript(const std::string& text) {
    Script script;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (skipped(line)) continue;
        const std::optional<ScriptRun> run = parseLine(line);
        if (!run) return std::nullopt;
        script.push_back(*run);
    }
    return script;
}

std::string writeScript(const Script& script) {
    std::string text;
    for (const ScriptRun& run : script) {
        text += std::to_string(run.frames);
        if (run.held == 0) text += " -";
        for (const ActionName& entry : actionNames)
            if (run.held & bit(entry.action)) text += std::string(" ") + entry.name;
        text += '\n';
    }
    return text;
}

void appendFrames(Script& script, Actions held, int frames) {
    if (frames <= 0) return;
    if (!script.empty() && script.back().held == held)
        script.back().frames += frames;
    else
        script.push_back(ScriptRun{frames, held});
}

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

bool LevelDriver::keyDown(int code) const {
    for (int action = 0; action < Action::Count; ++action)
        if ((held & bit(action)) && controlSettings.controls[action][Slot::Primary] == code) return true;
    return false;
}
