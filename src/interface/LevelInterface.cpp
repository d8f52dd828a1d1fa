#include "interface/LevelInterface.h"

#include "shell/ButtonPlate.h"
#include "shell/FrameCuts.h"
#include "shell/Globals.h"
#include "shell/TextFit.h"

#include <algorithm>

namespace {

// What each level types the first time it is played, by level index.
constexpr const char* introductions[3] = {
    "You entered ruins of an old castle,\nseeking for treasures,\nwanting to uncover mysteries of this "
    "castle.\nBut will you survive?",
    "Castle appeared to be much more\ndangerous than you expected.\nBut you decided not to give up\nand "
    "continue your journey.",
    "Slowly you are getting used\nto this castle,\nBut nevertheless,\nbe careful as even\nsmall mistake\ncan "
    "lead to your death...",
};

// Sizes are the unrounded fractions of the window; the character size is truncated when applied.
struct TextLook {
    double size;
    sf::Color fill;
    sf::Color outline;
    double thickness;
};

void applyLook(sf::Text& text, const std::string& string, const TextLook& look) {
    text.setString(string);
    // SFML texts keep a pointer to their font, as sprites do to their texture and sounds to their
    // buffer, so the assets must outlive this interface.
    text.setFont(assets.fonts[Fnt::Caslon]);
    // For a window 1000 high the HUD size is 1000 / 27 = 37.04, applied as 37, while its outline
    // keeps the fraction at 1.85.
    text.setCharacterSize(static_cast<unsigned>(look.size));
    text.setFillColor(look.fill);
    text.setOutlineColor(look.outline);
    text.setOutlineThickness(static_cast<float>(look.thickness));
}

}  // namespace

LevelInterface::LevelInterface() : LevelInterface(Fitting::Now) {}

LevelInterface::LevelInterface(Fitting when)
    : diamondFrame(0),
      keyFrame(0),
      storyTime(100.0f),
      storyTyped(0.0f),
      storyRevealed(0),
      storyDone(false),
      paused(false),
      fitting(when) {
    setUpSounds();
    layOut();
}

void LevelInterface::layOut() {
    ++layouts;
    setUpHudTexts();
    setUpHudSprites();
    setUpOverlaySprites();
    // Texts fitted once follow the window at once; a level not drawn yet fits them when it is.
    const bool fitNow = fitting == Fitting::Now || textsFitted;
    textsFitted = false;
    if (fitNow) fitTexts();
}

void LevelInterface::fitTexts() {
    if (textsFitted) return;
    textsFitted = true;
    setUpOverlayTexts();
    fitButtonLabels();
    setUpStory();
}

// In a window 1080 high the rows start at 50 and lie 110 apart, so row 2 is at 270. rowTextY adds
// another 10 pixels to set the text lower than its icon.
float LevelInterface::rowIconY(int row) { return window.height / 21.6 + row * window.height / 9.8181; }

float LevelInterface::rowTextY(int row) {
    return window.height / 21.6 + row * window.height / 9.8181 + window.height / 108;
}

void LevelInterface::setUpSounds() {
    buttonSound.setBuffer(assets.soundBuffers[Snd::Button]);
    typingSound.setBuffer(assets.soundBuffers[Snd::KeyPress]);
    applyVolume();
}

void LevelInterface::setUpHudTexts() {
    const float W = hudWidth(), H = window.height;
    const TextLook hud{H / 27, sf::Color::Yellow, sf::Color::Black, (H / 27) / 20};
    applyLook(diamondCountText, diamondCountString, hud);
    applyLook(keysText, keysString, hud);
    // The key counter's outline follows the width, so it comes out a little heavier.
    keysText.setOutlineThickness((W / 27) / 20);
    applyLook(boostTimeText, boostTimeString, hud);
    diamondCountText.setPosition(W / 16, rowTextY(1));
    keysText.setPosition(W / 16, rowTextY(2));
}

void LevelInterface::setUpHudSprites() {
    const float W = hudWidth();
    heartFrameSprite.setTexture(assets.textures[Tex::HeartFrame]);
    heartFrameSprite.setScale(W / 480, W / 480);
    heartSprite.setTexture(assets.textures[Tex::Heart]);
    heartSprite.setScale(W / 480, W / 480);
    diamondSprite.setTexture(assets.textures[Tex::Diamond]);
    diamondSprite.setScale(W / 320, W / 320);
    keySprite.setTexture(assets.textures[Tex::Key]);
    keySprite.setScale(W / 640, W / 640);

    const float iconScale = pixelScale * W / 640;
    speedBoostIcon.setTexture(assets.textures[Tex::Gui]);
    speedBoostIcon.setTextureRect(rectOf(cuts::speedIcon));
    speedBoostIcon.setScale(iconScale, iconScale);
    jumpBoostIcon.setTexture(assets.textures[Tex::Gui]);
    jumpBoostIcon.setTextureRect(rectOf(cuts::jumpIcon));
    jumpBoostIcon.setScale(iconScale, iconScale);
    shieldIcon.setTexture(assets.textures[Tex::ShieldPickup]);
    shieldIcon.setScale(pixelScale * W / 1920, pixelScale * W / 1920);
}

