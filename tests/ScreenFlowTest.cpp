/*
 * Drives a whole Game with scripted input and reads back the screen, the level's state, the sounds
 * and the files under Saves. Events go in through route and act at once; what is drawn, typed out
 * or noticed by hovering needs a pass afterwards. Whether a level or the menu is shown hangs on
 * the global inLevel, which tests share with the game along with volume, window, controlSettings
 * and displaySettings. Most tests open a level by clicks, then set its fields directly to reach
 * the state they need.
 */
#include "shell/Game.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace {

// A point that no plate covers, for clicks that must miss and for moving the mouse off the
// buttons.
const sf::Vector2i nowhere{5, 5};

// The event carries position 0,0 whatever is being clicked: the place is taken from the scripted
// mouse, so in.mouse has to be set before this is routed.
sf::Event mousePress() { return test::mouseEvent(sf::Event::MouseButtonPressed, {0, 0}); }
using test::keyPress;

class ScreenFlow : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the restorer, the directory and
    // the scripted input exist before the Game and outlive it.
    test::GlobalsRestorer globals;
    test::TempDir dir;
    test::ScriptedInput in;
    Game game;
    // Where the game lays out the buttons clicked here.
    const sf::Vector2i playButton = test::buttonCentre("main_play"), optionsButton = test::buttonCentre("main_options");
    const sf::Vector2i levelButton[3] = {test::buttonCentre("level_1"), test::buttonCentre("level_2"),
                                         test::buttonCentre("level_3")};
    const sf::Vector2i continueButton = test::buttonCentre("pause_continue"),
                       restartButton = test::buttonCentre("pause_restart"),
                       mainMenuButton = test::buttonCentre("pause_main_menu");
    const sf::Vector2i deathButton = test::buttonCentre("death_respawn");
    const sf::Vector2i completionButton[3] = {test::buttonCentre("completion_main_menu"),
                                              test::buttonCentre("completion_restart"),
                                              test::buttonCentre("completion_next")};
    const sf::Vector2i mainMenuBackButton = test::buttonCentre("back_to_main");  // the options and levels screens'

    // Several tests count on a full-screen width of 1920, with 960 as its middle. A failed
    // assertion here keeps the test body from running at all.
    void SetUp() override { ASSERT_EQ(window.width, 1920.f); }

    // The button is down only while the event is routed. Left down, it would still look held to
    // the next move or pass, as on the volume bar, where holding it is enough to change the value.
    void click(sf::Vector2i at) {
        in.mouse = at;
        in.leftButton = true;
        game.route(mousePress());
        in.leftButton = false;
    }
    // The key is both in the held set and in the event for the length of the call, then released
    // so that no later pass finds it down.
    void pressEscape() {
        in.keys.insert(sf::Keyboard::Escape);
        game.route(keyPress(sf::Keyboard::Escape));
        in.keys.erase(sf::Keyboard::Escape);
    }
    // Needs the chosen level to be unlocked. A failed assertion here returns from this helper
    // only, not from the test that called it.
    void enterLevel(int index) {
        click(playButton);
        click(levelButton[index]);
        ASSERT_TRUE(inLevel);
        ASSERT_EQ(game.currentLevel, index);
    }
    // Follows currentLevel, also while the menu is shown, so a level can be inspected after
    // leaving it. After Next level it names the new one, and the finished level must be reached by
    // its index.
    Level& level() { return game.current(); }
};

