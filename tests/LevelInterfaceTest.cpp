// The level interface's construction, its layout on two window sizes, and the hit tests of its
// pause, death and completion buttons on the real window (1920 x 1080 under the test X server).
#include "LevelFixtures.h"
#include "interface/LevelInterface.h"
#include "level/Level.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The layout reads the window size once, at construction; a test that changes it puts it back.
struct WindowSizeGuard {
    // Both sizes are saved when the guard is constructed, so it must be created before the window
    // size is changed.
    float width = window.width;
    float height = window.height;
    // Runs at the end of the scope, also when a failed ASSERT returns early, so later tests still
    // find the real size.
    ~WindowSizeGuard() {
        window.width = width;
        window.height = height;
    }
};

// The tolerance covers expected values written to three decimals, such as 506.667 for 1520 / 3.
void expectRect(const sf::FloatRect& actual, const sf::FloatRect& expected) {
    EXPECT_NEAR(actual.left, expected.left, 0.01);
    EXPECT_NEAR(actual.top, expected.top, 0.01);
    EXPECT_NEAR(actual.width, expected.width, 0.01);
    EXPECT_NEAR(actual.height, expected.height, 0.01);
}

// A title is centred on its box, as designed.
void expectCentred(const sf::Text& text) {
    const sf::FloatRect bounds = text.getLocalBounds();
    EXPECT_FLOAT_EQ(text.getOrigin().x, bounds.width / 2);
    EXPECT_FLOAT_EQ(text.getOrigin().y, bounds.height / 2);
}

// A label is centred on its ink, the font's offsets included, so it does not hang low on its plate.
void expectInkCentred(const sf::Text& text) {
    const sf::FloatRect bounds = text.getLocalBounds();
    EXPECT_FLOAT_EQ(text.getOrigin().x, bounds.left + bounds.width / 2);
    EXPECT_FLOAT_EQ(text.getOrigin().y, bounds.top + bounds.height / 2);
}

// The words of a story, whatever lines they were wrapped into.
std::string words(std::string story) {
    for (char& c : story)
        if (c == '\n') c = ' ';
    return story;
}

class LevelInterfaceTest : public ::testing::Test {
protected:
    test::ScriptedInput input;
    // The button coordinates in these tests are literal pixels for this size. A failed ASSERT here
    // keeps the test body from running.
    void SetUp() override {
        ASSERT_EQ(window.width, 1920.f);
        ASSERT_EQ(window.height, 1080.f);
    }
};

TEST_F(LevelInterfaceTest, StartsWithEmptyTextsAndTheStoryClockAt100) {
    const std::int32_t savedVolume = volume;
    volume = 40;
    LevelInterface ui;
    EXPECT_FLOAT_EQ(ui.buttonSound.getVolume(), 40.f);
    EXPECT_FLOAT_EQ(ui.typingSound.getVolume(), 40.f);
    volume = 70;
    ui.applyVolume();
    EXPECT_FLOAT_EQ(ui.buttonSound.getVolume(), 70.f);
    EXPECT_FLOAT_EQ(ui.typingSound.getVolume(), 70.f);
    volume = savedVolume;

    EXPECT_EQ(ui.diamondCountString, "");
    EXPECT_EQ(ui.keysString, "");
    EXPECT_EQ(ui.boostTimeString, "");
    EXPECT_EQ(ui.storyShown, "");
    EXPECT_EQ(ui.storyTime, 100.f);
    EXPECT_EQ(ui.storyTyped, 0.f);
    EXPECT_EQ(ui.storyRevealed, 0);
    EXPECT_FALSE(ui.storyDone);
    EXPECT_FALSE(ui.paused);

    // Each story text starts empty but is centred on the ink of its whole introduction, so typing
    // never shifts it. At 1920 x 1080 the first story's long line is broken to keep its size.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ui.storyTexts[i].getString(), "");
        EXPECT_EQ(ui.storyTexts[i].getCharacterSize(), 108u);
        sf::Text whole(ui.storyStrings[i], assets.fonts[Fnt::Caslon], 108);
        whole.setOutlineThickness(1080.f / 10 / 40);
        const sf::FloatRect ink = whole.getLocalBounds();
        EXPECT_FLOAT_EQ(ui.storyTexts[i].getOrigin().x, ink.left + ink.width / 2);
        EXPECT_FLOAT_EQ(ui.storyTexts[i].getOrigin().y, ink.top + ink.height / 2);
        EXPECT_LE(ink.width, 1920 * 0.96f);
        EXPECT_EQ(ui.storyTexts[i].getPosition(), sf::Vector2f(960, 540));
    }
    EXPECT_EQ(ui.storyStrings[0],
              "You entered ruins of an old castle,\nseeking for treasures,\nwanting to uncover\nmysteries of this "
              "castle.\nBut will you survive?");
    const char* const introductions[3] = {
        "You entered ruins of an old castle,\nseeking for treasures,\nwanting to uncover mysteries of this "
        "castle.\nBut will you survive?",
        "Castle appeared to be much more\ndangerous than you expected.\nBut you decided not to give up\nand "
        "continue your journey.",
        "Slowly you are getting used\nto this castle,\nBut nevertheless,\nbe careful as even\nsmall "
        "mistake\ncan lead to your death...",
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(words(ui.storyStrings[i]), words(introductions[i])) << "level index " << i;
}

