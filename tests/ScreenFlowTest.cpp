#include "shell/Game.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Button centres on a 1920 x 1080 window.
const sf::Vector2i playButton{960, 475}, optionsButton{960, 655};
const sf::Vector2i levelButton[3] = {{200, 540}, {500, 540}, {800, 540}};
const sf::Vector2i continueButton{960, 555}, restartButton{960, 735}, mainMenuButton{960, 915};
const sf::Vector2i deathButton{960, 785};
const sf::Vector2i completionButton[3] = {{640, 756}, {960, 756}, {1280, 756}};
const sf::Vector2i nowhere{5, 5};
const sf::Vector2i mainMenuBackButton{960, 1005};  // the options and levels screens' "Main menu"

sf::Event mousePress() { return test::mouseEvent(sf::Event::MouseButtonPressed, {0, 0}); }
using test::keyPress;

class ScreenFlow : public ::testing::Test {
protected:
    test::GlobalsRestorer globals;
    test::TempDir dir;
    test::ScriptedInput in;
    Game game;

    void SetUp() override { ASSERT_EQ(window.width, 1920.f); }

    void click(sf::Vector2i at) {
        in.mouse = at;
        in.leftButton = true;
        game.route(mousePress());
        in.leftButton = false;
    }
    void pressEscape() {
        in.keys.insert(sf::Keyboard::Escape);
        game.route(keyPress(sf::Keyboard::Escape));
        in.keys.erase(sf::Keyboard::Escape);
    }
    void enterLevel(int index) {
        click(playButton);
        click(levelButton[index]);
        ASSERT_TRUE(inLevel);
        ASSERT_EQ(game.currentLevel, index);
    }
    Level& level() { return game.current(); }
};

TEST_F(ScreenFlow, PauseContinueRestartAndMainMenu) {
    enterLevel(0);
    level().ui.storyDone = true;
    level().player.keys = 2;
    level().player.body.left += 500;

    pressEscape();
    EXPECT_TRUE(level().ui.paused);
    click(nowhere);
    EXPECT_TRUE(level().ui.paused) << "a miss changes nothing";
    click(continueButton);
    EXPECT_FALSE(level().ui.paused);
    EXPECT_EQ(level().player.keys, 2);

    pressEscape();
    click(mainMenuButton);
    EXPECT_FALSE(inLevel);
    EXPECT_EQ(game.menu.screen, MenuScreen::Main);
    EXPECT_EQ(level().player.keys, 2) << "leaving through the pause menu keeps the level";

    enterLevel(0);
    EXPECT_EQ(level().player.keys, 2) << "and returning continues it";
    pressEscape();
    click(restartButton);
    EXPECT_FALSE(level().ui.paused);
    EXPECT_EQ(level().player.keys, 0);
    EXPECT_EQ(level().player.body, level().startRect);
}

TEST_F(ScreenFlow, EscapeOnTheMenuPausesTheLevelAboutToOpen) {
    pressEscape();
    EXPECT_FALSE(inLevel);
    EXPECT_TRUE(game.levels[0].ui.paused);
    enterLevel(0);
    EXPECT_TRUE(level().ui.paused);
}

// The story panel hides the pause menu it is drawn over: its plates wait until the panel closes.
TEST_F(ScreenFlow, PausePlatesUnderTheStoryPanelTakeNoClicks) {
    enterLevel(0);
    pressEscape();
    for (const sf::Vector2i plate : {mainMenuButton, restartButton, continueButton}) click(plate);
    EXPECT_TRUE(inLevel);
    EXPECT_TRUE(level().ui.paused);
    level().ui.storyDone = true;
    click(mainMenuButton);
    EXPECT_FALSE(inLevel);
}

// Losing the focus pauses a level that is playing, as Escape would; nothing unpauses it.
TEST_F(ScreenFlow, LosingTheFocusPausesAPlayingLevel) {
    struct Case {
        const char* state;
        void (*arrange)(Level&);
        bool paused;
    };
    const Case cases[] = {
        {"running", [](Level& l) { l.ui.storyDone = true; }, true},
        {"story", [](Level&) {}, true},
        {"dead", [](Level& l) { l.player.dead = true; }, false},
        {"completed", [](Level& l) { l.completed = true; }, false},
    };
    const sf::Event lost = test::plainEvent(sf::Event::LostFocus), gained = test::plainEvent(sf::Event::GainedFocus);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        enterLevel(0);
        c.arrange(level());
        game.route(lost);
        game.route(gained);
        EXPECT_EQ(level().ui.paused, c.paused);
        level().player.dead = level().completed = level().ui.paused = false;
        inLevel = false;
    }
    game.route(lost);  // on the menu: the level about to open is left as it is
    EXPECT_FALSE(game.levels[0].ui.paused);
}

