#include "interface/LevelInterface.h"

#include "actors/Player.h"
#include "interface/StillPicture.h"
#include "level/Level.h"
#include "level/drawing/TileCoverage.h"
#include "shell/FrameCuts.h"
#include "shell/Globals.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int heartSlots = 5;
// The widest shape whose icons, sized from the width, keep to their rows (the key is the tallest).
constexpr float widestHudShape = 2.0f;
constexpr float diamondCells = 5;
constexpr float keyCells = 12;

// A running power-up gets a row with its icon and its seconds left.
struct BoostRow {
    float Player::*time;
    sf::Sprite LevelInterface::*icon;
    int row;
};

constexpr BoostRow boostRows[] = {
    {&Player::speedBoostTime, &LevelInterface::speedBoostIcon, 3},
    {&Player::jumpBoostTime, &LevelInterface::jumpBoostIcon, 4},
    {&Player::shieldTime, &LevelInterface::shieldIcon, 5},
};

}  // namespace

float LevelInterface::hudWidth() { return std::min(window.width, window.height * widestHudShape); }
float LevelInterface::rowIconX() { return hudWidth() / 38.4; }
float LevelInterface::rowTextX() { return hudWidth() / 16; }
float LevelInterface::heartSlotX(int slot) { return hudWidth() / 38.4 + slot * hudWidth() / 24; }

void LevelInterface::update(float t) {
    diamondFrame += t * 0.003;
    keyFrame += t * 0.003;
    // The story clock stops once it has run out.
    if (storyTime >= 0) {
        storyTime -= t * 400 / 1000000;
        storyTyped += t * 0.01;
    }
}

namespace {

// drawHud's layers, back to front: whether each shows this frame, and whether it begins with the
// backdrop over the whole window.
struct HudLayer {
    bool (*shown)(const LevelInterface& ui);
    bool overBackdrop;
    void (*keep)(LevelInterface& ui, const Player& player);
    void (*paint)(LevelInterface& ui, const Player& player, const sf::BlendMode& backdrop);
};

const HudLayer hudLayers[] = {
    {[](const LevelInterface&) { return true; }, false, [](LevelInterface& ui, const Player& p) { ui.keepHud(p); },
     [](LevelInterface& ui, const Player& p, const sf::BlendMode& b) { ui.paintHud(p, b); }},
    {[](const LevelInterface& ui) { return ui.paused; }, true,
     [](LevelInterface& ui, const Player& p) { ui.keepPauseMenu(p); },
     [](LevelInterface& ui, const Player& p, const sf::BlendMode& b) { ui.paintPauseMenu(p, b); }},
    {[](const LevelInterface& ui) { return ui.storyUp(); }, true,
     [](LevelInterface& ui, const Player& p) { ui.keepStory(p); },
     [](LevelInterface& ui, const Player& p, const sf::BlendMode& b) { ui.paintStory(p, b); }},
};
constexpr int hudLayerCount = static_cast<int>(std::size(hudLayers));

}  // namespace

// Whether each layer shows is settled before any is kept up: typing the story's last character
// does not bring up a panel that was not up when the frame began.
void LevelInterface::drawHud(const Player& player, Layers layers) {
    bool shown[hudLayerCount];
    for (int i = 0; i < hudLayerCount; ++i) shown[i] = hudLayers[i].shown(*this);
    const int first = firstPaintedLayer(layers);
    const sf::BlendMode backdrop =
        layers == Layers::OnlyWhatShows && backdropIsOpaque() ? sf::BlendNone : sf::BlendAlpha;
    for (int i = 0; i < hudLayerCount; ++i) {
        if (!shown[i]) continue;
        hudLayers[i].keep(*this, player);
        if (i >= first) hudLayers[i].paint(*this, player, backdrop);
    }
    if (!shown[hudLayerCount - 1]) storyDone = true;
}

// The last layer shown that begins with the opaque backdrop; painted blended, nothing is left out.
int LevelInterface::firstPaintedLayer(Layers layers) const {
    if (layers == Layers::AllInOrder || !backdropIsOpaque()) return 0;
    int first = 0;
    for (int i = 0; i < hudLayerCount; ++i)
        if (hudLayers[i].overBackdrop && hudLayers[i].shown(*this)) first = i;
    return first;
}