struct Layout {
    float width, height;
    unsigned hud, pauseTitle, pauseLabel, deathTitle, completionTitle, completionLabel, toMainMenu, story;
    float hudOutline, keysOutline;
    sf::Vector2f pauseTitleAt;
    sf::FloatRect lastPausePlate, deathPlate, lastCompletionPlate;
};

// The game's levels fit their overlay and story texts when first drawn, not at start: drawn, they
// hold what an interface fitted at once holds, and a later layout fits them again at once.
TEST_F(LevelInterfaceTest, AGameLevelFitsItsTextsWhenFirstDrawn) {
    test::TempDir dir;
    Level level(TileMap{"......", "......", "aaaaaa"}, {10.f, 10.f}, 1, LevelInterface::Fitting::WhenDrawn);
    EXPECT_EQ(level.ui.pauseTexts[0].getString(), "") << "nothing fitted before the level is drawn";
    const LevelInterface fitted;
    // a story text holds what has been typed of it; its fitted string is storyStrings
    const auto expectSame = [](const sf::Text& a, const sf::Text& b, const std::string& name) {
        if (name.rfind("story", 0) != 0) {
            EXPECT_EQ(a.getString(), b.getString()) << name;
        }
        EXPECT_EQ(a.getCharacterSize(), b.getCharacterSize()) << name;
        EXPECT_EQ(a.getPosition(), b.getPosition()) << name;
        EXPECT_EQ(a.getOrigin(), b.getOrigin()) << name;
    };
    const auto expectAllSame = [&] {
        for (int i = 0; i < 4; ++i)
            expectSame(level.ui.pauseTexts[i], fitted.pauseTexts[i], "pause " + std::to_string(i));
        for (int i = 0; i < 2; ++i)
            expectSame(level.ui.deathTexts[i], fitted.deathTexts[i], "death " + std::to_string(i));
        for (int i = 0; i < 3; ++i) {
            expectSame(level.ui.completionButtonTexts[i], fitted.completionButtonTexts[i],
                       "completion " + std::to_string(i));
            expectSame(level.ui.storyTexts[i], fitted.storyTexts[i], "story " + std::to_string(i));
            EXPECT_EQ(level.ui.storyStrings[i], fitted.storyStrings[i]) << i;
        }
        expectSame(level.ui.completionTitle, fitted.completionTitle, "completion title");
    };
    level.update(1e6f / 60);
    expectAllSame();
    level.ui.pauseTexts[0].setString("");
    level.ui.layOut();
    expectAllSame();
}

