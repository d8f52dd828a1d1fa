// Pictures of the pause, death and completion overlays, read back from the real window (1920 x 1080):
// plates where the layout puts them, tinted under the mouse, titles over them.
#include "LevelInterfacePictures.h"
#include "interface/LevelInterface.h"
#include "level/Level.h"
#include "shell/ButtonPlate.h"

#include <gtest/gtest.h>

namespace {

using uitest::drawn;

const sf::Color highlight = buttonPlate::litTint();

class LevelInterfaceOverlayTest : public ::testing::Test {
protected:
    test::ScriptedInput input;
    Level level{TileMap{"......", "......", "aaaaaa"}, {10.f, 10.f}, 0};
    // A reference into level, which has to be declared first because members are initialised in
    // declaration order.
    LevelInterface& ui = level.ui;
    const sf::Image panel = assets.textures[Tex::Panel].copyToImage();

    // The tests use literal pixel positions that hold for this window size alone. The panel must
    // reach 200 x 60 because expectPlate samples up to texel (194, 52), and getPixel does no
    // bounds check.
    void SetUp() override {
        ASSERT_EQ(window.width, 1920.f);
        ASSERT_EQ(window.height, 1080.f);
        ASSERT_GE(panel.getSize().x, 200u);
        ASSERT_GE(panel.getSize().y, 60u);
    }

    // Two points just inside opposite corners of a plate show the plate's texels, tinted.
    void expectPlate(const sf::Image& image, sf::FloatRect plate, sf::Vector2f scale, sf::Color tint) {
        // For a 400 x 90 plate these are (12, 12) and (388, 78), which together catch a wrong
        // position or a wrong scale.
        const sf::Vector2u offsets[] = {
            {12, 12}, {static_cast<unsigned>(plate.width) - 12, static_cast<unsigned>(plate.height) - 12}};
        for (const sf::Vector2u offset : offsets) {
            // The half pixel takes the centre of the screen pixel before dividing by the scale:
            // 388.5 / 2 gives texel column 194, and 12.5 / 1.5 gives row 8.
            const sf::Color texel = panel.getPixel(static_cast<unsigned>((offset.x + 0.5f) / scale.x),
                                                   static_cast<unsigned>((offset.y + 0.5f) / scale.y));
            // tinted() ignores alpha, so a translucent texel would mix in the background and make
            // the expected colour wrong. A failure here leaves this helper but not the calling
            // test.
            ASSERT_EQ(texel.a, 255) << "the plate art is opaque";
            const unsigned x = static_cast<unsigned>(plate.left) + offset.x;
            const unsigned y = static_cast<unsigned>(plate.top) + offset.y;
            EXPECT_TRUE(uitest::near(image.getPixel(x, y), uitest::tinted(texel, tint))) << "at " << x << "," << y;
        }
    }