bool LevelInterface::hidesPlayfield(Layers layers) const { return firstPaintedLayer(layers) > 0; }

void LevelInterface::keepHud(const Player& player) {
    // Strings and texts are rebuilt only when a count has changed.
    if (player.diamonds != shownDiamonds) {
        shownDiamonds = player.diamonds;
        diamondCountString = player.diamonds > 0 ? std::to_string(player.diamonds) : "";
        diamondCountText.setString(diamondCountString);
    }
    if (player.keys != shownKeys) {
        shownKeys = player.keys;
        keysString = std::to_string(player.keys) + " / " + "3" + " keys found.";
        keysText.setString(keysString);
    }
    if (diamondFrame >= diamondCells) diamondFrame = 0;
    diamondSprite.setTextureRect(frame(cuts::diamond, static_cast<int>(diamondFrame)));
    diamondSprite.setPosition(rowIconX(), rowIconY(1));
    if (keyFrame >= keyCells) keyFrame = 0;
    keySprite.setTextureRect(frame(cuts::key, static_cast<int>(keyFrame)));
    keySprite.setPosition(rowIconX(), rowIconY(2));
}

void LevelInterface::paintHud(const Player& player, const sf::BlendMode&) {
    for (int i = 0; i < player.lives; ++i) {
        heartSprite.setPosition(heartSlotX(i), rowIconY(0));
        window.draw(heartSprite);
    }
    // Frames go over the hearts, so a lost life shows as an empty frame.
    for (int i = 0; i < heartSlots; ++i) {
        heartFrameSprite.setPosition(heartSlotX(i), rowIconY(0));
        window.draw(heartFrameSprite);
    }
    drawBoostRows(player);
    window.draw(keySprite);
    window.draw(diamondCountText);
    window.draw(keysText);
    window.draw(diamondSprite);
}

void LevelInterface::drawBoostRows(const Player& player) {
    for (const BoostRow& boost : boostRows) {
        const float time = player.*boost.time;
        if (time <= 0) continue;
        sf::Sprite& icon = this->*boost.icon;
        icon.setPosition(rowIconX(), rowIconY(boost.row));
        // Three characters: 4.25 reads 4.2, 12.7 reads "12.".
        boostTimeString = std::to_string(time).substr(0, 3);
        boostTimeText.setString(boostTimeString);
        boostTimeText.setPosition(rowTextX(), rowTextY(boost.row));
        window.draw(icon);
        window.draw(boostTimeText);
    }
}

void LevelInterface::keepStory(const Player& player) {
    const int index = player.level->levelIndex;
    typeNextCharacter(storyStrings[index]);
    storyTexts[index].setString(storyShown);
}

// The story is the last layer, and over an opaque backdrop unblended nothing under it shows: once
// the whole text is typed the picture stays as it is while it lingers. While it is typed a new
// character comes every few frames, and keeping each picture would cost more than it saves.
void LevelInterface::paintStory(const Player& player, const sf::BlendMode& backdrop) {
    const int index = player.level->levelIndex;
    const bool still = backdrop == sf::BlendNone && storyShown.size() == storyStrings[index].size();
    const StillPicture::Key key{3, index, static_cast<int>(storyShown.size()), layouts};
    if (still && stillPicture().show(this, key)) return;
    window.draw(backdropSprite, backdrop);
    window.draw(storyTexts[index]);
    if (still) stillPicture().keep(this, key);
}

// At most one character per frame, however far the typing clock has run ahead.
void LevelInterface::typeNextCharacter(const std::string& story) {
    const int length = static_cast<int>(story.size());
    if (storyRevealed >= length || storyTyped <= static_cast<float>(storyRevealed)) return;
    storyShown += story[static_cast<std::size_t>(storyRevealed)];
    ++storyRevealed;
    // A click still sounding is left to finish.
    if (typingSound.getStatus() == sf::Sound::Stopped) typingSound.play();
    // The finished text stays up two more seconds.
    if (storyRevealed == length) storyTime = 2.0f;
}

void LevelInterface::skipStory(int index) {
    const std::string& story = storyStrings[index];
    const int length = static_cast<int>(story.size());
    if (storyRevealed < length) {
        storyShown = story;
        storyRevealed = length;
        storyTime = 2.0f;  // the whole text lingers as if it had been typed
    } else {
        storyTime = 0;  // the next HUD marks the story done
    }
}
