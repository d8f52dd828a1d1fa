#pragma once
#include <SFML/Audio/Sound.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/System/Vector2.hpp>
#include <string>
#include <vector>

#include "shell/Command.h"
#include "shell/Focus.h"

class Player;

// How a frame's layers are drawn: every layer in order, blended (the reference picture the tests
// compare with), or only what shows: a layer that a later opaque backdrop covers is kept up (its
// counters, frames, focus and typing) but not painted, and the backdrop is drawn unblended.
enum class Layers { AllInOrder, OnlyWhatShows };

// The overlays whose buttons take the focus.
namespace Overlay {
enum : int { Pause = 0, Death = 1, Completion = 2 };
}

// What a level draws over its playfield: the HUD, the story panel, and the pause, death and
// completion overlays with their buttons. Laid out by layOut from the window's current size.
class LevelInterface {
public:
    sf::Sprite heartFrameSprite;
    sf::Sprite heartSprite;
    sf::Sprite diamondSprite;
    sf::Sprite keySprite;
    std::string diamondCountString;
    std::string keysString;
    std::string boostTimeString;
    sf::Text diamondCountText;
    sf::Text keysText;
    float diamondFrame;
    float keyFrame;
    sf::Sprite speedBoostIcon;
    sf::Sprite jumpBoostIcon;
    sf::Sprite shieldIcon;
    sf::Text boostTimeText;
    sf::Sprite backdropSprite;
    sf::Sprite menuButtonSprite;
    sf::Text pauseTexts[4];
    sf::Text deathTexts[2];
    sf::Sprite deathTintSprite;
    sf::Text completionButtonTexts[3];
    sf::Text completionTitle;
    sf::Sprite completionPanelSprite;
    sf::Sprite starSprite;
    sf::Sprite completionButtonSprite;
    sf::Sound buttonSound;
    sf::Text storyTexts[3];
    std::string storyStrings[3];
    std::string storyShown;
    float storyTime;
    float storyTyped;
    int storyRevealed;
    sf::Sound typingSound;
    bool storyDone;
    bool paused;
    Focus focus;  // the focused button of the overlay shown, lit as the mouse's hover

    // Fitting the overlay and story texts to their rooms makes glyphs at every size it tries and
    // is most of a layout's work: a level's interface fits them once the level is drawn, so the
    // game starts without fitting the texts of three levels; one built alone fits them at once.
    enum class Fitting { Now, WhenDrawn };
    LevelInterface();
    explicit LevelInterface(Fitting when);

    int layouts = 0;  // how many times laid out: a picture kept from an earlier layout is stale

    // Places and sizes everything from the window's current size; call again after it changes.
    void layOut();
    // Fits the overlay and story texts to the layout, unless they already are.
    void fitTexts();

    // HUD and story panel
    void update(float t);
    // The HUD, then the pause menu while paused, then the story panel while it is up.
    void drawHud(const Player& player, Layers layers = Layers::AllInOrder);
    // Whether drawHud ends with a backdrop over the whole window that nothing shows through, so
    // that what the level draws before it need not be painted.
    bool hidesPlayfield(Layers layers) const;
    // drawHud's layers, each kept up (counters, frames, focus, typing) and painted apart, so that
    // a covered one is only kept up; the pause menu's and the story's paint with their backdrop.
    void keepHud(const Player& player);
    void paintHud(const Player& player, const sf::BlendMode& backdrop);
    void keepPauseMenu(const Player& player);
    void paintPauseMenu(const Player& player, const sf::BlendMode& backdrop);
    void keepStory(const Player& player);
    void paintStory(const Player& player, const sf::BlendMode& backdrop);
    bool storyUp() const { return storyTime > 0; }
    // The story panel is up: typing, or its whole text lingering.
    bool storyShowing() const { return !storyDone && storyTime > 0; }
    // A player who does not wait: the first skip shows the whole story at once, the next closes it.
    void skipStory(int index);

    // Overlays
    bool isHovered(sf::FloatRect bounds, int x, int y) const;
    // The pause menu alone, kept up and painted blended.
    void drawPauseMenu();
    int pauseMenuClick();
    void drawDeath(const Player& player);
    // drawDeath's two halves: its words and focus, then its painting.
    void keepDeath(const Player& player);
    void paintDeath();
    bool deathMenuClick(int x, int y);
    void drawCompletion(int stars);
    // drawCompletion's two halves: its focus, then its painting.
    void keepCompletion();
    void paintCompletion(int stars);
    int completionMenuClick();
    void applyVolume();

    // A key or pad command on an overlay: moves its focus, or, on Activate, plays the click and
    // returns the focused button's code, the code a click on it gives (1 for the death button).
    // Otherwise the overlay's no-button code: 5 pause, 0 death, 3 completion.
    int focusCommand(int overlay, Command command);
    // The overlay's buttons in screen order, where they are drawn.
    std::vector<FocusItem> focusItems(int overlay);

    // Where the overlays' plates and stars and the HUD's rows go; drawing, clicking and the layout
    // check use the same points. HUD rows count from 0 (the hearts) downwards.
    sf::Vector2f pauseButtonCorner(int i) const;
    sf::Vector2f deathButtonCorner() const;
    sf::Vector2f completionButtonCorner(int i) const;
    float completionButtonCentreX(int i) const;
    sf::Vector2f completionStarPoint(int i) const;
    static float rowIconY(int row);
    static float rowTextY(int row);
    static float heartSlotX(int slot);
    // The width the HUD is laid out for: the window's, but no wider than twice its height, so that
    // on a very wide window the icons keep to their rows.
    static float hudWidth();
    static float rowIconX();
    static float rowTextX();

private:
    // Every button plate is moved and hit-tested by placePlate, so it is drawn where it is clicked.
    bool placePlate(sf::Sprite& plate, sf::Vector2f topLeft, sf::Vector2i mouse);
    bool pressPlate(sf::Sprite& plate, sf::Vector2f topLeft, sf::Vector2i mouse);
    void drawPlate(sf::Sprite& plate, sf::Text& label, sf::Vector2f topLeft, bool lit, sf::Color normal);
    // Shows an overlay's focus and lets a moved mouse take it.
    void followFocus(int overlay);
    int itemUnder(const std::vector<FocusItem>& items, sf::Vector2i mouse) const;

    // The first of drawHud's layers this frame paints.
    int firstPaintedLayer(Layers layers) const;
    void paintPause(const sf::BlendMode& backdrop);
    void drawBoostRows(const Player& player);
    void typeNextCharacter(const std::string& story);

    void setUpSounds();
    void setUpHudTexts();
    void setUpHudSprites();
    void setUpOverlaySprites();
    void setUpOverlayTexts();
    void setUpStory();
    void keepTypedPart();
    void fitButtonLabels();

    Fitting fitting;
    bool textsFitted = false;

    // The counts the HUD's texts were last built for; they change a few times a level.
    int shownDiamonds = -1;
    int shownKeys = -1;
};