TEST_F(LevelInterfaceTest, LayoutFollowsTheWindowSize) {
    const Layout layouts[] = {
        {1920,
         1080,
         40,
         200,
         80,
         280,
         120,
         50,
         47,  // "To Main menu" shrinks to fit its plate
         108,
         2.f,
         1920.f / 540,
         {960, 200},
         {760, 870, 400, 90},
         {760, 740, 400, 90},
         {1130, 711, 300, 90}},
        {1280,
         720,
         26,
         133,
         53,
         186,
         80,
         33,
         30,
         72,
         720.f / 540,
         1280.f / 540,
         {640, 133.333f},
         {506.667f, 580, 266.667f, 60},
         {506.667f, 493.333f, 266.667f, 60},
         {753.333f, 474, 200, 60}},
    };
    for (const Layout& expected : layouts) {
        SCOPED_TRACE(expected.width);
        const WindowSizeGuard guard;
        window.width = expected.width;
        window.height = expected.height;
        LevelInterface ui;

        const struct {
            const sf::Text& text;
            unsigned size;
        } sizes[] = {
            {ui.diamondCountText, expected.hud},
            {ui.keysText, expected.hud},
            {ui.boostTimeText, expected.hud},
            {ui.pauseTexts[0], expected.pauseTitle},
            {ui.pauseTexts[1], expected.pauseLabel},
            {ui.pauseTexts[2], expected.pauseLabel},
            {ui.pauseTexts[3], expected.pauseLabel},
            {ui.deathTexts[0], expected.deathTitle},
            {ui.deathTexts[1], expected.pauseLabel},
            {ui.completionTitle, expected.completionTitle},
            {ui.completionButtonTexts[0], expected.toMainMenu},
            {ui.completionButtonTexts[1], expected.completionLabel},
            {ui.completionButtonTexts[2], expected.completionLabel},
            {ui.storyTexts[0], expected.story},
            {ui.storyTexts[1], expected.story},
            {ui.storyTexts[2], expected.story},
        };
        for (const auto& entry : sizes) EXPECT_EQ(entry.text.getCharacterSize(), entry.size);
        EXPECT_FLOAT_EQ(ui.diamondCountText.getOutlineThickness(), expected.hudOutline);
        EXPECT_FLOAT_EQ(ui.keysText.getOutlineThickness(), expected.keysOutline);

        for (const sf::Text* text : {&ui.pauseTexts[0], &ui.deathTexts[0], &ui.completionTitle}) expectCentred(*text);
        for (const sf::Text* text : {&ui.pauseTexts[3], &ui.deathTexts[1], &ui.completionButtonTexts[0]})
            expectInkCentred(*text);
        EXPECT_NEAR(ui.pauseTexts[0].getPosition().x, expected.pauseTitleAt.x, 0.01);
        EXPECT_NEAR(ui.pauseTexts[0].getPosition().y, expected.pauseTitleAt.y, 0.01);

        // A miss leaves each plate where it was last tested: the bottom pause button, the right
        // completion button, the death button.
        ui.pauseMenuClick();
        expectRect(ui.menuButtonSprite.getGlobalBounds(), expected.lastPausePlate);
        ui.deathMenuClick(-1, -1);
        expectRect(ui.menuButtonSprite.getGlobalBounds(), expected.deathPlate);
        ui.completionMenuClick();
        expectRect(ui.completionButtonSprite.getGlobalBounds(), expected.lastCompletionPlate);
    }
}

// A mouse position and the code the menu should return for it. The miss code differs by menu: 5
// for pause, 3 for completion and 0 for death.
struct Click {
    sf::Vector2i at;
    int code;
};

// Every button's closed rectangle: its left/bottom and right/top corners hit, one pixel outside misses.
std::vector<Click> pauseClicks() {
    // The list opens with a miss one pixel under the lowest plate, whose bottom edge is at 870 +
    // 90 = 960.
    std::vector<Click> clicks{{{960, 961}, 5}};
    for (int i = 2; i <= 4; ++i) {
        const int top = 510 + 180 * (i - 2);
        // For i = 3 the top is 690: (760, 780) and (1160, 690) hit, while (759, 735), (1161, 735)
        // and (960, 689) miss. The space below a plate belongs to no other plate, as they are 90
        // high and 180 apart.
        clicks.insert(
            clicks.end(),
            {{{760, top + 90}, i}, {{1160, top}, i}, {{759, top + 45}, 5}, {{1161, top + 45}, 5}, {{960, top - 1}, 5}});
    }
    return clicks;
}

