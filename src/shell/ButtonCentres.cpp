#include "shell/ButtonCentres.h"

#include "interface/LevelInterface.h"
#include "menu/Menu.h"

#include <cmath>
#include <stdexcept>

namespace {

// The buttons of each screen by their place among its focus items (the others, the volume bar and
// the key boxes, are not buttons).
struct Named {
    int item;
    const char* name;
};
using Names = std::vector<Named>;
const Names mainNames{{0, "main_play"}, {1, "main_options"}, {2, "main_quit"}};
// "back_to_main" is the options and levels screens' "Main menu" plate: one place on both.
const Names optionsNames{{OptionsItem::FrameRate, "options_frame_rate"},
                         {OptionsItem::Reset, "options_reset"},
                         {OptionsItem::MainMenu, "back_to_main"}};
const Names pauseNames{{0, "pause_continue"}, {1, "pause_restart"}, {2, "pause_main_menu"}};
const Names deathNames{{0, "death_respawn"}};
const Names completionNames{{0, "completion_main_menu"}, {1, "completion_restart"}, {2, "completion_next"}};

sf::Vector2i pixel(sf::Vector2f point) {
    return {static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))};
}

sf::Vector2f middle(const sf::FloatRect& b) { return {b.left + b.width / 2, b.top + b.height / 2}; }

}  // namespace

ButtonCentres::ButtonCentres() {
    const auto add = [this](const Names& names, const std::vector<FocusItem>& items) {
        for (const Named& named : names) {
            const sf::FloatRect bounds = items.at(static_cast<std::size_t>(named.item)).bounds;
            buttons.push_back({named.name, bounds, pixel(middle(bounds))});
        }
    };
    Menu menu;
    menu.screen = MenuScreen::Main;
    add(mainNames, menu.focusItems(nullptr));
    menu.screen = MenuScreen::Options;
    add(optionsNames, menu.focusItems(nullptr));
    // Placed as the levels screen places them (a lock does not move a button); the art's origin is
    // the button's centre, a little off the middle of its bounds.
    for (int i = 0; i < menu.levelCount; ++i) {
        menu.placeLevelButton(i);
        buttons.push_back({"level_" + std::to_string(i + 1), menu.levelButtonSprite.getGlobalBounds(),
                           pixel(menu.levelButtonCentre(i))});
    }
    LevelInterface overlays;
    add(pauseNames, overlays.focusItems(Overlay::Pause));
    add(deathNames, overlays.focusItems(Overlay::Death));
    add(completionNames, overlays.focusItems(Overlay::Completion));
}

sf::Vector2i ButtonCentres::operator[](const std::string& name) const {
    for (const Button& button : buttons)
        if (button.name == name) return button.centre;
    throw std::out_of_range("no screen has a button named " + name);
}
