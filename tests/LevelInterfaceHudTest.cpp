// The HUD and the story panel of a level, drawn on the real window (1920 x 1080).
#include "LevelFixtures.h"
#include "LevelInterfacePictures.h"
#include "interface/LevelInterface.h"
#include "level/Level.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using uitest::drawn;

// Checks the HUD and the story panel by setting the interface's and the player's fields directly,
// drawing, then comparing the resulting texts, fields or window pixels. No game loop runs: time
// moves only where a test calls ui.update, whose argument is in ticks, 2500 to the second, and
// characters, icon wraps and story completion are settled by drawHud. A fresh level starts with
// its story running, so tests about the HUD itself end the story first. The level has index 1,
// which is why the second story string and text are the ones examined.
class LevelInterfaceHudTest : public ::testing::Test {
protected:
    test::ScriptedInput input;
    Level level{TileMap{"......", "......", "aaaaaa"}, {10.f, 10.f}, 1};
    LevelInterface& ui = level.ui;
    Player& player = level.player;

    // The pixel positions in these tests hold for this window size only, so another size stops the
    // test before any misleading comparison.
    void SetUp() override {
        ASSERT_EQ(window.width, 1920.f);
        ASSERT_EQ(window.height, 1080.f);
    }
    // With the clock at zero the story panel is no longer drawn; its backdrop would otherwise
    // cover what the HUD tests read back.
    void finishStory() { ui.storyTime = 0; }
    sf::Image hud() {
        return drawn([this] { ui.drawHud(player); });
    }
    const std::string& story() const { return ui.storyStrings[1]; }
};

TEST_F(LevelInterfaceHudTest, CountersShowDiamondsOnlyOnceThereAreAny) {
    finishStory();
    const struct {
        int diamonds, keys;
        const char* diamondText;
        const char* keysText;
    } cases[] = {{0, 0, "", "0 / 3 keys found."}, {1, 2, "1", "2 / 3 keys found."}, {12, 3, "12", "3 / 3 keys found."}};
    for (const auto& c : cases) {
        player.diamonds = c.diamonds;
        player.keys = c.keys;
        ui.drawHud(player);
        EXPECT_EQ(ui.diamondCountText.getString(), c.diamondText);
        EXPECT_EQ(ui.keysText.getString(), c.keysText);
    }
}

// Heart slot i is 80 pixels wide from x 50 + 80 i on the top row; the art is drawn 4 times its size.
sf::Image heartSlot(const sf::Image& image, int slot, unsigned height) {
    // Slot 2, for example, is copied from x 210 to 289, and the copy starts at 0, 0 so that
    // pictures of the same slot can be compared directly.
    sf::Image region;
    region.create(80, height);
    region.copy(image, 0, 0, {50 + 80 * slot, 50, 80, static_cast<int>(height)});
    return region;
}

// The frames are drawn over the hearts: every opaque texel of the frame shows as it is.
int framePixelsHidden(const sf::Image& image) {
    const sf::Image frame = assets.textures[Tex::HeartFrame].copyToImage();
    int hidden = 0, opaque = 0;
    for (unsigned ty = 0; ty < frame.getSize().y; ++ty)
        for (unsigned tx = 0; tx < frame.getSize().x; ++tx) {
            // Translucent texels blend with the heart beneath them, so only fully opaque ones have
            // a predictable colour.
            if (frame.getPixel(tx, ty).a != 255) continue;
            ++opaque;
            for (unsigned slot = 0; slot < 5; ++slot)
                if (image.getPixel(50 + 80 * slot + 4 * tx + 2, 50 + 4 * ty + 2) != frame.getPixel(tx, ty)) ++hidden;
        }
    // Without an opaque texel the loop would compare nothing and report zero hidden pixels.
    EXPECT_GT(opaque, 0) << "the frame art has opaque texels";
    return hidden;
}

// The pictures with five and with no lives serve as references, so three lives must match the full
// one in slots 0 to 2 and the empty one in slots 3 and 4.
TEST_F(LevelInterfaceHudTest, HeartsFillFramesFromTheLeft) {
    finishStory();
    player.lives = 5;
    const sf::Image full = hud();
    player.lives = 0;
    const sf::Image empty = hud();
    player.lives = 3;
    const sf::Image three = hud();
    const unsigned height = static_cast<unsigned>(ui.heartFrameSprite.getGlobalBounds().height);
    ASSERT_GT(height, 0u);
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        const sf::Image slotFull = heartSlot(full, slot, height), slotEmpty = heartSlot(empty, slot, height);
        // If full and empty slots looked alike, the comparison below would pass whatever was
        // drawn.
        EXPECT_FALSE(test::samePixels(slotFull, slotEmpty));
        EXPECT_TRUE(test::samePixels(heartSlot(three, slot, height), slot < 3 ? slotFull : slotEmpty));
    }
    EXPECT_EQ(framePixelsHidden(full), 0);
    EXPECT_EQ(framePixelsHidden(empty), 0);
}

