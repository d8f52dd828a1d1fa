// The menu's layout, its clicks, key rebinding, the volume bar and what each screen draws, on the
// real window (1920 x 1080 under the test X server).
#include "LevelFixtures.h"
#include "level/Level.h"
#include "menu/Menu.h"
#include "shell/Game.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <SFML/Window/Keyboard.hpp>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

bool sameControls(const ControlSettings& a, const ControlSettings& b) {
    return std::memcmp(&a, &b, sizeof(ControlSettings)) == 0;
}

// The width of a text set up as the menu sets up its labels, measured on its own.
float textWidth(const char* string, unsigned size, float outline) {
    sf::Text text(string, assets.fonts[Fnt::Caslon], size);
    text.setOutlineThickness(outline);
    return text.getGlobalBounds().width;
}

sf::Vector2i centreOf(const sf::FloatRect& rect) {
    return {static_cast<int>(rect.left + rect.width / 2), static_cast<int>(rect.top + rect.height / 2)};
}

int startWith(std::int32_t value) { return volume = value; }

class MenuTest : public ::testing::Test {
protected:
    test::GlobalsRestorer guard;  // the menu reads and writes the settings and the window size
    test::ScriptedInput input;
    int startVolume = startWith(30);  // the menu is built from the loaded volume
    Menu menu;
    Level levels[3] = {
        Level(TileMap{"......", "......", "aaaaaa"}, {10.f, 10.f}, 0),
        Level(TileMap{"......", "......", "aaaaaa"}, {10.f, 10.f}, 1),
        Level(TileMap{"......", "......", "aaaaaa"}, {10.f, 10.f}, 2),
    };

    void SetUp() override {
        ASSERT_EQ(window.width, 1920.f);
        ASSERT_EQ(window.height, 1080.f);
        setBestStars(0, 0, 0);
    }
    void setBestStars(int a, int b, int c) {
        levels[0].bestStars = a;
        levels[1].bestStars = b;
        levels[2].bestStars = c;
    }
    float barLeft() const { return 960 - textWidth("Options", 120, 5) + 200; }
    float tableLeft() const { return 960 - textWidth("Action", 60, 3) / 2; }
    sf::Image drawn() {
        window.clear();
        menu.update(levels);
        return test::grabWindow();
    }
    // A press over a key box, then a frame with the button up: the next press picks again.
    void pressAt(sf::Vector2i mouse) {
        input.mouse = mouse;
        input.leftButton = true;
        menu.selectKeyBox();
        input.leftButton = false;
        drawn();
    }
};

void expectRect(const char* what, const sf::FloatRect& actual, const sf::FloatRect& expected) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.left, expected.left, 0.01);
    EXPECT_NEAR(actual.top, expected.top, 0.01);
    EXPECT_NEAR(actual.width, expected.width, 0.01);
    EXPECT_NEAR(actual.height, expected.height, 0.01);
}