void LevelInterface::setUpOverlaySprites() {
    const float W = window.width, H = window.height;
    const sf::Texture& panel = assets.textures[Tex::Panel];

    // The stretched sprites take their scale from the art's actual size.
    backdropSprite.setTexture(assets.textures[Tex::MenuArt]);
    backdropSprite.setTextureRect(rectOf(cuts::backdrop));
    // Read after the texture rectangle is set, because the local bounds follow it; earlier they
    // would give the size of the whole art.
    const sf::FloatRect backdrop = backdropSprite.getLocalBounds();
    backdropSprite.setScale(W / backdrop.width, H / backdrop.height);

    menuButtonSprite.setTexture(panel);
    menuButtonSprite.setTextureRect(rectOf(cuts::plate));
    // Each axis follows its own window side, so the plate stretches with the window: 2 by 1.5 at
    // 1920 by 1080.
    menuButtonSprite.setScale(W / 960, H / 720);

    deathTintSprite.setTexture(panel);
    // No rectangle was set, so the sprite spans the whole panel texture, and these bounds are the
    // texture's size.
    const sf::FloatRect tint = deathTintSprite.getLocalBounds();
    deathTintSprite.setScale(W / tint.width, H / tint.height);
    // An alpha of 60 out of 255 leaves most of the scene visible through the red.
    deathTintSprite.setColor({225, 0, 0, 60});

    completionPanelSprite.setTexture(panel);
    const sf::FloatRect half = completionPanelSprite.getLocalBounds();
    // Half the window on each axis, so an offset of a quarter centres it: at 1920 by 1080 the
    // panel is 960 by 540 and starts at (480, 270).
    completionPanelSprite.setScale(W / half.width / 2, H / half.height / 2);
    completionPanelSprite.setPosition(W / 4, H / 4);
    completionPanelSprite.setColor({60, 30, 0, 255});

    starSprite.setTexture(assets.textures[Tex::Star]);
    starSprite.setTextureRect(rectOf(cuts::star));
    // The origin is counted in the star's own pixels before scaling. At a width of 1920 the scale
    // is 5, so a star's position marks the point 50 pixels right of and 55 below its corner.
    starSprite.setOrigin(10, 11);
    starSprite.setScale(W / 384, W / 384);

    // Both axes from the width, unlike the pause plate.
    completionButtonSprite.setTexture(panel);
    completionButtonSprite.setTextureRect(rectOf(cuts::plate));
    completionButtonSprite.setScale(W / 1280, W / 1280);
    completionButtonSprite.setColor({160, 80, 0, 255});
}

void LevelInterface::setUpOverlayTexts() {
    const float W = window.width, H = window.height;
    const sf::Color red = sf::Color::Red, white = sf::Color::White, black = sf::Color::Black;
    const TextLook title{H / 5.4, red, white, (H / 5.4) / 40};
    const TextLook label{H / 13.5, red, white, (H / 13.5) / 40};
    const struct {
        sf::Text& text;
        const char* string;
        TextLook look;
        double x, y;
    } titles[] = {
        {pauseTexts[0], "Pause", title, W / 2, H / 5.4},
        {deathTexts[0], "You Died", {H / 3.85714, red, black, (H / 3.85714) / 28}, W / 2, H / 2 - H / 10.8},
        {completionTitle, "Level Completed", {H / 9, red, white, (H / 9) / 60}, W / 2, H / 4 + H / 43.2},
    };
    for (const auto& entry : titles) {
        applyLook(entry.text, entry.string, entry.look);
        buttonPlate::centre(entry.text);
        entry.text.setPosition(static_cast<float>(entry.x), static_cast<float>(entry.y));
    }
    // The labels are fitted onto their plates afterwards.
    applyLook(pauseTexts[1], "Continue", label);
    applyLook(pauseTexts[2], "Restart", label);
    applyLook(pauseTexts[3], "Main menu", label);
    applyLook(deathTexts[1], "Respawn", {H / 13.5, black, red, (H / 13.5) / 40});
    const char* buttonLabels[3] = {"To Main menu", "Restart", "Next level"};
    for (int i = 0; i < 3; ++i)
        applyLook(completionButtonTexts[i], buttonLabels[i], {H / 21.6, red, white, (H / 13.5) / 25});
}

void LevelInterface::setUpStory() {
    const float W = window.width, H = window.height;
    const sf::FloatRect area = textFit::textArea();
    for (int i = 0; i < 3; ++i) {
        applyLook(storyTexts[i], introductions[i], {H / 10, sf::Color::Red, sf::Color::White, (H / 10) / 40});
        // A line too wide for the window is broken where it splits most evenly; only a story still
        // too large for the window then gets smaller letters.
        storyStrings[i] = textFit::wrapped(storyTexts[i], introductions[i], area.width);
        storyTexts[i].setString(storyStrings[i]);
        textFit::shrinkToFit(storyTexts[i], {area.width, area.height});
        // Centred on the whole introduction's ink, so the text typed into it never shifts.
        textFit::centreInk(storyTexts[i]);
        storyTexts[i].setPosition(W / 2, H / 2);
    }
    for (sf::Text& text : storyTexts) text.setString("");
    keepTypedPart();
}

// Laid out again while a story is being typed, the part already typed takes the new line breaks:
// it is the same length of the one story whose words it begins with.
void LevelInterface::keepTypedPart() {
    auto words = [](std::string text) {
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    };
    const std::size_t typed = storyShown.size();
    for (const std::string& story : storyStrings)
        if (story.size() >= typed && words(story.substr(0, typed)) == words(storyShown)) {
            storyShown = story.substr(0, typed);
            return;
        }
}
