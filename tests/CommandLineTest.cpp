// The game's command line: --windowed and --fullscreen for one run, anything else refused by name.
#include "shell/CommandLine.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(CommandLine, WindowedOrFullscreenForOneRun) {
    const struct {
        std::vector<const char*> arguments;
        // Stays empty when no option picks a mode. When both are given the later one wins, so
        // --windowed --fullscreen expects false, and a mode read before a refused word is kept:
        // --windowed level1 expects true beside its error.
        std::optional<bool> windowed;
        std::string error;
    } cases[] = {
        {{}, std::nullopt, ""},
        {{"--windowed"}, true, ""},
        {{"--fullscreen"}, false, ""},
        {{"--windowed", "--fullscreen"}, false, ""},
        {{"--window"}, std::nullopt, "unknown option '--window' (the game takes --windowed or --fullscreen)"},
        {{"--windowed", "level1"}, true, "unknown option 'level1' (the game takes --windowed or --fullscreen)"},
    };
    for (const auto& c : cases) {
        // The program's name comes first, as in a real argv, and the parser must pass over it: the
        // case without arguments expects no error.
        std::vector<const char*> argv = {"quenmoor"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const RunOptions run = parseRunOptions(static_cast<int>(argv.size()), argv.data());
        SCOPED_TRACE(argv.size());
        EXPECT_EQ(run.windowed, c.windowed);
        EXPECT_EQ(run.error, c.error);
    }
}

}  // namespace