TEST_F(MenuTest, LaysOutFromTheWindowSize) {
    const float x0 = barLeft(), a = tableLeft();
    const float y0 = 1080 / 3.857;
    const struct {
        const char* what;
        sf::FloatRect actual, expected;
    } rects[] = {
        {"backdrop", menu.backdropSprite.getGlobalBounds(), {0, 0, 1920, 1080}},
        {"volume area", menu.volumeArea, {x0, y0 - 24, 400, 48}},
        {"volume bar", menu.volumeBar.getGlobalBounds(), {x0, y0 - 6, 400, 12}},
        {"volume fill at 30", menu.volumeFill.getGlobalBounds(), {x0, y0 - 6, 120, 12}},
        {"Jump primary box", menu.keyBoxes[0][0].getGlobalBounds(), {a - 33, 487, 1920 / 7.384 + 6, 66}},
        {"Crouch secondary box", menu.keyBoxes[1][3].getGlobalBounds(), {a + 467, 787, 1920 / 7.384 + 6, 66}},
        {"level button", menu.levelButtonSprite.getGlobalBounds(), {850, 430, 236, 236}},  // origin 27.5 of 59
        {"lock",
         menu.lockSprite.getGlobalBounds(),
         {960 - 7.5f * 1920 / 174.5454f, 540 - 7.5f * 1920 / 174.5454f, 15 * 1920 / 174.5454f, 15 * 1920 / 174.5454f}},
        {"star", menu.starSprite.getGlobalBounds(), {-20, -22, 40, 44}},
    };
    for (const auto& row : rects) expectRect(row.what, row.actual, row.expected);
    EXPECT_NEAR(menu.volumeKnob.getPosition().x, x0 + 120, 0.01);
    EXPECT_NEAR(menu.volumeKnob.getPosition().y, y0, 0.01);
    EXPECT_NEAR(menu.volumeKnob.getRadius(), 10, 0.01);
    EXPECT_EQ(menu.volumeKnob.getOrigin(), sf::Vector2f(menu.volumeKnob.getRadius(), menu.volumeKnob.getRadius()));

    const struct {
        const char* what;
        const sf::Text& text;
        unsigned size;
        sf::Vector2f position;
    } texts[] = {
        // Labels sit on their plates' centres.
        {"Play", menu.mainButtonTexts[0], 80, sf::Vector2f(test::buttonCentre("main_play"))},
        {"Quit", menu.mainButtonTexts[2], 80, sf::Vector2f(test::buttonCentre("main_quit"))},
        {"title", menu.titleText, 200, {960, 200}},
        {"Options heading", menu.optionsTitleText, 120, {960, 120}},
        {"Main menu", menu.mainMenuText, 80, sf::Vector2f(test::buttonCentre("back_to_main"))},
        {"Reset Settings", menu.resetText, 65, {1920 / 34.133 + 200, 1005}},
        {"Action", menu.controlsTexts[0][0], 60, {a - 500, 1080 / 2.842}},
        {"Crouch secondary cell", menu.controlsTexts[2][4], 60, {a + 500, 1080 / 2.842 + 400}},
        {"Levels", menu.levelsTitleText, 200, {960, 1080 / 15.4286}},
        {"level number", menu.levelNumberText, 140, {0, 0}},
    };
    for (const auto& row : texts) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.text.getCharacterSize(), row.size);
        EXPECT_NEAR(row.text.getPosition().x, row.position.x, 0.01);
        EXPECT_NEAR(row.text.getPosition().y, row.position.y, 0.01);
    }
    EXPECT_EQ(menu.controlsTexts[2][0].getString(), "Secondary");
    EXPECT_EQ(menu.controlsTexts[0][4].getString(), "Crouch");
    EXPECT_EQ(menu.screen, MenuScreen::Main);
    EXPECT_FALSE(menu.waitingForKey);
}

TEST_F(MenuTest, LevelSpritesGrowWithTheWidthWhileTextsKeepTheirSize) {
    window.width = 3840;
    const Menu wide;
    window.width = 1920;
    EXPECT_FLOAT_EQ(wide.levelButtonSprite.getGlobalBounds().width, 2 * menu.levelButtonSprite.getGlobalBounds().width);
    EXPECT_FLOAT_EQ(wide.levelButtonSprite.getGlobalBounds().height, wide.levelButtonSprite.getGlobalBounds().width);
    EXPECT_FLOAT_EQ(wide.starSprite.getScale().x, 2 * menu.starSprite.getScale().x);
    EXPECT_FLOAT_EQ(wide.lockSprite.getScale().y, 2 * menu.lockSprite.getScale().y);
    EXPECT_EQ(wide.levelNumberText.getCharacterSize(), 280u);
    const sf::Text Menu::*const texts[] = {&Menu::titleText,    &Menu::optionsTitleText, &Menu::volumeText,
                                           &Menu::mainMenuText, &Menu::resetText,        &Menu::levelsTitleText};
    for (const auto text : texts) EXPECT_EQ((wide.*text).getCharacterSize(), (menu.*text).getCharacterSize());
    EXPECT_EQ(wide.controlsTexts[1][2].getCharacterSize(), menu.controlsTexts[1][2].getCharacterSize());
    EXPECT_EQ(wide.mainButtonTexts[1].getCharacterSize(), menu.mainButtonTexts[1].getCharacterSize());
}

