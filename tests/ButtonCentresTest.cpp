// Where the buttons are: at 1920 x 1080 each screen's plates sit where the screens were drawn up
// to put them (the other tests and the end-to-end scripts click wherever the layout says, so this
// is the one place their points are written), and buttonmap prints what the game lays out.
#include "shell/ButtonCentres.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace {

TEST(ButtonCentres, EveryButtonOfA1920By1080WindowIsWhereTheScreensPutIt) {
    ASSERT_EQ(window.width, 1920.f);
    ASSERT_EQ(window.height, 1080.f);
    const struct {
        const char* name;
        sf::Vector2i centre;
    } expected[] = {
        {"main_play", {960, 475}},
        {"main_options", {960, 655}},
        {"main_quit", {960, 835}},
        {"options_frame_rate", {1664, 280}},
        {"options_reset", {256, 1005}},
        {"back_to_main", {960, 1005}},
        {"level_1", {200, 540}},
        {"level_2", {500, 540}},
        {"level_3", {800, 540}},
        {"pause_continue", {960, 555}},
        {"pause_restart", {960, 735}},
        {"pause_main_menu", {960, 915}},
        {"death_respawn", {960, 785}},
        {"completion_main_menu", {640, 756}},
        {"completion_restart", {960, 756}},
        {"completion_next", {1280, 756}},
    };
    const ButtonCentres centres;
    std::set<std::string> named;
    for (const auto& button : expected) {
        SCOPED_TRACE(button.name);
        EXPECT_EQ(centres[button.name], button.centre);
        named.insert(button.name);
    }
    for (const ButtonCentres::Button& button : centres.all()) {
        EXPECT_TRUE(named.count(button.name)) << button.name << " has no place written here";
        EXPECT_TRUE(button.bounds.contains(sf::Vector2f(button.centre))) << button.name << " is centred off its plate";
    }
    EXPECT_THROW(centres["main_jump"], std::out_of_range);
}

// The tool the end-to-end scripts read, run for a window of another shape, prints the layout the
// game makes for that shape, every button once.
TEST(ButtonCentres, ButtonmapPrintsTheLayoutOfTheSizeAsked) {
    test::GlobalsRestorer globals;
    const test::TempDir dir(false);
    std::string printed;
    {
        FILE* pipe = popen((std::string(QUENMOOR_BUILD_DIR) + "/buttonmap 1280 800 2>/dev/null").c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char chunk[256];
        while (std::fgets(chunk, sizeof chunk, pipe) != nullptr) printed += chunk;
        ASSERT_EQ(pclose(pipe), 0) << printed;
    }
    window.width = 1280;
    window.height = 800;
    const ButtonCentres centres;
    std::ostringstream laidOut;
    for (const ButtonCentres::Button& button : centres.all())
        laidOut << button.name << " " << button.centre.x << " " << button.centre.y << "\n";
    EXPECT_EQ(printed, laidOut.str());
    EXPECT_NE(printed.find("main_play 640 "), std::string::npos) << printed;
}

}  // namespace