TEST_F(ScreenFlow, PauseContinueRestartAndMainMenu) {
    enterLevel(0);
    // The pause plates take no clicks while the story panel is up, so it has to be closed first.
    level().ui.storyDone = true;
    // Two marks of progress: leaving and returning must keep the keys, and Restart must clear both
    // the keys and the shift of 500.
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

// Escape on a menu screen goes back one screen and never touches a level: it opens as it was left.
TEST_F(ScreenFlow, EscapeOnTheMenuGoesBackAndLeavesTheLevelsAlone) {
    // Each case sets the screen directly and sends one Escape. On the title screen that changes
    // nothing.
    const struct {
        int from;
        int to;
    } cases[] = {{MenuScreen::Main, MenuScreen::Main},
                 {MenuScreen::Options, MenuScreen::Main},
                 {MenuScreen::Levels, MenuScreen::Main}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        game.menu.screen = c.from;
        pressEscape();
        EXPECT_EQ(game.menu.screen, c.to);
        EXPECT_FALSE(inLevel);
    }
    // Level 0 opens unpaused, so none of the three Escapes above was passed on to it.
    enterLevel(0);
    EXPECT_FALSE(level().ui.paused);
}

// The story panel hides the pause menu it is drawn over: its plates wait until the panel closes.
TEST_F(ScreenFlow, PausePlatesUnderTheStoryPanelTakeNoClicks) {
    enterLevel(0);
    pressEscape();
    // Main menu would clear inLevel and the other two would clear paused, so the two checks that
    // follow cover all three plates.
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
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*arrange)(Level&);
        bool paused;
    };
    const Case cases[] = {
        {"running", [](Level& l) { l.ui.storyDone = true; }, true},
        {"story", [](Level&) {}, true},
        {"dead", [](Level& l) { l.player.dead = true; }, false},
        {"completed", [](Level& l) { l.completed = true; }, false},
    };
    // Both events are sent in every case, so the flag is read after the focus has come back: a
    // pause has to survive that.
    const sf::Event lost = test::plainEvent(sf::Event::LostFocus), gained = test::plainEvent(sf::Event::GainedFocus);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        enterLevel(0);
        c.arrange(level());
        game.route(lost);
        game.route(gained);
        EXPECT_EQ(level().ui.paused, c.paused);
        // Every case uses the same Level, which keeps its state when left. Without this a dead or
        // completed level would be carried into the next case, where a focus loss pauses nothing.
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

// With lives to spare, a respawn takes one (5 to 4) and keeps the keys. With one life left the
// level is reset instead: the count goes from 1 to 5, the keys to 0, and the player stays in the
// level.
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
    // Each row gives the level, the button (0 main menu, 1 restart, 2 next), then whether a level
    // is shown and which is current. So {0, 2, true, 1} goes on to the second level, while {2, 2,
    // false, 2} has no next level and returns to the menu with currentLevel still 2.
    const Case cases[] = {
        {0, 0, false, 0}, {0, 1, true, 0}, {0, 2, true, 1}, {1, 2, true, 2}, {2, 2, false, 2}, {2, 1, true, 2},
    };
    for (const Case& c : cases) {
        // The level is entered by setting the globals, not through the menu, where the later
        // levels may still be locked.
        inLevel = true;
        game.currentLevel = c.level;
        level().completed = true;
        level().stars = 2;
        level().player.keys = 3;
        click(completionButton[c.button]);
        // Taken by index because the click may have moved currentLevel on, and level() would then
        // be the next level.
        Level& finished = game.levels[static_cast<std::size_t>(c.level)];
        EXPECT_FALSE(finished.completed) << c.level << "/" << c.button;
        EXPECT_EQ(finished.player.keys, 0) << "the finished level was reset";
        EXPECT_EQ(inLevel, c.inLevelAfter) << c.level << "/" << c.button;
        EXPECT_EQ(game.currentLevel, c.currentAfter) << c.level << "/" << c.button;
        // The reset clears the level but not its best rating, so the stars must have been taken
        // over before it.
        EXPECT_EQ(finished.bestStars, 2);
    }
    // The save file is a single 32-bit integer, the star rating.
    EXPECT_EQ(test::readFile("Saves/Level0.dat"), test::int32Bytes(2));
}

// Escape on the completion screen pauses nothing; and with the pause flag set all the same (left
// from before the door), the completion overlay stays what is shown: its buttons take the click,
// not the pause menu's hidden ones at the same places.
TEST_F(ScreenFlow, AClickGoesToTheOverlayThatIsShown) {
    enterLevel(0);
    level().ui.storyDone = true;
    level().completed = true;
    pressEscape();
    EXPECT_FALSE(level().ui.paused);
    // Set by hand because Escape has just been shown not to set it. With both flags set, completed
    // wins over paused in screenState.
    level().ui.paused = true;
    EXPECT_EQ(level().screenState(), ScreenState::Completed);
    click(completionButton[0]);
    // Both results are needed to rule out the hidden pause menu: its Main menu would leave the
    // level completed, and its Continue and Restart would stay in the level.
    EXPECT_FALSE(inLevel) << "To Main menu";
    EXPECT_FALSE(game.levels[0].completed);
}

