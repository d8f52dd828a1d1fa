// Replay and script texts: a typo in a file is refused with its line, never an exception.
#include "proving/text/ReplayText.h"

#include <gtest/gtest.h>

namespace {

TEST(ReplayText, MalformedLinesAreRefusedWithTheirLine) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        int line;
    } cases[] = {
        {"# frame time abc\n4 -\n", 1},
        {"# title\n# frame time 1e99 us\n4 -\n", 2},
        {"# frame time -16667 us\n", 1},
        {"# frame time 0 us\n", 1},
        {"# frame time nan\n", 1},
        {"# frame time inf\n", 1},
        {"# frame time \n", 1},
        {"# frame time 99999999999 us\n", 1},
        {"# frame time 16667 us\n4 -\n12 fly\n", 3},
        {"4 right\n99999999999999999999 jump\n", 2},
        {"4 right\n1e99 jump\n", 2},
        {"4 right\n\n-3 left\n", 3},
        {"7\n", 1},
        {"5 - jump\n", 1},
        {"3 left\n4 ri\0ght\n"s, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Made anew for each case, so a line or reason left by the case before cannot pass for
        // this one's.
        TextError error;
        EXPECT_FALSE(parseReplay(c.text, &error));
        EXPECT_EQ(error.line, c.line);
        EXPECT_FALSE(error.reason.empty());
    }
}

TEST(ReplayText, ReadsTheFrameTimeAndTheScript) {
    TextError error;
    const std::optional<Replay> replay =
        parseReplay("# a route\n# frame time 33333 us, 9 frames\n9 right jump\n", &error);
    // Stops here on a refusal, because the lines below dereference the replay.
    ASSERT_TRUE(replay) << error.line << ": " << error.reason;
    EXPECT_EQ(replay->frameTime, 33333.0f);
    ASSERT_EQ(replay->script.size(), 1u);
    EXPECT_EQ(replay->script[0].frames, 9);
    EXPECT_EQ(parseReplay("4 -\n")->frameTime, frameTime60) << "without the line, the 60 fps frame";
}

// Found by the fuzz target: the frames of long runs added up past an int.
TEST(ReplayText, CountsTheFramesOfRunsBeyondAnInt) {
    // Each run fits a 32-bit int, whose largest value is 2147483647, but their sum of 4000000000
    // does not.
    const Replay replay{frameTime60, {{2000000000, 0}, {2000000000, 1}}};
    EXPECT_NE(writeReplay(replay, "long").find("4000000000 frames"), std::string::npos);
}

}  // namespace
