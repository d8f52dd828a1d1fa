#pragma once
#include <SFML/Audio/Sound.hpp>
#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/System/Vector2.hpp>
#include <string>
#include <vector>

#include "shell/Command.h"
#include "shell/Focus.h"

class Level;

// The values of Menu::screen.
namespace MenuScreen {
enum : int { Main = 0, Options = 1, Levels = 2 };
}

// The items of the options screen in screen order, as the focus counts them: the volume bar and
// the frame-rate plate beside it, the key boxes row by row (primary, then secondary), then the
// bottom row.
namespace OptionsItem {
enum : int { Volume = 0, FrameRate = 1, FirstKeyBox = 2, Reset = 10, MainMenu = 11, Count = 12 };
}

// Everything shown while no level is active: the main, options and levels screens, laid out by
// layOut from the window's current size. The screen flow calls the input operations and acts on
// handleClick's result.
class Menu {
public:
    sf::Sprite backdropSprite;
    sf::Sprite buttonSprite;  // one plate, re-placed and tinted for every button
    sf::Text mainButtonTexts[3];
    sf::Text titleText;
    sf::Sound buttonSound;
    sf::Sound musicSound;
    sf::Text optionsTitleText;
    sf::Text controlsTexts[3][5];  // [column][row]: actions, primary keys, secondary keys
    sf::Text volumeText;
    sf::CircleShape volumeKnob;
    sf::RectangleShape volumeBar;
    sf::RectangleShape volumeFill;
    sf::RectangleShape keyBoxes[2][4];  // [slot][action], behind controlsTexts[slot + 1][action + 1]
    sf::FloatRect volumeArea;           // where a held button sets the volume
    sf::Text mainMenuText;
    sf::Text resetText;
    int selectedColumn;  // slot of the key box waiting for a key, -1 none
    int selectedRow;     // action of the key box waiting for a key, -1 none
    bool waitingForKey;
    sf::Text levelsTitleText;
    sf::Sprite levelButtonSprite;
    sf::Sprite lockSprite;
    sf::Sprite starSprite;
    sf::Text levelNumberText;
    int levelCount;
    int screen;                   // a MenuScreen value
    sf::Text frameRateTitleText;  // "Frame rate", over its plate
    sf::Text frameRateText;       // the plate's label: "Unlimited" or "Match display"
    Focus focus;  // the focused item of the screen shown: lit as the mouse's hover, moved by keys and pads
    // The reference picture the tests compare with: the backdrop blended like any sprite, rather
    // than drawn unblended when it is opaque.
    bool plainPicture = false;
    int layouts = 0;  // how many times laid out: a picture kept from an earlier layout is stale

    Menu();

    // Places and sizes everything from the window's current size; call again after it changes.
    void layOut();

    void update(Level* levels);
    // The backdrop and the screen shown.
    void drawScreen(Level* levels);
    void drawMainScreen();
    void drawOptionsScreen();
    void drawLevelsScreen(Level* levels);
    bool isHovered(sf::FloatRect rect, int x, int y) const;

    // Index of the level chosen on the levels screen, or -1.
    int handleClick(Level* levels);
    void selectKeyBox();
    void dragVolume();
    void applyVolume();
    void setKey(int code);
    void resetSettings();

    // A key or pad command on the screen shown: moves the focus, activates the focused item as a
    // click would, or goes back to the main screen. The index of a level chosen, or -1.
    int command(Command command, Level* levels);
    // The items of the screen shown, in screen order, where they are drawn.
    std::vector<FocusItem> focusItems(const Level* levels);

    // Where each plate's top-left corner and each level button's centre go; drawing and clicking
    // use the same points, and so does the layout check.
    sf::Vector2f mainButtonPoint(int k) const;
    sf::Vector2f mainMenuButtonPoint() const;
    sf::Vector2f resetButtonPoint() const;
    sf::Vector2f frameRateButtonPoint() const;
    sf::Vector2f levelButtonCentre(int i) const;
    sf::Vector2f levelStarPoint(sf::Vector2f centre, int j) const;
    // Moves the level button, its number and its lock onto level i's place.
    void placeLevelButton(int i);

private:
    void setUpSounds();
    void setUpBackdrop();
    void setUpButtonSprite();
    void setUpScreenTexts();
    void setUpVolumeBar();
    void setUpBottomButtonTexts();
    void setUpControlsTable();
    void setUpKeyBoxes();
    void setUpLevelsScreen();
    void setUpLevelNumberText();
    void setUpStarSprite();
    void setUpFrameRate();
    void fitButtonLabels();
    void nameKeyCell(int c, int r, const std::string& name);

    // The enabled item under the mouse, or -1.
    int itemUnder(const std::vector<FocusItem>& items, sf::Vector2i mouse) const;
    void drawButton(sf::Vector2f point, bool lit, sf::Text& label);
    sf::FloatRect plateAt(sf::Vector2f point);
    static bool isUnlocked(const Level* levels, int i);
    bool focused(int item) const { return focus.index == item; }
    void showFocus();  // the focus on the start item of a screen that has just come into view
    // Everything the screen shown depends on: the same key, the same picture.
    std::vector<int> pictureKey(const Level* levels) const;

    void drawLevelButton(const Level* levels, int i);
    void drawStars(const Level& level, sf::Vector2f centre);
    void fillKeyCells();
    // What a click or Return does to an item of the screen shown.
    int act(Command command, Level* levels);
    int press(const Level* levels, int item);
    void pressMain(int k);
    int pressLevels(const Level* levels, int item);
    void pressOptions(int item);
    void toggleKeyBox(int c, int r);
    void stepVolume(int step);
    void switchFrameRate();
    float tableLeft() const;
    float volumeBarLeft() const;  // X0: the bar's left end
    void placeVolumeMarks();      // knob and fill at the current volume
    void pressButton();

    // The held left button has already selected or cancelled a key box, or hit a button; it picks
    // no key box until a frame finds it released.
    bool pressUsed = false;
};
