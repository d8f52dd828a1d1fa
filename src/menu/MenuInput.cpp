#include "menu/Menu.h"

#include "level/Level.h"
#include "shell/Globals.h"
#include "shell/Input.h"

namespace {

// Where "Play" and "Options" lead; the third plate, "Quit", closes the window instead.
const int mainButtonScreens[2] = {MenuScreen::Levels, MenuScreen::Options};
const int quitButton = 3;

}  // namespace

int Menu::handleClick(Level* levels) {
    const sf::Vector2i mouse = input::mousePosition();
    if (screen == MenuScreen::Main) return mainScreenClick(mouse);
    if (placeButton(mainMenuButtonPoint(), mouse)) {
        pressButton();
        screen = MenuScreen::Main;
        return -1;
    }
    if (screen == MenuScreen::Options && placeButton(resetButtonPoint(), mouse)) {
        pressButton();
        resetSettings();
        return -1;
    }
    if (screen == MenuScreen::Levels) return levelClick(levels, mouse);
    return -1;
}

int Menu::mainScreenClick(sf::Vector2i mouse) {
    for (int k = 1; k <= 3; ++k) {
        if (!placeButton(mainButtonPoint(k), mouse)) continue;
        pressButton();
        musicSound.pause();
        if (k == quitButton)
            window.close();
        else
            screen = mainButtonScreens[k - 1];
        break;
    }
    return -1;
}

// A locked level ignores the click without a sound.
int Menu::levelClick(const Level* levels, sf::Vector2i mouse) {
    for (int i = 0; i < levelCount; ++i) {
        levelButtonSprite.setPosition(levelButtonCentre(i));
        if (isUnlocked(levels, i) && isHovered(levelButtonSprite.getGlobalBounds(), mouse.x, mouse.y)) {
            pressButton();
            musicSound.pause();
            return i;
        }
    }
    return -1;
}

// Called for every event while the button is held: one press selects or cancels once at most.
void Menu::selectKeyBox() {
    if (pressUsed) return;
    const sf::Vector2i mouse = input::mousePosition();
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 4; ++r) {
            if (!isHovered(keyBoxes[c][r].getGlobalBounds(), mouse.x, mouse.y)) continue;
            // A click on any box while one waits cancels the wait rather than moving it.
            waitingForKey = !waitingForKey;
            selectedColumn = waitingForKey ? c : -1;
            selectedRow = waitingForKey ? r : -1;
            pressUsed = true;
            return;
        }
}

// The press that hit a button may have changed the screen under the mouse: it selects no key box
// there, whatever lies where the button was.
void Menu::pressButton() {
    buttonSound.play();
    pressUsed = true;
}

void Menu::setKey(int code) {
    if (!waitingForKey) return;
    controlSettings.controls[selectedRow][selectedColumn] = code;
    selectedColumn = -1;
    selectedRow = -1;
    waitingForKey = false;
}

void Menu::dragVolume() {
    const sf::Vector2i mouse = input::mousePosition();
    if (!isHovered(volumeArea, mouse.x, mouse.y)) return;
    const float W = window.width, H = window.height;
    // The knob follows the mouse exactly; the volume and the fill snap to whole steps of W/480.
    volumeKnob.setPosition(mouse.x, H / 3.857);
    volume = static_cast<int>((mouse.x - volumeBarLeft()) / (W / 480));
    volumeFill.setSize(sf::Vector2f(volume * W / 480, H / 90));
}

void Menu::applyVolume() {
    buttonSound.setVolume(static_cast<float>(volume));
    musicSound.setVolume(static_cast<float>(volume));
}

// The sounds keep their volume until the next propagation, so the reset's own click sounds as before.
void Menu::resetSettings() {
    controlSettings = ControlSettings();
    volume = 10;
    placeVolumeMarks();
}
