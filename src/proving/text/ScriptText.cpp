/*
 * Turns scripts into text and back, with one table of action names serving both directions.
 * Parsing stops at the first bad line and returns nothing, never a partial script. appendFrames
 * and firstFrames build scripts in memory, merging neighbouring runs that hold the same actions.
 */
#include "proving/text/ScriptText.h"

#include "menu/ControlSettings.h"

#include <algorithm>
#include <sstream>

namespace {

struct ActionName {
    int action;
    const char* name;
};
// The order here is the order in which writeScript names the actions of a run.
constexpr ActionName actionNames[] = {
    {Action::Jump, "jump"}, {Action::Left, "left"}, {Action::Right, "right"}, {Action::Crouch, "crouch"}};

constexpr Actions bit(int action) { return 1u << action; }

std::optional<Actions> actionNamed(const std::string& word) {
    for (const ActionName& entry : actionNames)
        if (word == entry.name) return bit(entry.action);
    return std::nullopt;
}

// "<frames> -" or "<frames> <action> <action>..."; otherwise the reason it is not.
std::optional<ScriptRun> parseLine(const std::string& line, std::string& reason) {
    std::istringstream in(line);
    ScriptRun run{0, 0};
    // Text, zero, a negative count and a number too large for an int all end here.
    if (!(in >> run.frames) || run.frames <= 0) {
        reason = "a run starts with its number of frames, at least 1";
        return std::nullopt;
    }
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    // The dash counts only on its own: "5 - right" fails below, where "-" is not an action.
    if (words.size() == 1 && words[0] == "-") return run;
    if (words.empty()) {
        reason = "the actions held, or \"-\" for none, follow the frames";
        return std::nullopt;
    }
    for (const std::string& word : words) {
        const std::optional<Actions> action = actionNamed(word);
        if (!action) {
            reason = "\"" + word + "\" is not an action (jump, left, right, crouch)";
            return std::nullopt;
        }
        run.held |= *action;
    }
    return run;
}

bool skipped(const std::string& line) {
    // The \r makes an empty line with Windows line endings count as blank.
    const std::size_t first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

}  // namespace

std::optional<Script> parseScript(const std::string& text, TextError* error) {
    Script script;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (skipped(line)) continue;
        std::string reason;
        const std::optional<ScriptRun> run = parseLine(line, reason);
        if (!run) {
            if (error) *error = TextError{number, reason};
            return std::nullopt;
        }
        script.push_back(*run);
    }
    return script;
}

std::string writeScript(const Script& script) {
    std::string text;
    for (const ScriptRun& run : script) {
        text += std::to_string(run.frames);
        // A bare frame count would be refused by parseLine, so a run without actions needs the
        // dash.
        if (run.held == 0) text += " -";
        for (const ActionName& entry : actionNames)
            if (run.held & bit(entry.action)) text += std::string(" ") + entry.name;
        text += '\n';
    }
    return text;
}

void appendFrames(Script& script, Actions held, int frames) {
    // Keeps empty runs out of the script, which the parser would not accept.
    if (frames <= 0) return;
    if (!script.empty() && script.back().held == held)
        script.back().frames += frames;
    else
        script.push_back(ScriptRun{frames, held});
}

Script firstFrames(const Script& script, int frames) {
    Script kept;
    for (const ScriptRun& run : script) {
        if (frames <= 0) break;
        // Asking 10 frames of runs of 6 and 8 keeps 6, then 4; the remainder drops to -4 and ends
        // the loop.
        appendFrames(kept, run.held, std::min(frames, run.frames));
        frames -= run.frames;
    }
    return kept;
}
