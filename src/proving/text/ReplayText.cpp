/*
 * Reads a replay in two passes over the same text: the first looks for the frame time in the
 * comment lines, the second gives everything to parseScript, which skips those lines. Writing uses
 * the same prefix, so both directions must change together.
 */
#include "proving/text/ReplayText.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

const std::string framePrefix = "# frame time ";

// The number that starts the text, if it is a frame time a replay can have.
std::optional<float> frameTimeIn(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    const float value = std::strtof(start, &end);
    // strtof stops at the first character that is no part of a number, so the " us, ..." after it
    // is ignored. It also accepts "nan", which would pass both range comparisons, hence the check
    // for finite values.
    if (end == start || !std::isfinite(value) || value < shortestFrameTime || value > longestFrameTime)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<Replay> parseReplay(const std::string& text, TextError* error) {
    Replay replay;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.rfind(framePrefix, 0) != 0) continue;
        const std::optional<float> frameTime = frameTimeIn(line.substr(framePrefix.size()));
        if (!frameTime) {
            if (error) *error = TextError{number, "the frame time is not a number of microseconds from 1 to 60000000"};
            return std::nullopt;
        }
        // A later frame time line replaces an earlier one; without any, the 60 fps default stays.
        replay.frameTime = *frameTime;
    }
    std::optional<Script> script = parseScript(text, error);
    if (!script) return std::nullopt;
    replay.script = *script;
    return replay;
}

std::string writeReplay(const Replay& replay, const std::string& title, sf::Vector2u windowSize) {
    long long frames = 0;  // runs of up to INT_MAX frames each: their sum needs more than an int
    for (const ScriptRun& run : replay.script) frames += run.frames;
    std::ostringstream out;
    // The title must be a single line, as only its first gets the '#'.
    out << "# " << title << "\n"
        << framePrefix << static_cast<long>(std::lround(replay.frameTime)) << " us, " << frames
        << " frames; one line per run of frames: the count, then the actions held\n"
        << "# played from the level's start, past its story panel, in a " << windowSize.x << "x" << windowSize.y
        << " window\n"
        << writeScript(replay.script);
    return out.str();
}
