// Every screen drawn only with what shows (nothing under an opaque backdrop, the backdrop
// unblended) must give exactly the picture of every layer drawn in order, blended: in each state
// of a level, on each menu screen, and in the frames where one screen gives way to another.
#include "shell/Game.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

using test::samePixels;

// Frame times: a steady 60 fps, and a machine that stutters (most frames split into world steps).
const std::vector<float> steady = {frameTime60};
const std::vector<float> uneven = {100000, 8000, 45000, 120000, 16667, 60000};

// A game drawn the plain way or the fast way. Both games share the globals, so each keeps its own
// "in a level" and volume and puts them in place while it is handled.
struct Side {
    Game game;
    bool inLevel = false;
    std::int32_t volume = ::volume;

    explicit Side(bool plain) {
        game.menu.plainPicture = plain;
        for (int i = 0; i < 3; ++i)
            game.levels[static_cast<std::size_t>(i)].mapDrawing.painter =
                plain ? MapDrawing::Painter::Plain : MapDrawing::Painter::Layered;
    }

    template <typename Act>
    void handle(Act act) {
        ::inLevel = inLevel;
        ::volume = volume;
        act(game);
        inLevel = ::inLevel;
        volume = ::volume;
    }

    // What a pass draws, read back before it is displayed.
    sf::Image frame(float dt) {
        sf::Image picture;
        handle([&](Game& g) {
            window.clear(sf::Color::Black);
            if (!::inLevel) g.menu.update(g.levels.get());
            if (::inLevel) g.current().update(dt);
            picture = test::grabWindow();
        });
        return picture;
    }
};

// One step of the walk through the screens: what is done to both games, then frames of both.
struct Step {
    const char* name;
    std::function<void(Game&)> act;
    int frames;
};

void command(Game& game, Command c) { game.route(c); }

// The player is held where the level starts, so the camera stands still and the world's own
// picture is the same on either side whatever the frame time.
void hold(Game& game) {
    Level& level = game.current();
    level.player.body = level.player.respawnRect;
    level.player.velocityX = level.player.velocityY = 0.1f;
}

const std::vector<Step>& walk() {
    static const std::vector<Step> steps = {
        {"title", [](Game&) {}, 3},
        {"options", [](Game& g) { g.menu.screen = MenuScreen::Options; }, 3},
        {"options, the volume turned up", [](Game& g) { command(g, Command::Right); }, 3},
        {"options, the focus moved", [](Game& g) { command(g, Command::Next); }, 3},
        {"levels", [](Game& g) { g.menu.screen = MenuScreen::Levels; }, 1},
        {"into level 1, story typing", [](Game& g) { command(g, Command::Activate); }, 3},
        {"paused over the story", [](Game& g) { command(g, Command::Pause); }, 2},
        {"story over the pause, continued", [](Game& g) { command(g, Command::Pause); }, 1},
        {"the whole story", [](Game& g) { command(g, Command::Activate); }, 3},
        {"story closed", [](Game& g) { command(g, Command::Activate); }, 3},
        {"paused", [](Game& g) { command(g, Command::Pause); }, 2},
        {"pause focus moved", [](Game& g) { command(g, Command::Next); }, 1},
        {"continued", [](Game& g) { command(g, Command::Pause); }, 2},
        {"died", [](Game& g) { g.current().player.dead = true; }, 3},
        {"respawned", [](Game& g) { command(g, Command::Activate); }, 2},
        {"completed", [](Game& g) { g.current().completed = true, g.current().stars = 2; }, 3},
        {"completion focus moved", [](Game& g) { command(g, Command::Right); }, 3},
        {"back to the menu", [](Game& g) { command(g, Command::Left), command(g, Command::Activate); }, 2},
        {"into level 1 again", [](Game& g) { command(g, Command::Activate); }, 1},
    };
    return steps;
}

class ScreenPictures : public ::testing::TestWithParam<const std::vector<float>*> {
protected:
    test::GlobalsRestorer globals;
    test::TempDir dir;
    test::ScriptedInput in;
};

// Through the menu into a level, its story, pause, death, respawn and completion, and back: every
// frame, the first of each screen included, is the plain picture. A screen that stands still is
// drawn, then kept, then shown from its copy: the steps that stand still run three frames.
TEST_P(ScreenPictures, EveryScreenAndEveryChangeShowsThePlainPicture) {
    const std::vector<float>& times = *GetParam();
    Side plain(true), fast(false);
    int frame = 0;
    for (const Step& step : walk()) {
        for (Side* side : {&plain, &fast}) side->handle(step.act);
        for (int k = 0; k < step.frames; ++k, ++frame) {
            const float dt = times[static_cast<std::size_t>(frame) % times.size()];
            for (Side* side : {&plain, &fast})
                if (side->inLevel) side->handle(hold);
            const sf::Image expected = plain.frame(dt), shown = fast.frame(dt);
            ASSERT_TRUE(samePixels(expected, shown)) << step.name << ", frame " << k << " (" << dt << " us)";
            test::keepShot(shown, "screen-" + std::to_string(frame));
        }
    }
    // The walk went where it says: level 1 was completed, which opened level 2, and is up again.
    EXPECT_TRUE(fast.inLevel);
    EXPECT_EQ(fast.game.currentLevel, 0);
    EXPECT_TRUE(fast.game.levels[0].ui.storyDone);
    EXPECT_GT(fast.game.levels[0].stars, 0);
}

// The story panel that runs out of time by itself, in a frame of either kind: that frame shows the
// level's background and HUD, as the plain drawing does, and so do the frames after it.
TEST_P(ScreenPictures, TheStoryRunningOutShowsThePlainPicture) {
    const std::vector<float>& times = *GetParam();
    Side plain(true), fast(false);
    for (Side* side : {&plain, &fast})
        side->handle([](Game& g) {
            command(g, Command::Activate);
            command(g, Command::Activate);
            g.current().ui.skipStory(0);  // the whole text, lingering
            g.current().ui.storyTime = 0.001f;
        });
    for (int frame = 0; frame < 3; ++frame) {
        const float dt = times[static_cast<std::size_t>(frame) % times.size()];
        for (Side* side : {&plain, &fast}) side->handle(hold);
        const sf::Image expected = plain.frame(dt), shown = fast.frame(dt);
        ASSERT_TRUE(samePixels(expected, shown)) << "frame " << frame << " (" << dt << " us)";
        EXPECT_TRUE(fast.game.levels[0].ui.storyDone) << "the panel closed in the first frame";
    }
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, ScreenPictures, ::testing::Values(&steady, &uneven),
                         [](const auto& test) { return test.param == &steady ? "steady60fps" : "uneven"; });

}  // namespace