std::vector<Click> completionClicks() {
    // x 800 lies in the 20 pixel gap between the first plate, which ends at 790, and the second,
    // which starts at 810.
    std::vector<Click> clicks{{{800, 756}, 3}};
    for (int i = 0; i < 3; ++i) {
        const int centre = 640 + 320 * i;
        // Plates are 300 wide and span y 711 to 801. For i = 1 the centre is 960, so (810, 801)
        // and (1110, 711) hit, and (809, 756), (960, 802) and (960, 710) miss.
        clicks.insert(clicks.end(), {{{centre - 150, 801}, i},
                                     {{centre + 150, 711}, i},
                                     {{centre - 151, 756}, 3},
                                     {{centre, 802}, 3},
                                     {{centre, 710}, 3}});
    }
    return clicks;
}

// The plate covers 760 to 1160 by 740 to 830. Two opposite corners hit, then one point beyond each
// side misses.
const std::vector<Click> deathClicks = {
    {{760, 830}, 1}, {{1160, 740}, 1}, {{759, 785}, 0}, {{1161, 785}, 0}, {{960, 831}, 0}, {{960, 739}, 0},
};

// A hit plays the click; a miss plays nothing.
template <typename ClickOn>
void expectClicks(LevelInterface& ui, test::ScriptedInput& input, const std::vector<Click>& clicks, int missCode,
                  ClickOn click) {
    for (const Click& c : clicks) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        // Silences the click of the previous hit; otherwise a miss that follows it could still
        // find the sound playing.
        ui.buttonSound.stop();
        input.mouse = c.at;
        EXPECT_EQ(click(), c.code);
        EXPECT_EQ(ui.buttonSound.getStatus(), c.code == missCode ? sf::Sound::Stopped : sf::Sound::Playing);
    }
}

TEST_F(LevelInterfaceTest, ButtonsHitOnTheirEdgesAndMissOnePixelOutside) {
    LevelInterface ui;
    ui.buttonSound.setBuffer(leveltest::probeBuffer());  // long enough to be caught playing
    expectClicks(ui, input, pauseClicks(), 5, [&] { return ui.pauseMenuClick(); });
    expectClicks(ui, input, completionClicks(), 3, [&] { return ui.completionMenuClick(); });
    // The death click is handed the mouse position; the scripted one must not matter.
    expectClicks(ui, input, deathClicks, 0, [&] {
        const sf::Vector2i at = input.mouse;
        input.mouse = test::buttonCentre("death_respawn");
        return static_cast<int>(ui.deathMenuClick(at.x, at.y));
    });
}

TEST_F(LevelInterfaceTest, DeathScreenNamesWhatItsButtonDoes) {
    Level level(TileMap{"......", "......", "aaaaaa"}, {10.f, 10.f}, 0);
    const struct {
        int lives;
        const char* title;
        const char* button;
    } cases[] = {
        {5, "You Died", "Respawn"},
        {1, "You Lost", "Restart"},
        {2, "You Died", "Respawn"},
        {1, "You Lost", "Restart"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lives);
        level.player.lives = c.lives;
        level.ui.drawDeath(level.player);
        EXPECT_EQ(level.ui.deathTexts[0].getString(), c.title);
        EXPECT_EQ(level.ui.deathTexts[1].getString(), c.button);
        expectCentred(level.ui.deathTexts[0]);
        expectInkCentred(level.ui.deathTexts[1]);
        EXPECT_EQ(level.ui.deathTexts[0].getPosition(), sf::Vector2f(960, 440));
        EXPECT_EQ(level.ui.deathTexts[1].getPosition(), sf::Vector2f(960, 785));  // the plate's centre
    }
    // Black on red, unlike the pause labels, under a red title outlined in black.
    EXPECT_EQ(level.ui.deathTexts[1].getFillColor(), sf::Color::Black);
    EXPECT_EQ(level.ui.deathTexts[1].getOutlineColor(), sf::Color::Red);
    EXPECT_EQ(level.ui.deathTexts[0].getFillColor(), sf::Color::Red);
    EXPECT_EQ(level.ui.deathTexts[0].getOutlineColor(), sf::Color::Black);
}

}  // namespace
