// The map compiler stops the build on a malformed level file, naming the file, row and column.
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <cstdlib>

namespace {

struct Compilation {
    int exitCode;
    std::string output;
    std::string generated;
};

// The file names are relative, so both tests create a test::TempDir before calling this.
Compilation compile(const std::string& map) {
    test::writeFile("map.txt", map);
    const std::string command = std::string(QUENMOOR_BUILD_DIR) + "/mapc out.inc level1=map.txt > log.txt 2>&1";
    // std::system returns a wait status, not the exit code itself, so WEXITSTATUS has to extract
    // it.
    const int status = std::system(command.c_str());
    return Compilation{WEXITSTATUS(status), test::readFile("log.txt"), test::readFile("out.inc")};
}

TEST(MapCompiler, TurnsDotsIntoSpacesAndCountsRows) {
    test::TempDir dir;
    // The newline after "aaaa" ends the third row and starts no fourth, hence the count of 3.
    const Compilation run = compile("a.p.\n..+z\naaaa\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.generated.find("\"a p \","), std::string::npos);
    EXPECT_NE(run.generated.find("\"  +z\","), std::string::npos);
    EXPECT_NE(run.generated.find("level1RowCount = 3;"), std::string::npos);
}

TEST(MapCompiler, RejectsMalformedMapsWithTheirPlace) {
    test::TempDir dir;
    // The place counts from 1 but the message's rows count from 0: in the second case the third
    // line lacks its fourth cell, giving 3:4 and "row 2".
    const std::pair<const char*, const char*> cases[] = {
        {"aaaa\n", "at least two rows"},
        {"aaaa\naaaa\naaa\n", "map.txt:3:4: row 2 is 3 cells long, shorter than row 1"},
        {"aaaa\naaxa\n", "map.txt:2:3: character 'x'"},
        {"aaaa\naa0a\n", "map.txt:2:3: character '0'"},
    };
    for (const auto& [map, message] : cases) {
        // The shell's > empties log.txt on each run, so an earlier case's message cannot satisfy a
        // later one.
        const Compilation run = compile(map);
        EXPECT_NE(run.exitCode, 0) << map;
        EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
    }
}

}  // namespace