TEST_F(ScreenFlow, EscapeWhileDeadDoesNothing) {
    enterLevel(0);
    level().player.dead = true;
    pressEscape();
    EXPECT_FALSE(level().ui.paused);
}

TEST_F(ScreenFlow, RespawnCostsALifeAndTheLastOneRestartsTheLevel) {
    enterLevel(0);
    level().player.dead = true;
    level().player.keys = 1;
    click(deathButton);
    EXPECT_FALSE(level().player.dead);
    EXPECT_EQ(level().player.lives, 4);
    EXPECT_EQ(level().player.keys, 1);

    level().player.dead = true;
    level().player.lives = 1;
    click(deathButton);
    EXPECT_TRUE(inLevel);
    EXPECT_EQ(level().player.lives, 5);
    EXPECT_EQ(level().player.keys, 0);
}

TEST_F(ScreenFlow, CompletionButtonsOnEveryLevel) {
    struct Case {
        int level;
        int button;
        bool inLevelAfter;
        int currentAfter;
    };
    const Case cases[] = {
        {0, 0, false, 0}, {0, 1, true, 0}, {0, 2, true, 1}, {1, 2, true, 2}, {2, 2, false, 2}, {2, 1, true, 2},
    };
    for (const Case& c : cases) {
        inLevel = true;
        game.currentLevel = c.level;
        level().completed = true;
        level().stars = 2;
        level().player.keys = 3;
        click(completionButton[c.button]);
        Level& finished = game.levels[static_cast<std::size_t>(c.level)];
        EXPECT_FALSE(finished.completed) << c.level << "/" << c.button;
        EXPECT_EQ(finished.player.keys, 0) << "the finished level was reset";
        EXPECT_EQ(inLevel, c.inLevelAfter) << c.level << "/" << c.button;
        EXPECT_EQ(game.currentLevel, c.currentAfter) << c.level << "/" << c.button;
        EXPECT_EQ(finished.bestStars, 2);
    }
    EXPECT_EQ(test::readFile("Saves/Level0.dat"), test::int32Bytes(2));
}

// Escape on the completion screen sets the pause flag, but the completion overlay stays what is
// shown: its buttons take the click, not the pause menu's hidden ones at the same places.
TEST_F(ScreenFlow, AClickGoesToTheOverlayThatIsShown) {
    enterLevel(0);
    level().ui.storyDone = true;
    level().completed = true;
    pressEscape();
    ASSERT_TRUE(level().ui.paused);
    EXPECT_EQ(level().screenState(), ScreenState::Completed);
    click(completionButton[0]);
    EXPECT_FALSE(inLevel) << "To Main menu";
    EXPECT_FALSE(game.levels[0].completed);
}

TEST_F(ScreenFlow, AMissOnTheCompletionScreenStillSaves) {
    enterLevel(0);
    level().completed = true;
    level().stars = 3;
    click(nowhere);
    EXPECT_TRUE(level().completed);
    EXPECT_EQ(test::readFile("Saves/Level0.dat"), test::int32Bytes(3));
}

// A player may close the game on the completion screen without clicking anything: the rating is
// on disk from the pass in which the level was completed, and the next run has the next level open.
TEST_F(ScreenFlow, ACompletionIsSavedInItsOwnPassAndOpensTheNextLevelInTheNextRun) {
    enterLevel(0);
    level().ui.storyDone = true;
    game.pass(16667.f);
    EXPECT_FALSE(std::filesystem::exists("Saves/Level0.dat")) << "nothing won yet";
    level().stars = 2;  // as the door does
    level().completed = true;
    game.pass(16667.f);
    EXPECT_EQ(test::readFile("Saves/Level0.dat"), test::int32Bytes(2));
    EXPECT_EQ(level().bestStars, 2);

    inLevel = false;
    Game nextRun;
    EXPECT_EQ(nextRun.levels[0].bestStars, 2);
    for (const sf::Vector2i at : {playButton, levelButton[1]}) {
        in.mouse = at;
        in.leftButton = true;
        nextRun.route(mousePress());
        in.leftButton = false;
    }
    EXPECT_TRUE(inLevel) << "level 2 is open";
    EXPECT_EQ(nextRun.currentLevel, 1);
}