TEST_F(MenuTest, PlatesAndLevelButtonsAreHitWithClosedEdges) {
    setBestStars(1, 0, 0);  // levels 1 and 2 open, level 3 locked
    const struct {
        int screen;
        sf::Vector2i mouse;
        int result, screenAfter;
        bool sound;
    } clicks[] = {
        {MenuScreen::Main, {760, 430}, -1, MenuScreen::Levels, true},   // Play, top-left corner
        {MenuScreen::Main, {1160, 520}, -1, MenuScreen::Levels, true},  // Play, bottom-right corner
        {MenuScreen::Main, {759, 430}, -1, MenuScreen::Main, false},
        {MenuScreen::Main, {1160, 521}, -1, MenuScreen::Main, false},  // between Play and Options
        {MenuScreen::Main, test::buttonCentre("main_options"), -1, MenuScreen::Options, true},
        {MenuScreen::Options, {760, 960}, -1, MenuScreen::Main, true},   // Main menu
        {MenuScreen::Levels, {1160, 1050}, -1, MenuScreen::Main, true},  // Main menu
        {MenuScreen::Levels, test::buttonCentre("level_1"), 0, MenuScreen::Levels, true},
        {MenuScreen::Levels, {390, 430}, 1, MenuScreen::Levels, true},    // level 2, top-left corner
        {MenuScreen::Levels, {626, 666}, 1, MenuScreen::Levels, true},    // level 2, bottom-right corner
        {MenuScreen::Levels, {389, 540}, -1, MenuScreen::Levels, false},  // between levels 1 and 2
        {MenuScreen::Levels, test::buttonCentre("level_3"), -1, MenuScreen::Levels, false},  // level 3 is locked
        {MenuScreen::Options, test::buttonCentre("level_1"), -1, MenuScreen::Options, false},
    };
    menu.buttonSound.setBuffer(leveltest::probeBuffer());  // the click itself may end before it is looked at
    for (const auto& click : clicks) {
        SCOPED_TRACE(testing::Message() << "screen " << click.screen << " at " << click.mouse.x << ","
                                        << click.mouse.y);
        menu.screen = click.screen;
        menu.buttonSound.stop();
        input.mouse = click.mouse;
        EXPECT_EQ(menu.handleClick(levels), click.result);
        EXPECT_EQ(menu.screen, click.screenAfter);
        EXPECT_EQ(menu.buttonSound.getStatus() == sf::SoundSource::Playing, click.sound);
    }
}

TEST_F(MenuTest, MainAndLevelButtonsPauseTheMusicUntilTheNextFrame) {
    const struct {
        int screen;
        sf::Vector2i mouse;
        sf::SoundSource::Status music;
    } clicks[] = {
        {MenuScreen::Main, test::buttonCentre("main_play"), sf::SoundSource::Paused},
        {MenuScreen::Levels, test::buttonCentre("level_1"), sf::SoundSource::Paused},
        {MenuScreen::Levels, test::buttonCentre("back_to_main"), sf::SoundSource::Playing},  // keeps it going
    };
    for (const auto& click : clicks) {
        menu.screen = click.screen;
        drawn();
        ASSERT_EQ(menu.musicSound.getStatus(), sf::SoundSource::Playing);
        input.mouse = click.mouse;
        menu.handleClick(levels);
        EXPECT_EQ(menu.musicSound.getStatus(), click.music);
    }
    menu.musicSound.stop();  // the tune ended: the next frame starts it again
    drawn();
    EXPECT_EQ(menu.musicSound.getStatus(), sf::SoundSource::Playing);
}