TEST_F(ScreenFlow, AMissOnTheCompletionScreenStillSaves) {
    enterLevel(0);
    level().completed = true;
    level().stars = 3;
    // The save does not depend on a button being hit: the click writes the rating of 3 and the
    // overlay stays up.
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

    // inLevel is global, so the second Game would otherwise start inside a level and its menu
    // would get no clicks.
    inLevel = false;
    // Built while the save file exists, this Game stands for the next start of the program: it has
    // to find the rating in the file, not in the first Game's memory.
    Game nextRun;
    EXPECT_EQ(nextRun.levels[0].bestStars, 2);
    // The same steps as click, repeated here because that helper routes to the fixture's own game.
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
    // The settings are changed directly in the globals; only the leaving of the screen is under
    // test, not how a key is bound.
    controlSettings.controls[Action::Jump][Slot::Primary] = 73;
    volume = 35;
    game.pass(16667.f);
    EXPECT_FALSE(std::filesystem::exists("Saves/Controls.dat")) << "not while the screen is up";
    click(mainMenuBackButton);
    game.pass(16667.f);
    ASSERT_EQ(game.menu.screen, MenuScreen::Main);
    // Byte 32 begins the ninth 32-bit value of the file, where the primary key of Jump is stored.
    EXPECT_EQ(test::readFile("Saves/Controls.dat").substr(32, 4), test::int32Bytes(73));
    EXPECT_EQ(test::readFile("Saves/Volume.dat"), test::int32Bytes(35));
}

// Here the count is already 0 and no button is clicked: the check itself resets the level to 5
// lives and 0 keys and leaves for the menu. The death button with one life left also resets, but
// stays in the level.
TEST_F(ScreenFlow, RunningOutOfLivesReturnsToTheMenu) {
    enterLevel(0);
    level().player.lives = 0;
    level().player.keys = 2;
    game.checkOutOfLives();
    EXPECT_FALSE(inLevel);
    EXPECT_EQ(level().player.lives, 5);
    EXPECT_EQ(level().player.keys, 0);
}

// The trace is the key's number with no separator after it, so Up (73) followed by Unknown (-1)
// reads as "73-1". Google Test allows one stdout capture at a time, so each is fetched before the
// next begins.
TEST_F(ScreenFlow, KeyPressesOnTheOptionsScreenAreTracedAndBound) {
    click(optionsButton);
    ASSERT_EQ(game.menu.screen, MenuScreen::Options);
    testing::internal::CaptureStdout();
    game.route(keyPress(sf::Keyboard::Space));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "57");

    // Selects a box as a click on it would. The Space before this was traced but bound nothing,
    // since no box was waiting.
    game.menu.selectedColumn = Slot::Primary;
    game.menu.selectedRow = Action::Jump;
    game.menu.waitingForKey = true;
    testing::internal::CaptureStdout();
    game.route(keyPress(sf::Keyboard::Up));
    // By now the box has taken Up and stopped waiting, so this key is traced but does not replace
    // the binding.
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
    // A point 201 pixels in from the bar's left edge, at half its height, which the bar reads as a
    // volume of 50.
    in.mouse = sf::Vector2i(static_cast<int>(area.left) + 201, static_cast<int>(area.top + area.height / 2));
    in.leftButton = true;
    sf::Event move;
    move.type = sf::Event::MouseMoved;
    move.mouseMove = {in.mouse.x, in.mouse.y};
    // No press is routed: a mouse move while the left button is held is enough to set the volume.
    game.route(move);
    in.leftButton = false;
    EXPECT_EQ(volume, 50);
    // One sound of each kind, in a level's theme, a player's effects and the menu's music. No
    // level is shown, so the change has to reach levels that are not active.
    EXPECT_FLOAT_EQ(game.levels[2].themeSound.getVolume(), 50.f);
    EXPECT_FLOAT_EQ(game.levels[0].player.hitSound.getVolume(), 50.f);
    EXPECT_FLOAT_EQ(game.menu.musicSound.getVolume(), 50.f);
}

