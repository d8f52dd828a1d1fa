#pragma once
// Where every screen's buttons are centred at the window's current size, each by a name, read from
// the menu's and the overlays' own layout: the same bounds they draw their plates in and test
// clicks against. The end-to-end tests click there (tools/buttonmap prints the list) and the
// in-process tests take their points from here, so no test writes a button's place again.
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <string>
#include <vector>

class ButtonCentres {
public:
    struct Button {
        std::string name;  // screen_button, e.g. main_play, level_2, pause_restart
        sf::FloatRect bounds;
        sf::Vector2i centre;  // the pixel nearest the middle of the bounds
    };

    // Lays out a menu and a level's overlays at the window's current size.
    ButtonCentres();

    // The named button's centre; std::out_of_range, naming it, when no screen has it.
    sf::Vector2i operator[](const std::string& name) const;
    const std::vector<Button>& all() const { return buttons; }

private:
    std::vector<Button> buttons;
};