TEST_F(MenuTest, VolumeFollowsTheMouseOnlyInsideTheBarArea) {
    const float x0 = menu.volumeArea.left;
    ASSERT_NEAR(x0, barLeft(), 0.01);
    ASSERT_EQ(x0, std::floor(x0)) << "the edge cases need a whole-pixel bar end";
    const int left = static_cast<int>(x0);
    const int y = static_cast<int>(1080 / 3.857);
    const int top = static_cast<int>(std::ceil(menu.volumeArea.top));
    const int bottom = static_cast<int>(std::floor(menu.volumeArea.top + menu.volumeArea.height));
    const struct {
        sf::Vector2i mouse;
        int volume;
        float knobX;
    } drags[] = {
        {{left, y}, 0, x0},
        {{left + 400, y}, 100, x0 + 400},
        {{left + 201, y}, 50, x0 + 201},  // the knob follows the mouse, the volume whole steps
        {{left + 401, y}, 50, x0 + 201},  // past the right end: nothing changes
        {{left - 1, y}, 50, x0 + 201},
        {{left + 300, top - 1}, 50, x0 + 201},
        {{left + 300, bottom + 1}, 50, x0 + 201},
        {{left + 7, top}, 1, x0 + 7},
        {{left + 399, bottom}, 99, x0 + 399},
    };
    for (const auto& drag : drags) {
        SCOPED_TRACE(testing::Message() << "mouse " << drag.mouse.x - left << " right of the bar's end, y "
                                        << drag.mouse.y);
        input.mouse = drag.mouse;
        menu.dragVolume();
        EXPECT_EQ(volume, drag.volume);
        EXPECT_FLOAT_EQ(menu.volumeKnob.getPosition().x, drag.knobX);
        EXPECT_NEAR(menu.volumeKnob.getPosition().y, 1080 / 3.857, 0.001);
        EXPECT_FLOAT_EQ(menu.volumeFill.getSize().x, drag.volume * 4.f);
    }
    EXPECT_NEAR(menu.buttonSound.getVolume(), 30, 0.01);  // the sounds take the volume only when told
    menu.applyVolume();
    EXPECT_NEAR(menu.buttonSound.getVolume(), 99, 0.01);
    EXPECT_NEAR(menu.musicSound.getVolume(), 99, 0.01);
}

TEST_F(MenuTest, KeyBoxesSelectCancelAndBind) {
    menu.screen = MenuScreen::Options;
    const ControlSettings before = controlSettings;
    menu.setKey(sf::Keyboard::Q);  // nothing waits: nothing changes
    EXPECT_TRUE(sameControls(controlSettings, before));

    pressAt(centreOf(menu.keyBoxes[1][2].getGlobalBounds()));
    EXPECT_TRUE(menu.waitingForKey);
    EXPECT_EQ(menu.selectedColumn, 1);
    EXPECT_EQ(menu.selectedRow, 2);
    drawn();
    EXPECT_EQ(menu.controlsTexts[2][3].getString(), "|");
    EXPECT_EQ(menu.controlsTexts[1][3].getString(), "D");

    pressAt(centreOf(menu.keyBoxes[0][0].getGlobalBounds()));  // another box cancels the wait
    EXPECT_FALSE(menu.waitingForKey);
    EXPECT_EQ(menu.selectedColumn, -1);
    EXPECT_EQ(menu.selectedRow, -1);
    menu.setKey(sf::Keyboard::Q);
    EXPECT_TRUE(sameControls(controlSettings, before));

    for (int slot = 0; slot < 2; ++slot) {  // W on both Jump slots
        pressAt(centreOf(menu.keyBoxes[slot][0].getGlobalBounds()));
        menu.setKey(sf::Keyboard::W);
        EXPECT_FALSE(menu.waitingForKey);
    }
    EXPECT_EQ(controlSettings.controls[0][0], sf::Keyboard::W);
    EXPECT_EQ(controlSettings.controls[0][1], sf::Keyboard::W);
    drawn();
    EXPECT_EQ(menu.controlsTexts[1][1].getString(), "W");
    EXPECT_EQ(menu.controlsTexts[2][1].getString(), "W");
    EXPECT_EQ(menu.controlsTexts[2][3].getString(), "Right");

    pressAt({960, 20});  // over no box
    EXPECT_FALSE(menu.waitingForKey);
}

TEST_F(MenuTest, DamagedKeyCodesShowAsUnknown) {
    menu.screen = MenuScreen::Options;
    controlSettings.controls[0][0] = 5000;
    controlSettings.controls[3][1] = -7;
    controlSettings.controls[2][0] = 106;
    drawn();
    EXPECT_EQ(menu.controlsTexts[1][1].getString(), "Unknown");
    EXPECT_EQ(menu.controlsTexts[2][4].getString(), "Unknown");
    EXPECT_EQ(menu.controlsTexts[1][3].getString(), "Return");
}