// --- the keyboard alone

sf::Event keyPressShifted(sf::Keyboard::Key code) {
    sf::Event event = keyPress(code);
    event.key.shift = true;
    return event;
}

// Keys typed from the title screen, and where they lead: the screen, and the focused item there.
TEST_F(ScreenFlow, KeysMoveTheFocusInScreenOrderAndActivateIt) {
    using K = sf::Keyboard;
    // Focus counts from 0 in screen order. The title has three items, so a third Down goes from 2
    // back to 0 and Up goes from 0 to 2; Tab, Tab, Shift+Tab runs 1, 2, 1. On the levels screen,
    // levels 2 and 3 are locked, so Down from level 1 (0) lands on Main menu (3).
    const struct {
        const char* what;
        std::vector<sf::Event> keys;
        int screen;
        int focus;
    } cases[] = {
        {"the title starts on Play", {}, MenuScreen::Main, 0},
        {"Down twice reaches Quit", {keyPress(K::Down), keyPress(K::Down)}, MenuScreen::Main, 2},
        {"Down wraps round", {keyPress(K::Down), keyPress(K::Down), keyPress(K::Down)}, MenuScreen::Main, 0},
        {"Up wraps the other way", {keyPress(K::Up)}, MenuScreen::Main, 2},
        {"Tab and Shift+Tab", {keyPress(K::Tab), keyPress(K::Tab), keyPressShifted(K::Tab)}, MenuScreen::Main, 1},
        {"Left and Right move nothing in a column", {keyPress(K::Right), keyPress(K::Left)}, MenuScreen::Main, 0},
        {"Return on Play opens the levels at level 1", {keyPress(K::Return)}, MenuScreen::Levels, 0},
        {"Space on Options opens the options", {keyPress(K::Down), keyPress(K::Space)}, MenuScreen::Options, 0},
        {"locked levels are stepped over",
         {keyPress(K::Return), keyPress(K::Right), keyPress(K::Down)},
         MenuScreen::Levels,
         3},
        {"Escape goes back and starts on Play",
         {keyPress(K::Down), keyPress(K::Return), keyPress(K::Escape)},
         MenuScreen::Main,
         0},
        {"Return on Main menu goes back",
         {keyPress(K::Return), keyPress(K::Down), keyPress(K::Return)},
         MenuScreen::Main,
         0},
        {"the options' bottom row",
         {keyPress(K::Down), keyPress(K::Return), keyPress(K::Up), keyPress(K::Left)},
         MenuScreen::Options,
         OptionsItem::Reset},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game.menu.screen = MenuScreen::Main;
        game.pass(16667.f);  // the menu is drawn: its focus starts anew
        for (const sf::Event& key : c.keys) game.route(key);
        EXPECT_EQ(game.menu.screen, c.screen);
        EXPECT_EQ(game.menu.focus.index, c.focus);
        EXPECT_FALSE(inLevel);
        game.menu.screen = MenuScreen::Levels;  // another screen in between, so the next case starts afresh
        game.pass(16667.f);
    }
}

// The focus is the hover: the mouse moved onto a plate takes it, Return then activates that plate.
TEST_F(ScreenFlow, TheMouseMovesTheFocusTheKeysActOnIt) {
    // No mouse move event is routed in this test: the hover is picked up during a pass from the
    // scripted position. The first pass lets the menu set its starting focus before the mouse is
    // placed on Options, item 1.
    game.pass(16667.f);
    in.mouse = optionsButton;
    game.pass(16667.f);
    EXPECT_EQ(game.menu.focus.index, 1);
    in.mouse = nowhere;  // off every plate: the focus stays
    game.pass(16667.f);
    game.route(keyPress(sf::Keyboard::Return));
    EXPECT_EQ(game.menu.screen, MenuScreen::Options);
}