// Rows 3, 4 and 5 (speed, jump, shield) start at y 380, 490 and 600 and are 110 pixels apart.
int litInRow(const sf::Image& image, int row) {
    // The window is cleared to black before drawing, so a lit pixel in the strip means the row was
    // drawn. Row 4 gives y 380 + 110 = 490.
    return uitest::countPixels(image, {0, 380 + 110 * (row - 3), 480, 110}, uitest::lit);
}

TEST_F(LevelInterfaceHudTest, PowerUpRowsShowWhileTheirTimeIsAboveZero) {
    finishStory();
    const struct {
        float speed, jump, shield;
        int row;  // 0: none
        const char* shown;
    } cases[] = {
        {0, 0, 0, 0, ""},
        {0.001f, 0, 0, 3, "0.0"},
        {0, 12.7f, 0, 4, "12."},
        {0, 0, 4.25f, 5, "4.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        player.speedBoostTime = c.speed;
        player.jumpBoostTime = c.jump;
        player.shieldTime = c.shield;
        // Emptied so that text left by the previous case cannot satisfy this one.
        ui.boostTimeString.clear();
        const sf::Image image = hud();
        EXPECT_EQ(ui.boostTimeString, c.shown);
        for (int row = 3; row <= 5; ++row) {
            EXPECT_EQ(litInRow(image, row) > 0, row == c.row) << "row " << row;
        }
        if (c.row != 0) {
            // For row 3 this is 50 + 330 + 10 = 390, ten pixels below the row's top at 380.
            EXPECT_FLOAT_EQ(ui.boostTimeText.getPosition().y, 1080 / 21.6 + c.row * 1080 / 9.8181 + 10);
        }
    }
}

// The whole part of the frame picks the cell: diamond cells are 8 pixels apart from 0, key cells
// 32 apart from 10, so key frame 11.99 starts at 10 + 11 * 32 = 362. At 5 for the diamond and 12
// for the key the frame goes back to 0, and any overshoot is dropped: 7.3 becomes 0, not 2.3.
TEST_F(LevelInterfaceHudTest, IconFramesCycleAndRestartAtExactlyZero) {
    finishStory();
    const struct {
        float diamondFrame, keyFrame;
        int diamondLeft, keyLeft;
        float diamondAfter, keyAfter;
    } cases[] = {
        {0, 0, 0, 10, 0, 0},  {2.5f, 1.2f, 16, 42, 2.5f, 1.2f}, {4.99f, 11.99f, 32, 362, 4.99f, 11.99f},
        {5, 12, 0, 10, 0, 0}, {7.3f, 30, 0, 10, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diamondFrame);
        ui.diamondFrame = c.diamondFrame;
        ui.keyFrame = c.keyFrame;
        ui.drawHud(player);
        EXPECT_EQ(ui.diamondSprite.getTextureRect(), sf::IntRect(c.diamondLeft, 0, 8, 9));
        EXPECT_EQ(ui.keySprite.getTextureRect(), sf::IntRect(c.keyLeft, 0, 12, 32));
        EXPECT_EQ(ui.diamondFrame, c.diamondAfter);
        EXPECT_EQ(ui.keyFrame, c.keyAfter);
    }
    // A second advances both icons by 7.5 cells.
    ui.diamondFrame = ui.keyFrame = 0;
    // update only adds to the frames; the wrap belongs to drawHud, so the diamond may stand at 7.5
    // here although it has five cells.
    ui.update(2500);
    EXPECT_FLOAT_EQ(ui.diamondFrame, 7.5f);
    EXPECT_FLOAT_EQ(ui.keyFrame, 7.5f);
}

TEST_F(LevelInterfaceHudTest, StoryTypesOneCharacterPerFrameOfItsOwnLevel) {
    ui.update(25000);  // ten seconds in one frame: 250 characters are due
    EXPECT_FLOAT_EQ(ui.storyTime, 90.f);
    EXPECT_FLOAT_EQ(ui.storyTyped, 250.f);
    // Three draws reveal three characters however many are due, so a long frame does not make the
    // text jump.
    for (int frame = 0; frame < 3; ++frame) ui.drawHud(player);
    EXPECT_EQ(ui.storyRevealed, 3);
    EXPECT_EQ(ui.storyShown, "Cas");
    EXPECT_EQ(ui.storyTexts[1].getString(), "Cas");
    EXPECT_EQ(ui.storyTexts[0].getString(), "");
    EXPECT_EQ(ui.storyTexts[2].getString(), "");
    // Nothing is typed before it is due.
    ui.storyTyped = 3;
    // Three characters are due and three are shown, so this draw must add none.
    ui.drawHud(player);
    EXPECT_EQ(ui.storyRevealed, 3);
}

TEST_F(LevelInterfaceHudTest, TypingClickIsNotRestartedWhilePlaying) {
    leveltest::PlayCounter click(ui.typingSound);  // the probe: still playing when the next character comes
    ui.storyTyped = 1000;
    ui.drawHud(player);
    ASSERT_EQ(ui.typingSound.getStatus(), sf::Sound::Playing);
    // The first draw has already played the click, so the counter is armed only now and the play
    // below counts as the first. A restart by the next draw would move the offset back to the
    // beginning and make plays() return 2.
    click.arm();
    ui.typingSound.play();  // the first character's click, sounding on
    ui.drawHud(player);
    EXPECT_EQ(click.plays(), 1) << "the second character restarted the click";
    // Once the click has ended, the next character must sound it again.
    ui.typingSound.stop();
    ui.drawHud(player);
    EXPECT_EQ(ui.typingSound.getStatus(), sf::Sound::Playing);
    EXPECT_EQ(ui.storyRevealed, 3);
}

TEST_F(LevelInterfaceHudTest, LastCharacterKeepsThePanelUpForTwoSeconds) {
    const int length = static_cast<int>(story().size());
    ui.storyRevealed = length - 1;
    ui.storyShown = story().substr(0, story().size() - 1);
    ui.storyTyped = 1000;
    // Nearly run out, so the 2.0 read after the draw can only come from revealing the last
    // character.
    ui.storyTime = 0.01f;
    ui.drawHud(player);
    EXPECT_EQ(ui.storyShown, story());
    EXPECT_EQ(ui.storyTime, 2.0f);
    // One more draw with characters still nominally due must not read past the end of the story.
    ui.drawHud(player);
    EXPECT_EQ(ui.storyRevealed, length);
    EXPECT_EQ(ui.storyTexts[1].getString(), story());
    EXPECT_FALSE(ui.storyDone);
}

TEST_F(LevelInterfaceHudTest, OnlyTheHudMarksTheStoryDone) {
    ui.storyTime = 0.0004f;  // one tick
    // Two ticks are 0.0008 seconds, more than is left, so the clock ends below zero rather than at
    // exactly zero.
    ui.update(2);
    EXPECT_LT(ui.storyTime, 0.f);
    EXPECT_FALSE(ui.storyDone);
    // The clock stops once it has run out.
    const float time = ui.storyTime, typed = ui.storyTyped;
    ui.update(2500);
    EXPECT_EQ(ui.storyTime, time);
    EXPECT_EQ(ui.storyTyped, typed);
    ui.drawHud(player);
    EXPECT_TRUE(ui.storyDone);
    EXPECT_EQ(ui.storyRevealed, 0);
}

TEST_F(LevelInterfaceHudTest, StoryKeepsTypingOverThePauseMenu) {
    Level unpaused{TileMap{"......", "......", "aaaaaa"}, {10.f, 10.f}, 1};
    ui.paused = true;
    // Both levels get the same characters due and are drawn once, so their story panels show the
    // same single letter and only the pause flag differs.
    ui.storyTyped = unpaused.ui.storyTyped = 1000;
    const sf::Image both = hud();
    const sf::Image storyOnly = drawn([&] { unpaused.ui.drawHud(unpaused.player); });
    EXPECT_EQ(ui.storyRevealed, 1);
    // The panel's backdrop covers the pause menu completely.
    EXPECT_TRUE(test::samePixels(both, storyOnly));
    finishStory();
    // Shows that the pause menu does appear once the story is over, so the equality above was not
    // due to a menu that never draws.
    EXPECT_FALSE(test::samePixels(hud(), storyOnly));
}

TEST_F(LevelInterfaceHudTest, Screenshots) {
    finishStory();
    player.lives = 3;
    player.diamonds = 7;
    player.keys = 2;
    player.speedBoostTime = 4.25f;
    player.jumpBoostTime = 12.7f;
    player.shieldTime = 1.5f;
    uitest::save(hud(), "hud");

    ui.storyTime = 100;
    ui.storyTyped = 1000;
    // Sixty draws reveal sixty characters, and the draw inside hud() adds one more before the
    // picture is taken.
    for (int frame = 0; frame < 60; ++frame) ui.drawHud(player);
    uitest::save(hud(), "story-typing");
    // More draws than characters are left, which guarantees the whole story; the surplus ones
    // reveal nothing.
    for (std::size_t frame = 0; frame < story().size(); ++frame) ui.drawHud(player);
    const sf::Image full = hud();
    uitest::save(full, "story");
    // The finished block stands centred on the window.
    const sf::IntRect box = uitest::toPixels(ui.storyTexts[1].getGlobalBounds());
    // Glyphs fill only part of their box, so a fortieth of its area in pure red is enough to show
    // that the text was drawn there.
    EXPECT_GT(uitest::countPixels(full, box, uitest::pureRed), box.width * box.height / 40);
    EXPECT_NEAR(box.left + box.width / 2, 960, 60);
    EXPECT_NEAR(box.top + box.height / 2, 540, 60);
}

}  // namespace