TEST_F(MenuTest, ResetSettingsRestoresDefaultsButNotTheSoundVolume) {
    menu.screen = MenuScreen::Options;
    controlSettings.controls[1][0] = sf::Keyboard::Up;
    controlSettings.defaultControls[2][1] = sf::Keyboard::Z;
    input.mouse = centreOf(menu.keyBoxes[0][3].getGlobalBounds());
    menu.selectKeyBox();
    input.mouse = {static_cast<int>(menu.volumeArea.left) + 280, static_cast<int>(1080 / 3.857)};
    menu.dragVolume();
    menu.applyVolume();
    ASSERT_EQ(volume, 70);

    input.mouse = test::buttonCentre("options_reset");
    menu.buttonSound.setBuffer(leveltest::probeBuffer());  // still playing when looked at
    EXPECT_EQ(menu.handleClick(levels), -1);
    EXPECT_TRUE(sameControls(controlSettings, ControlSettings()));
    EXPECT_EQ(volume, 10);
    EXPECT_FLOAT_EQ(menu.volumeKnob.getPosition().x, menu.volumeArea.left + 40);
    EXPECT_FLOAT_EQ(menu.volumeFill.getSize().x, 40);
    EXPECT_EQ(menu.buttonSound.getStatus(), sf::SoundSource::Playing);
    EXPECT_NEAR(menu.buttonSound.getVolume(), 70, 0.01);
    EXPECT_NEAR(menu.musicSound.getVolume(), 70, 0.01);
    EXPECT_TRUE(menu.waitingForKey);  // the pending rebinding survives
    EXPECT_EQ(menu.screen, MenuScreen::Options);
    menu.applyVolume();
    EXPECT_NEAR(menu.buttonSound.getVolume(), 10, 0.01);
}

// Presses as the screen flow hands them on: the menu sees every event while the left button is
// held, and a hand moves the mouse a little between pressing and releasing it.
class MenuPresses : public ::testing::Test {
protected:
    test::GlobalsRestorer guard;  // the menu reads and writes the settings and the window size
    test::TempDir dir;
    test::ScriptedInput in;
    Game game;
    Menu& menu = game.menu;

    void down(sf::Vector2i at) {
        in.mouse = at;
        in.leftButton = true;
        game.route(test::mouseEvent(sf::Event::MouseButtonPressed, at));
    }
    void moveTo(sf::Vector2i at) {
        in.mouse = at;
        game.route(test::mouseEvent(sf::Event::MouseMoved, at));
    }
    // Up, and a frame of the game passes.
    void up() {
        in.leftButton = false;
        game.route(test::mouseEvent(sf::Event::MouseButtonReleased, in.mouse));
        game.pass(frameTime60);
    }
    // Down on the first point, through the others with the button held, and up.
    void press(const std::vector<sf::Vector2i>& path) {
        down(path.front());
        for (std::size_t i = 1; i < path.size(); ++i) moveTo(path[i]);
        up();
    }
    sf::Vector2i boxCentre(int slot, int action) const {
        return centreOf(menu.keyBoxes[slot][action].getGlobalBounds());
    }
};

// Options on the main screen covers the top of the Left / primary box of the options screen.
TEST_F(MenuPresses, ThePressThatOpensTheOptionsPicksNoKeyBox) {
    const sf::Vector2i topOfOptions{960, 630};
    ASSERT_TRUE(menu.keyBoxes[Slot::Primary][Action::Left].getGlobalBounds().contains(960, 630));
    press({topOfOptions, {961, 630}});
    EXPECT_EQ(menu.screen, MenuScreen::Options);
    EXPECT_FALSE(menu.waitingForKey);

    in.keys.insert(sf::Keyboard::Escape);
    testing::internal::CaptureStdout();
    game.route(test::keyPress(sf::Keyboard::Escape));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "36");
    EXPECT_TRUE(sameControls(controlSettings, ControlSettings())) << "Escape bound nothing";
}