TEST_F(ScreenFlow, KeysSetTheVolumeAndRebindAKey) {
    game.route(keyPress(sf::Keyboard::Down));
    game.route(keyPress(sf::Keyboard::Return));
    ASSERT_EQ(game.menu.screen, MenuScreen::Options);
    // Capturing starts only now, so the trace checked at the end holds just the keys pressed from
    // here on.
    testing::internal::CaptureStdout();
    game.route(keyPress(sf::Keyboard::Right));
    EXPECT_EQ(volume, 15);
    EXPECT_FLOAT_EQ(game.levels[1].themeSound.getVolume(), 15.f) << "every sound follows the bar";
    for (int i = 0; i < 5; ++i) game.route(keyPress(sf::Keyboard::Left));
    EXPECT_EQ(volume, 0) << "the bar stops at its end";

    // Down past the frame rate to the Left / secondary box, Return selects it, the next key binds.
    for (int i = 0; i < 5; ++i) game.route(keyPress(sf::Keyboard::Down));
    // The Return that selects the box is not itself taken as the new key: the box is still waiting
    // afterwards.
    game.route(keyPress(sf::Keyboard::Return));
    EXPECT_TRUE(game.menu.waitingForKey);
    EXPECT_EQ(game.menu.selectedRow, Action::Left);
    EXPECT_EQ(game.menu.selectedColumn, Slot::Secondary);
    game.route(keyPress(sf::Keyboard::Escape));  // taken by the box, not a way back
    EXPECT_EQ(controlSettings.controls[Action::Left][Slot::Secondary], sf::Keyboard::Escape);
    EXPECT_EQ(game.menu.screen, MenuScreen::Options);
    // The box no longer waits, so the same key now has its usual meaning and leaves the screen.
    game.route(keyPress(sf::Keyboard::Escape));
    EXPECT_EQ(game.menu.screen, MenuScreen::Main);
    // In pairs: Right 72, five times Left 71, five times Down 74, Return 58, then Escape 36 twice.
    // The last Escape is traced too, since the options screen was still up when it was pressed.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "7271717171717474747474583636");
}

// In a level: Escape pauses and continues; the overlays' buttons answer the keys as clicks.
TEST_F(ScreenFlow, KeysDriveThePauseDeathAndCompletionScreens) {
    using K = sf::Keyboard;
    enterLevel(0);
    level().ui.storyDone = true;
    level().ui.storyTime = 0;
    game.route(keyPress(K::Escape));
    EXPECT_TRUE(level().ui.paused);
    game.route(keyPress(K::Escape));
    EXPECT_FALSE(level().ui.paused) << "Escape in the pause menu continues";
    game.route(keyPress(K::Escape));
    // From Continue, Down moves to Restart.
    game.route(keyPress(K::Down));
    game.route(keyPress(K::Return));
    EXPECT_FALSE(level().ui.paused);
    EXPECT_EQ(level().player.body, level().startRect) << "Restart";

    level().player.dead = true;
    level().player.keys = 1;
    game.route(keyPress(K::Escape));
    EXPECT_FALSE(level().ui.paused) << "no pause while dead";
    game.route(keyPress(K::Return));
    EXPECT_FALSE(level().player.dead);
    EXPECT_EQ(level().player.lives, 4);

    // This test runs no pass. A pass with completed set would write the rating by itself and hide
    // whether the keys had saved it.
    level().completed = true;
    level().stars = 2;
    game.route(keyPress(K::Right));
    EXPECT_EQ(test::readFile("Saves/Level0.dat"), "") << "moving the focus saves nothing";
    game.route(keyPress(K::Right));
    // Two presses of Right have brought the focus to Next level, and Return acts as a click there:
    // it saves the rating of 2 and then moves on.
    game.route(keyPress(K::Return));
    EXPECT_EQ(game.currentLevel, 1) << "Next level";
    EXPECT_EQ(test::readFile("Saves/Level0.dat"), test::int32Bytes(2));

    // The second level opens with its own story, which would otherwise receive Return and Space in
    // place of the pause menu.
    game.levels[1].ui.storyDone = true;
    game.levels[1].ui.storyTime = 0;
    game.route(keyPress(K::Escape));
    game.route(keyPress(K::Up));
    game.route(keyPress(K::Space));
    EXPECT_FALSE(inLevel) << "Up from Continue wraps to Main menu";
    EXPECT_EQ(game.menu.screen, MenuScreen::Main);
}