// Leaving the options screen writes the settings: a crash later in the run keeps them.
TEST_F(ScreenFlow, LeavingTheOptionsScreenSavesTheSettings) {
    click(optionsButton);
    controlSettings.controls[Action::Jump][Slot::Primary] = 73;
    volume = 35;
    game.pass(16667.f);
    EXPECT_FALSE(std::filesystem::exists("Saves/Controls.dat")) << "not while the screen is up";
    click(mainMenuBackButton);
    game.pass(16667.f);
    ASSERT_EQ(game.menu.screen, MenuScreen::Main);
    EXPECT_EQ(test::readFile("Saves/Controls.dat").substr(32, 4), test::int32Bytes(73));
    EXPECT_EQ(test::readFile("Saves/Volume.dat"), test::int32Bytes(35));
}

TEST_F(ScreenFlow, RunningOutOfLivesReturnsToTheMenu) {
    enterLevel(0);
    level().player.lives = 0;
    level().player.keys = 2;
    game.checkOutOfLives();
    EXPECT_FALSE(inLevel);
    EXPECT_EQ(level().player.lives, 5);
    EXPECT_EQ(level().player.keys, 0);
}

TEST_F(ScreenFlow, KeyPressesOnTheOptionsScreenAreTracedAndBound) {
    click(optionsButton);
    ASSERT_EQ(game.menu.screen, MenuScreen::Options);
    testing::internal::CaptureStdout();
    game.route(keyPress(sf::Keyboard::Space));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "57");

    game.menu.selectedColumn = Slot::Primary;
    game.menu.selectedRow = Action::Jump;
    game.menu.waitingForKey = true;
    testing::internal::CaptureStdout();
    game.route(keyPress(sf::Keyboard::Up));
    game.route(keyPress(sf::Keyboard::Unknown));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "73-1");
    EXPECT_EQ(controlSettings.controls[Action::Jump][Slot::Primary], 73);
    EXPECT_FALSE(game.menu.waitingForKey);
}

TEST_F(ScreenFlow, KeysAreNotTracedOutsideTheOptionsScreen) {
    testing::internal::CaptureStdout();
    game.route(keyPress(sf::Keyboard::Space));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(ScreenFlow, HoldingTheButtonOnTheVolumeBarReachesEverySound) {
    click(optionsButton);
    const sf::FloatRect area = game.menu.volumeArea;
    in.mouse = sf::Vector2i(static_cast<int>(area.left) + 201, static_cast<int>(area.top + area.height / 2));
    in.leftButton = true;
    sf::Event move;
    move.type = sf::Event::MouseMoved;
    move.mouseMove = {in.mouse.x, in.mouse.y};
    game.route(move);
    in.leftButton = false;
    EXPECT_EQ(volume, 50);
    EXPECT_FLOAT_EQ(game.levels[2].themeSound.getVolume(), 50.f);
    EXPECT_FLOAT_EQ(game.levels[0].player.hitSound.getVolume(), 50.f);
    EXPECT_FLOAT_EQ(game.menu.musicSound.getVolume(), 50.f);
}

TEST_F(ScreenFlow, ARightButtonPressWhileTheLeftIsHeldIsAClick) {
    in.mouse = playButton;
    in.leftButton = true;
    sf::Event event = mousePress();
    event.mouseButton.button = sf::Mouse::Right;
    game.route(event);
    EXPECT_EQ(game.menu.screen, MenuScreen::Levels);
}

}  // namespace

namespace {

TEST_F(ScreenFlow, APassUpdatesOnlyTheActiveScreen) {
    Level& first = game.levels[0];
    first.ui.storyDone = true;
    first.ui.storyTime = 0;
    game.pass(frameTime60);
    EXPECT_EQ(first.diamondClock, 0.f) << "the menu is shown: no level moves";

    inLevel = true;
    game.pass(frameTime60);
    EXPECT_FLOAT_EQ(first.diamondClock, static_cast<float>(frameTime60 / 400 * 0.003));
    EXPECT_EQ(game.levels[1].diamondClock, 0.f);
    EXPECT_TRUE(window.isOpen());
}

}  // namespace
