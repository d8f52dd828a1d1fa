// Game pads through SDL's real game-controller layer, driven by SDL's virtual pad: a committed
// route played with the pad's buttons, the menus walked by pad, the dead zone, pads coming and
// going, and the keyboard and a pad together.
#include "LevelFixtures.h"
#include "level/BuiltinLevels.h"
#include "proving/LevelCheck.h"
#include "proving/LevelDriver.h"
#include "shell/Game.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>

namespace {

using leveltest::roomWithFloor;
using leveltest::runningLevel;

// A pad plugged in for the test's lifetime: every button and axis of SDL's game-controller layout,
// numbered as SDL numbers them.
class VirtualPad {
public:
    VirtualPad() { plugIn(); }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void plugIn() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Quenmoor test pad";
        device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(device);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        gamepads.poll();
    }
    void unplug() {
        if (!joystick) return;
        const int instance = SDL_JoystickInstanceID(joystick);
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == instance) SDL_JoystickDetachVirtual(i);
        gamepads.poll();
    }
    void set(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
        SDL_JoystickUpdate();
    }
    void tilt(SDL_GameControllerAxis axis, int value) {
        SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(value));
        SDL_JoystickUpdate();
    }

private:
    int device = -1;
    SDL_Joystick* joystick = nullptr;
};

// The route's actions as the pad holds them: A jumps, the d-pad walks and crouches.
void holdOnPad(VirtualPad& pad, Actions held) {
    const struct {
        int action;
        SDL_GameControllerButton button;
    } buttons[] = {{Action::Jump, SDL_CONTROLLER_BUTTON_A},
                   {Action::Left, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
                   {Action::Right, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
                   {Action::Crouch, SDL_CONTROLLER_BUTTON_DPAD_DOWN}};
    for (const auto& entry : buttons) pad.set(entry.button, (held & (1u << entry.action)) != 0);
}

TEST(Gamepad, PlaysLevel1sCommittedRouteToTheDoor) {
    std::ifstream in(std::string(QUENMOOR_SOURCE_DIR) + "/data/replays/level1.txt");
    ASSERT_TRUE(in) << "data/replays/level1.txt is missing";
    std::stringstream text;
    text << in.rdbuf();
    const std::optional<Replay> replay = parseReplay(text.str());
    ASSERT_TRUE(replay);
    test::TempDir dir;
    test::ScriptedInput noKeys;
    noKeys.focused = true;
    VirtualPad pad;
    ASSERT_EQ(gamepads.count(), 1);
    auto level = runningLevel(builtinLevel(0).map, builtinLevel(0).start, 0);
    // Every frame goes through Level::update; a view far from the window spares the pixels.
    window.setView(sf::View(sf::FloatRect(-1e6f, -1e6f, 1, 1)));
    for (const ScriptRun& run : replay->script)
        for (int i = 0; i < run.frames && !level->completed; ++i) {
            holdOnPad(pad, run.held);
            gamepads.poll();
            window.clear();
            level->update(replay->frameTime);
        }
    window.setView(window.getDefaultView());
    holdOnPad(pad, 0);
    EXPECT_TRUE(level->completed);
    EXPECT_EQ(level->player.keys, 3);
    EXPECT_FALSE(level->player.dead);
}

// The left stick walks and crouches past its dead zone only; the keyboard and the pad together.
TEST(Gamepad, TheStickHasADeadZoneAndTheKeyboardStillCounts) {
    test::ScriptedInput keys;
    keys.focused = true;
    VirtualPad pad;
    const struct {
        SDL_GameControllerAxis axis;
        int value;
        int heldAction;  // -1: none
    } cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 0, -1},
        {SDL_CONTROLLER_AXIS_LEFTX, Gamepads::deadZone - 1000, -1},
        {SDL_CONTROLLER_AXIS_LEFTX, Gamepads::deadZone + 1000, Action::Right},
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, Action::Left},
        {SDL_CONTROLLER_AXIS_LEFTY, Gamepads::deadZone + 1000, Action::Crouch},
        {SDL_CONTROLLER_AXIS_LEFTY, -32768, -1},  // up is no action: jumping is A's
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        pad.tilt(c.axis, c.value);
        for (int action = 0; action < Action::Count; ++action)
            EXPECT_EQ(gamepads.held(action), action == c.heldAction) << action;
        pad.tilt(c.axis, 0);
    }

    auto level = runningLevel(roomWithFloor(8, 40, 6), {100, 100});
    keys.keys.insert(sf::Keyboard::D);       // Right on the keyboard ...
    pad.set(SDL_CONTROLLER_BUTTON_A, true);  // ... and Jump on the pad, both at once
    for (int i = 0; i < 30; ++i) level->simulateFrame(16667.f);
    pad.set(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_GT(level->player.body.left, level->startRect.left);
    EXPECT_LT(level->player.body.top, level->startRect.top) << "the jump came from the pad";
}