// Return, Space, the Jump keys and a click show the whole story, and the same again closes it.
TEST_F(ScreenFlow, TheStoryIsSkippedInTwoSteps) {
    // The ways capture the fixture by reference, so each acts on the running game. They are
    // compared on the same level, one after the other.
    const struct {
        const char* what;
        std::function<void()> skip;
    } ways[] = {
        {"Return", [&] { game.route(keyPress(sf::Keyboard::Return)); }},
        {"Space", [&] { game.route(keyPress(sf::Keyboard::Space)); }},
        {"W, the second Jump key", [&] { game.route(keyPress(sf::Keyboard::W)); }},
        {"a click", [&] { click(nowhere); }},
    };
    enterLevel(0);
    LevelInterface& ui = level().ui;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        // Winds the story back to its beginning. The previous way left it closed, and a closed
        // story has nothing to skip.
        ui.storyTime = 100;
        ui.storyDone = false;
        ui.storyShown.clear();
        ui.storyRevealed = 0;
        ui.storyTyped = 0;
        game.pass(16667.f);
        ASSERT_TRUE(ui.storyShowing());
        way.skip();
        // The skip is only seen after a pass, which brings the shown text up to date. The first
        // skip must complete the text without closing the panel; the second closes it.
        game.pass(16667.f);
        EXPECT_EQ(ui.storyShown, ui.storyStrings[0]) << "the whole text at once";
        EXPECT_TRUE(ui.storyShowing()) << "and it stays up";
        way.skip();
        game.pass(16667.f);
        EXPECT_TRUE(ui.storyDone) << "closed";
        EXPECT_FALSE(ui.paused);
    }
}

// F11 opens a window of two thirds of the screen, every screen laid out for it; Alt+Return goes
// back to full screen. The level, its camera and the menu stay as they were, and the choice is
// remembered.
TEST_F(ScreenFlow, F11AndAltReturnSwitchBetweenFullScreenAndAWindow) {
    in.focused = true;  // a player's window: the old window's loss of the focus does not pause
    enterLevel(0);
    level().ui.storyDone = true;
    level().ui.storyTime = 0;
    level().player.keys = 2;
    game.pass(16667.f);
    // Kept to show that changing the window does not move the player in the level.
    const float playerX = level().player.body.left;

    game.route(keyPress(sf::Keyboard::F11));
    ASSERT_TRUE(window.windowed);
    // Two thirds of 1920x1080 is 1280x720, so the middle of the window is now at 640 and 360.
    EXPECT_EQ(window.getSize(), sf::Vector2u(1280, 720));
    EXPECT_EQ(window.width, 1280.f);
    EXPECT_EQ(displaySettings.windowed, 1);
    EXPECT_FLOAT_EQ(level().ui.pauseTexts[0].getPosition().x, 640.f) << "the overlays follow the window";
    game.levels[2].update(16667.f);  // a level not drawn yet fits its texts to the window when it is
    EXPECT_FLOAT_EQ(game.levels[2].ui.storyTexts[2].getPosition().y, 360.f);
    EXPECT_FLOAT_EQ(game.menu.titleText.getPosition().x, 640.f) << "and so does the menu";
    EXPECT_EQ(game.menu.backdropSprite.getGlobalBounds(), sf::FloatRect(0, 0, 1280, 720));
    EXPECT_EQ(level().backgroundSprite.getGlobalBounds(), sf::FloatRect(0, 0, 1280, 720));
    EXPECT_TRUE(inLevel);
    EXPECT_FALSE(level().ui.paused);
    EXPECT_EQ(level().player.keys, 2);

    game.pass(16667.f);
    // The camera's left edge lies half a window before the player's left edge: 1280 / 2 = 640. It
    // is read after a pass, which runs the level at the new size.
    EXPECT_FLOAT_EQ(level().cameraX, level().player.body.left - 640.f) << "the camera centres the player";
    EXPECT_NEAR(level().player.body.left, playerX, 1.f);
    const sf::Image shot = test::grabWindow();
    ASSERT_EQ(shot.getSize(), sf::Vector2u(1280, 720));
    // Every eighth pixel is sampled both ways, 160 by 90 or 14400 in all, and fewer than a tenth
    // of them, 1440, may be black. A picture filling only part of the window would leave more.
    unsigned black = 0;
    for (unsigned y = 0; y < 720; y += 8)
        for (unsigned x = 0; x < 1280; x += 8) black += shot.getPixel(x, y) == sf::Color::Black;
    EXPECT_LT(black, 160u * 90u / 10) << "the level fills the window";

    sf::Event altReturn = keyPress(sf::Keyboard::Return);
    // The modifier travels in the event itself. Without it this would be a plain Return for
    // whatever the level is showing.
    altReturn.key.alt = true;
    game.route(altReturn);
    EXPECT_FALSE(window.windowed);
    EXPECT_EQ(window.getSize(), sf::Vector2u(1920, 1080));
    EXPECT_EQ(displaySettings.windowed, 0);
    EXPECT_FLOAT_EQ(level().ui.pauseTexts[0].getPosition().x, 960.f);
    // Exactly the full size again, so a second layout does not scale on top of the first.
    EXPECT_EQ(game.menu.backdropSprite.getGlobalBounds(), sf::FloatRect(0, 0, 1920, 1080)) << "laid out twice";
    EXPECT_FALSE(level().ui.paused) << "Alt+Return is no Return on the pause menu or the story";
}