// Each press picks or cancels once, however the mouse moves while the button is held.
TEST_F(MenuPresses, APressPicksOrCancelsAKeyBoxOnce) {
    press({test::buttonCentre("main_options")});
    ASSERT_EQ(menu.screen, MenuScreen::Options);
    const sf::Vector2i rightSecondary = boxCentre(Slot::Secondary, Action::Right);
    const sf::Vector2i jumpPrimary = boxCentre(Slot::Primary, Action::Jump);
    const sf::Vector2i leftPrimary = boxCentre(Slot::Primary, Action::Left);
    const sf::Vector2i besideTheTable{960, 420};
    const struct {
        const char* press;
        std::vector<sf::Vector2i> path;
        int slot, action;  // the box waiting afterwards, -1 none
    } presses[] = {
        {"on Right / secondary, moving a pixel",
         {rightSecondary, rightSecondary + sf::Vector2i(1, 0)},
         Slot::Secondary,
         Action::Right},
        {"on Jump / primary, moving on to Left / primary", {jumpPrimary, leftPrimary}, -1, -1},
        {"beside the table, dragged across two boxes",
         {besideTheTable, jumpPrimary, leftPrimary},
         Slot::Primary,
         Action::Jump},
        {"on Jump / primary, moving a pixel", {jumpPrimary, jumpPrimary + sf::Vector2i(1, 0)}, -1, -1},
        {"a still press on Left / primary", {leftPrimary}, Slot::Primary, Action::Left},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.press);
        press(p.path);
        EXPECT_EQ(menu.waitingForKey, p.slot != -1);
        EXPECT_EQ(menu.selectedColumn, p.slot);
        EXPECT_EQ(menu.selectedRow, p.action);
    }
}

// The volume follows the held button on every event, also in a press that has picked a box.
TEST_F(MenuPresses, TheVolumeFollowsAHeldDrag) {
    press({test::buttonCentre("main_options")});
    const int left = static_cast<int>(menu.volumeArea.left);
    const int y = static_cast<int>(1080 / 3.857);
    down(boxCentre(Slot::Primary, Action::Crouch));
    ASSERT_TRUE(menu.waitingForKey);
    const struct {
        int x, volume;
    } drags[] = {{left + 40, 10}, {left + 201, 50}, {left + 400, 100}, {left + 401, 100}, {left, 0}};
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.x - left);
        moveTo({drag.x, y});
        EXPECT_EQ(volume, drag.volume);
        EXPECT_FLOAT_EQ(menu.musicSound.getVolume(), static_cast<float>(drag.volume));
        EXPECT_FLOAT_EQ(game.levels[1].themeSound.getVolume(), static_cast<float>(drag.volume));
    }
    up();
    EXPECT_TRUE(menu.waitingForKey) << "the drag cancelled nothing";
}

// Pictures: a plate is lit only under the mouse, locked levels show the lock, stars show the rating.
// The pale planks keep their wood lit, in a warmer light that takes most of their blue.
bool isLitWood(sf::Color c) { return c.r > 200 && c.b * 2 < c.r; }

TEST_F(MenuTest, MainScreenTintsOnlyTheHoveredPlate) {
    input.mouse = test::buttonCentre("main_play");
    const sf::Image image = drawn();
    test::keepShot(image, "menu-main");
    // Near each plate's left end, at its height.
    const auto plank = [&](const char* plate) {
        return image.getPixel(780, static_cast<unsigned>(test::buttonCentre(plate).y));
    };
    EXPECT_TRUE(isLitWood(plank("main_play")));
    EXPECT_FALSE(isLitWood(plank("main_options")));
    EXPECT_FALSE(isLitWood(plank("main_quit")));
}

TEST_F(MenuTest, OptionsScreenDrawsBarBoxesAndPlates) {
    menu.screen = MenuScreen::Options;
    drawn();
    input.mouse = test::buttonCentre("options_reset");  // moved over Reset Settings
    const sf::Image image = drawn();
    test::keepShot(image, "menu-options");
    const int y = static_cast<int>(1080 / 3.857);
    const int x0 = static_cast<int>(menu.volumeArea.left);
    EXPECT_EQ(image.getPixel(x0 + 60, y), sf::Color::Red);     // the fill, 30 steps long
    EXPECT_EQ(image.getPixel(x0 + 300, y), sf::Color::Black);  // the rest of the bar
    const sf::FloatRect box = menu.keyBoxes[1][3].getGlobalBounds();
    EXPECT_EQ(image.getPixel(static_cast<unsigned>(box.left + box.width - 10), static_cast<unsigned>(box.top + 10)),
              sf::Color(192, 192, 192));
    // Above the labels, on the planks.
    EXPECT_TRUE(isLitWood(image.getPixel(76, 970)));
    EXPECT_FALSE(isLitWood(image.getPixel(780, 970)));
}