class PadMenus : public ::testing::Test {
protected:
    test::TempDir dir;
    test::ScriptedInput noKeysNoMouse;
    Game game;
    VirtualPad pad;

    void SetUp() override { noKeysNoMouse.focused = true; }
    void TearDown() override { inLevel = false; }
    // A button pressed and let go, each followed by a pass of the loop, as a player presses it.
    void press(SDL_GameControllerButton button) {
        pad.set(button, true);
        game.pass(16667.f);
        pad.set(button, false);
        game.pass(16667.f);
    }
};

TEST_F(PadMenus, FromTheTitleIntoLevel1AndBack) {
    game.pass(16667.f);
    ASSERT_EQ(gamepads.count(), 1);
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(game.menu.focus.index, 1) << "Options";
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(game.menu.screen, MenuScreen::Main) << "B on the title does nothing";
    press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(game.menu.screen, MenuScreen::Levels);
    press(SDL_CONTROLLER_BUTTON_B);
    ASSERT_EQ(game.menu.screen, MenuScreen::Main) << "B goes back";
    press(SDL_CONTROLLER_BUTTON_A);
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(inLevel);
    ASSERT_EQ(game.currentLevel, 0);
    Level& level = game.current();
    EXPECT_TRUE(level.ui.storyShowing());
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(level.ui.storyShown, level.ui.storyStrings[0]) << "A shows the whole story";
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(level.ui.storyDone) << "and closes it";

    press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(level.ui.paused);
    press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(level.ui.paused) << "Start continues";
    press(SDL_CONTROLLER_BUTTON_START);
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(level.ui.paused) << "B in the pause menu continues";

    // Pulled out and plugged in again while the level runs: the pad is found again.
    pad.unplug();
    EXPECT_EQ(gamepads.count(), 0);
    game.pass(16667.f);
    pad.plugIn();
    EXPECT_EQ(gamepads.count(), 1);

    press(SDL_CONTROLLER_BUTTON_START);
    // The stick steps once per push: held down it moves one plate, pushed again one more.
    pad.tilt(SDL_CONTROLLER_AXIS_LEFTY, 32767);
    game.pass(16667.f);
    game.pass(16667.f);
    pad.tilt(SDL_CONTROLLER_AXIS_LEFTY, 0);
    game.pass(16667.f);
    EXPECT_EQ(level.ui.focus.index, 1) << "Restart";
    pad.tilt(SDL_CONTROLLER_AXIS_LEFTY, 32767);
    game.pass(16667.f);
    pad.tilt(SDL_CONTROLLER_AXIS_LEFTY, 0);
    game.pass(16667.f);
    EXPECT_EQ(level.ui.focus.index, 2) << "Main menu";
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(inLevel);
    EXPECT_EQ(game.menu.screen, MenuScreen::Main);
    EXPECT_EQ(game.menu.focus.index, 0) << "back on the title, at Play";

    // With another program holding the focus the pad drives nothing.
    noKeysNoMouse.focused = false;
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(game.menu.screen, MenuScreen::Main);
    pad.set(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_FALSE(input::padHeld(Action::Right));
    noKeysNoMouse.focused = true;
    EXPECT_TRUE(input::padHeld(Action::Right));
    pad.set(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
}

}  // namespace