// The frame-rate plate beside the volume bar: Return or a click switches it, and the choice is
// remembered with the window's.
TEST_F(ScreenFlow, TheFrameRateIsChosenByKeyOrClick) {
    game.route(keyPress(sf::Keyboard::Down));
    game.route(keyPress(sf::Keyboard::Return));
    // The label is brought up to date in a pass, so one is needed before each reading of the text.
    game.pass(16667.f);
    EXPECT_EQ(std::string(game.menu.frameRateText.getString()), "Unlimited");
    game.route(keyPress(sf::Keyboard::Down));
    game.route(keyPress(sf::Keyboard::Return));
    EXPECT_TRUE(window.matchDisplay);
    EXPECT_EQ(displaySettings.matchDisplay, 1);
    game.pass(16667.f);
    EXPECT_EQ(std::string(game.menu.frameRateText.getString()), "Match display");
    // The click aims at the middle of the label, measured after the pass because the new wording
    // has other bounds than "Unlimited".
    const sf::FloatRect label = game.menu.frameRateText.getGlobalBounds();
    click({static_cast<int>(label.left + label.width / 2), static_cast<int>(label.top + label.height / 2)});
    EXPECT_FALSE(window.matchDisplay);
    EXPECT_EQ(displaySettings.matchDisplay, 0);
    EXPECT_EQ(game.menu.screen, MenuScreen::Options);
}

TEST_F(ScreenFlow, ARightButtonPressWhileTheLeftIsHeldIsAClick) {
    in.mouse = playButton;
    // The held left button decides, not the button named in the event: a press of the right one
    // still opens the levels from Play.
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
    // With the story closed nothing holds the level back, so a clock still at 0 shows that the
    // level was not updated.
    first.ui.storyTime = 0;
    game.pass(frameTime60);
    EXPECT_EQ(first.diamondClock, 0.f) << "the menu is shown: no level moves";

    // currentLevel is still 0, so the first level becomes the active screen without a click.
    inLevel = true;
    game.pass(frameTime60);
    // One pass adds its time / 400 * 0.003 to the clock; a time of 16667 would give about 0.125.
    // The product is computed in double because of the literal 0.003, then narrowed to float for
    // the comparison.
    EXPECT_FLOAT_EQ(first.diamondClock, static_cast<float>(frameTime60 / 400 * 0.003));
    EXPECT_EQ(game.levels[1].diamondClock, 0.f);
    EXPECT_TRUE(window.isOpen());
}

}  // namespace
