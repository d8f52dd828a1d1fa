#include "menu/Menu.h"

#include "level/Level.h"
#include "shell/ButtonPlate.h"
#include "shell/Globals.h"
#include "shell/Input.h"

#include <algorithm>

namespace {

// Where "Play" and "Options" lead; the third plate, "Quit", closes the window instead.
const int mainButtonScreens[2] = {MenuScreen::Levels, MenuScreen::Options};
const int quitButton = 3;
// Left and Right on the focused volume bar move it by this much.
const int volumeKeyStep = 5;

}  // namespace

// A click acts on the plate or level button under the mouse; the key boxes and the volume bar
// answer the held button instead (selectKeyBox, dragVolume).
int Menu::handleClick(Level* levels) {
    showFocus();
    const std::vector<FocusItem> items = focusItems(levels);
    const int item = itemUnder(items, input::mousePosition());
    const bool heldItem = screen == MenuScreen::Options && item != OptionsItem::FrameRate && item < OptionsItem::Reset;
    const int chosen = item == -1 || heldItem ? -1 : press(levels, item);
    showFocus();  // a screen the press opened starts on its start item
    return chosen;
}

int Menu::itemUnder(const std::vector<FocusItem>& items, sf::Vector2i mouse) const {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].enabled && isHovered(items[i].bounds, mouse.x, mouse.y)) return static_cast<int>(i);
    return -1;
}

int Menu::command(Command command, Level* levels) {
    showFocus();
    const int chosen = act(command, levels);
    showFocus();  // a screen the command opened starts on its start item
    return chosen;
}

int Menu::act(Command command, Level* levels) {
    const std::vector<FocusItem> items = focusItems(levels);
    const bool onVolume = screen == MenuScreen::Options && focused(OptionsItem::Volume);
    switch (command) {
        case Command::Previous:
            focus.step(items, -1);
            break;
        case Command::Next:
            focus.step(items, 1);
            break;
        case Command::Left:
        case Command::Right: {
            const int step = command == Command::Left ? -1 : 1;
            if (onVolume)
                stepVolume(volumeKeyStep * step);
            else
                focus.stepInRow(items, step);
            break;
        }
        case Command::Activate:
            return press(levels, focus.index);
        case Command::Back:
            // Options and Levels go back to the main screen as their "Main menu" plates do.
            if (screen != MenuScreen::Main) press(levels, static_cast<int>(items.size()) - 1);
            break;
        default:
            break;
    }
    return -1;
}

void Menu::showFocus() { focus.show(screen, 0); }

std::vector<FocusItem> Menu::focusItems(const Level* levels) {
    std::vector<FocusItem> items;
    const auto plate = [&](sf::Vector2f point, int row) {
        items.push_back({buttonPlate::place(buttonSprite, point), row, true});
    };
    switch (screen) {
        case MenuScreen::Main:
            for (int k = 1; k <= 3; ++k) plate(mainButtonPoint(k), k);
            break;
        case MenuScreen::Levels:
            for (int i = 0; i < levelCount; ++i) {
                levelButtonSprite.setPosition(levelButtonCentre(i));
                items.push_back({levelButtonSprite.getGlobalBounds(), 0, isUnlocked(levels, i)});
            }
            plate(mainMenuButtonPoint(), 1);
            break;
        case MenuScreen::Options:
            items.push_back({volumeArea, 0, true});
            plate(frameRateButtonPoint(), 0);
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 2; ++c) items.push_back({keyBoxes[c][r].getGlobalBounds(), 1 + r, true});
            plate(resetButtonPoint(), 5);
            plate(mainMenuButtonPoint(), 5);
            break;
        default:
            break;
    }
    return items;
}

int Menu::press(const Level* levels, int item) {
    switch (screen) {
        case MenuScreen::Main:
            pressMain(item + 1);
            return -1;
        case MenuScreen::Levels:
            return pressLevels(levels, item);
        case MenuScreen::Options:
            pressOptions(item);
            return -1;
        default:
            return -1;
    }
}

void Menu::pressMain(int k) {
    pressButton();
    musicSound.pause();
    if (k == quitButton)
        window.close();
    else
        screen = mainButtonScreens[k - 1];
}

// A locked level ignores the press without a sound.
int Menu::pressLevels(const Level* levels, int item) {
    if (item == levelCount) {
        pressButton();
        screen = MenuScreen::Main;
        return -1;
    }
    if (!isUnlocked(levels, item)) return -1;
    pressButton();
    musicSound.pause();
    return item;
}

void Menu::pressOptions(int item) {
    if (item == OptionsItem::Reset) {
        pressButton();
        resetSettings();
    } else if (item == OptionsItem::FrameRate) {
        pressButton();
        switchFrameRate();
    } else if (item == OptionsItem::MainMenu) {
        pressButton();
        screen = MenuScreen::Main;
    } else if (item >= OptionsItem::FirstKeyBox) {
        const int box = item - OptionsItem::FirstKeyBox;
        toggleKeyBox(box % 2, box / 2);
    }
}

// A box waiting for its key is cancelled by any box, as a click cancels it.
void Menu::toggleKeyBox(int c, int r) {
    waitingForKey = !waitingForKey;
    selectedColumn = waitingForKey ? c : -1;
    selectedRow = waitingForKey ? r : -1;
}

// Remembered with the window choice in Saves/Display.dat.
void Menu::switchFrameRate() {
    window.matchDisplay = !window.matchDisplay;
    displaySettings.matchDisplay = window.matchDisplay;
    window.applyFramePacing();
}

void Menu::stepVolume(int step) {
    volume = std::clamp(volume + step, 0, 100);
    placeVolumeMarks();
}

// Called for every event while the button is held: one press selects or cancels once at most.
void Menu::selectKeyBox() {
    if (pressUsed) return;
    const sf::Vector2i mouse = input::mousePosition();
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 4; ++r) {
            if (!isHovered(keyBoxes[c][r].getGlobalBounds(), mouse.x, mouse.y)) continue;
            // A click on any box while one waits cancels the wait rather than moving it.
            toggleKeyBox(c, r);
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
