#pragma once
// Scripts of held actions as text, one line per run of frames: the frame count, then the actions
// held, or "-" for none ("30 right jump", "12 -"). Blank lines and lines starting with '#' are
// skipped. Plain data and text only: no window, no settings, no exceptions.
#include <optional>
#include <string>
#include <vector>

// Held actions as bits: 1 << Action::Jump, 1 << Action::Left, ...
using Actions = unsigned;

struct ScriptRun {
    int frames;
    Actions held;
};
using Script = std::vector<ScriptRun>;

// Why a text was refused: its line (counted from 1) and what is wrong there.
struct TextError {
    int line = 0;
    std::string reason;
};

// The script, or nothing with the error, when given, saying which line is wrong.
std::optional<Script> parseScript(const std::string& text, TextError* error = nullptr);
std::string writeScript(const Script& script);
// Adds frames holding these actions, joining them to the last run when it holds the same.
void appendFrames(Script& script, Actions held, int frames = 1);
// The script's first frames, as many as asked (all of it when it is shorter).
Script firstFrames(const Script& script, int frames);