    // A title is filled pure red inside its own box.
    static void expectRedText(const sf::Image& image, const sf::Text& text) {
        const sf::IntRect box = uitest::toPixels(text.getGlobalBounds());
        // More than a twentieth of the box must be exactly (255, 0, 0). Blended edge pixels and
        // the outline don't count, so the share is kept low; a 600 x 200 box needs over 6000 such
        // pixels.
        EXPECT_GT(uitest::countPixels(image, box, uitest::pureRed), box.width * box.height / 20)
            << std::string(text.getString());
    }
};

// The pause menu opens with Continue focused; the mouse moved onto a plate takes the focus there.
TEST_F(LevelInterfaceOverlayTest, PausePlatesLightUnderTheFocus) {
    const sf::Image opened = drawn([&] { ui.drawPauseMenu(); });
    for (int i = 2; i <= 4; ++i)
        expectPlate(opened, {760, 510.f + 180 * (i - 2), 400, 90}, {2, 1.5f}, i == 2 ? highlight : sf::Color::White);
    input.mouse = test::buttonCentre("pause_restart");
    const sf::Image image = drawn([&] { ui.drawPauseMenu(); });
    uitest::save(image, "pause");
    for (int i = 2; i <= 4; ++i) {
        SCOPED_TRACE(i);
        expectPlate(image, {760, 510.f + 180 * (i - 2), 400, 90}, {2, 1.5f}, i == 3 ? highlight : sf::Color::White);
    }
    expectRedText(image, ui.pauseTexts[0]);
    expectRedText(image, ui.pauseTexts[1]);
}

// The death screen's one button always has the focus, wherever the mouse is.
TEST_F(LevelInterfaceOverlayTest, DeathPlateIsAlwaysLit) {
    level.player.lives = 3;
    input.mouse = test::buttonCentre("death_respawn");
    const sf::Image over = drawn([&] { ui.drawDeath(level.player); });
    uitest::save(over, "death");
    expectPlate(over, {760, 740, 400, 90}, {2, 1.5f}, highlight);
    expectRedText(over, ui.deathTexts[0]);

    // The red tint over black, away from everything else.
    const sf::Vector2u corner{30, 30};
    const sf::Vector2f tintScale{1920.f / panel.getSize().x, 1080.f / panel.getSize().y};
    const sf::Color texel =
        panel.getPixel(static_cast<unsigned>(corner.x / tintScale.x), static_cast<unsigned>(corner.y / tintScale.y));
    const sf::Color expected(static_cast<sf::Uint8>(texel.r * 225 / 255 * 60 / 255), 0, 0);
    EXPECT_TRUE(uitest::near(over.getPixel(corner.x, corner.y), expected, 3));

    input.mouse = {960, 900};
    const sf::Image away = drawn([&] { ui.drawDeath(level.player); });
    expectPlate(away, {760, 740, 400, 90}, {2, 1.5f}, highlight);
}

TEST_F(LevelInterfaceOverlayTest, CompletionLightsEarnedStarsFromTheLeft) {
    const sf::Image panelOnly = drawn([&] { window.draw(ui.completionPanelSprite); });
    const sf::Image stars = assets.textures[Tex::Star].copyToImage();
    const sf::Color starCentre = stars.getPixel(16, 17);
    ASSERT_EQ(starCentre.a, 255) << "the star's centre is opaque";
    const struct {
        int stars;
        bool lit[3];
    } cases[] = {{1, {true, false, false}}, {3, {true, true, true}}, {0, {false, false, false}}};
    drawn([&] { ui.drawCompletion(1); });
    input.mouse = test::buttonCentre("completion_restart");  // moved onto it
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        const sf::Image image = drawn([&] { ui.drawCompletion(c.stars); });
        if (c.stars == 1) uitest::save(image, "completion");
        for (unsigned i = 0; i < 3; ++i) {
            const unsigned x = 840 + 120 * i;
            const sf::Color under = panelOnly.getPixel(x, 540);
            // A dim star is black at alpha 70 over the panel.
            const sf::Color dim = uitest::tinted(under, {185, 185, 185});
            EXPECT_TRUE(uitest::near(image.getPixel(x, 540), c.lit[i] ? starCentre : dim)) << "star " << i;
        }
        for (int i = 0; i < 3; ++i) {
            const sf::FloatRect plate(490.f + 320 * i, 711, 300, 90);
            expectPlate(image, plate, {1.5f, 1.5f}, i == 1 ? highlight : sf::Color(160, 80, 0));
            // Each label stands on its own plate ("To Main menu" is a little wider than it).
            const sf::FloatRect label = ui.completionButtonTexts[i].getGlobalBounds();
            EXPECT_TRUE(plate.contains(label.left + label.width / 2, label.top + label.height / 2))
                << std::string(ui.completionButtonTexts[i].getString()) << " at " << label.left << "," << label.top;
        }
        expectRedText(image, ui.completionTitle);
    }
    // The panel covers the middle half of the window, tinted brown.
    const sf::Color texel = panel.getPixel(static_cast<unsigned>(20.5f / (1920.f / panel.getSize().x / 2)),
                                           static_cast<unsigned>(20.5f / (1080.f / panel.getSize().y / 2)));
    EXPECT_TRUE(uitest::near(panelOnly.getPixel(500, 290), uitest::tinted(texel, {60, 30, 0}), 3));
    EXPECT_FALSE(uitest::lit(panelOnly.getPixel(470, 290)));
    EXPECT_FALSE(uitest::lit(panelOnly.getPixel(500, 260)));
}

}  // namespace