TEST_F(MenuTest, LevelsScreenShowsLocksStarsAndHover) {
    menu.screen = MenuScreen::Levels;
    setBestStars(2, 0, 0);  // level 1 has two stars, level 2 is open with none, level 3 is locked
    const sf::Image opened = drawn();
    input.mouse = test::buttonCentre("back_to_main");  // no level lit
    const sf::Image image = drawn();
    test::keepShot(image, "menu-levels");
    const auto brightness = [&](unsigned x, unsigned y) {
        const sf::Color c = image.getPixel(x, y);
        return c.r + c.g + c.b;
    };
    // Star j of level i is centred at (200 + 300 i + 47.2 (j - 1), 618.7): like points of like stars compare.
    EXPECT_GT(brightness(153, 619), brightness(453, 619) + 200);    // left star: lit against faint
    EXPECT_GT(brightness(200, 619), brightness(500, 619) + 200);    // middle star
    EXPECT_EQ(image.getPixel(247, 630), image.getPixel(547, 630));  // right star faint on both
    EXPECT_NE(image.getPixel(547, 630), image.getPixel(847, 630));  // a locked level has no stars
    EXPECT_NE(image.getPixel(800, 500), image.getPixel(500, 500));  // but the lock

    const auto pixelUnder = [&](sf::Vector2i mouse, unsigned x) {
        input.mouse = mouse;
        return drawn().getPixel(x, 460);
    };
    const auto sum = [](sf::Color c) { return c.r + c.g + c.b; };
    // The screen opens with level 1 focused, lit like a plate; the mouse moved onto level 2 lights
    // that one instead.
    EXPECT_GT(sum(opened.getPixel(110, 460)), sum(image.getPixel(110, 460)) + 200);
    EXPECT_GT(sum(pixelUnder({500, 460}, 410)), sum(image.getPixel(410, 460)) + 200);
    EXPECT_EQ(pixelUnder({800, 460}, 710), image.getPixel(710, 460));  // a locked one never lights
    EXPECT_GT(sum(pixelUnder({800, 461}, 410)), sum(image.getPixel(410, 460)) + 200) << "nor takes the focus";

    // Each button gets its own number, placed on the button's centre: drawing only the first
    // buttons leaves the one number text as the last of them set it. Each count is drawn afresh,
    // not copied back from a picture kept for it.
    menu.plainPicture = true;
    for (int count = 1; count <= 3; ++count) {
        SCOPED_TRACE(count);
        menu.levelCount = count;
        drawn();
        EXPECT_EQ(std::string(menu.levelNumberText.getString()), std::to_string(count));
        EXPECT_FLOAT_EQ(menu.levelNumberText.getPosition().x, 200.f + 300 * (count - 1));
        EXPECT_FLOAT_EQ(menu.levelNumberText.getPosition().y, 540);
    }
}

// "Quit" closes the one window every test draws into, so a child copy of this binary clicks it.
TEST(MenuQuit, PlaysTheClickAndClosesTheWindow) {
    if (std::getenv("QUENMOOR_MENU_QUIT_CHILD")) {
        test::ScriptedInput input;
        Menu menu;
        menu.buttonSound.setBuffer(leveltest::probeBuffer());  // the click outlasts the window's closing
        menu.musicSound.play();
        input.mouse = test::buttonCentre("main_quit");
        EXPECT_EQ(menu.handleClick(nullptr), -1);
        EXPECT_FALSE(window.isOpen());
        EXPECT_EQ(menu.buttonSound.getStatus(), sf::SoundSource::Playing);
        EXPECT_EQ(menu.musicSound.getStatus(), sf::SoundSource::Paused);
        EXPECT_EQ(menu.screen, MenuScreen::Main);
        return;
    }
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string child = "QUENMOOR_MENU_QUIT_CHILD=1 '" + self +
                              "' --gtest_filter=MenuQuit.PlaysTheClickAndClosesTheWindow >/dev/null 2>&1";
    EXPECT_EQ(std::system(child.c_str()), 0);
}

}  // namespace
