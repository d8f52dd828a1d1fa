/*
 * Matches each argument exactly against a table of names, left to right, and stops at the first
 * unknown one.
 */
#include "shell/CommandLine.h"

namespace {

struct Option {
    const char* name;
    bool windowed;
};

constexpr Option options[] = {{"--windowed", true}, {"--fullscreen", false}};

}  // namespace

RunOptions parseRunOptions(int argc, const char* const* argv) {
    RunOptions run;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        bool known = false;
        for (const Option& option : options)
            if (argument == option.name) {
                run.windowed = option.windowed;  // the last one given wins
                known = true;
            }
        if (!known) {
            // An earlier option may already have set windowed, as in "--windowed --x", so check
            // error first.
            run.error = "unknown option '" + argument + "' (the game takes --windowed or --fullscreen)";
            return run;
        }
    }
    return run;
}
