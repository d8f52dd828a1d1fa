#pragma once
#include "level/Level.h"
#include "menu/Menu.h"

#include <SFML/System/Clock.hpp>
#include <SFML/Window/Event.hpp>
#include <memory>
#include <optional>

// The game's two screens and the loop that drives them: the menu, the three levels, the frame
// clock and which level is current. The screen flow (which screen is active, what a click on a
// menu or an overlay does) lives here too, as the reaction to each window event.
class Game {
public:
    Menu menu;
    std::unique_ptr<Level[]> levels;  // level 1, 2, 3 at indices 0, 1, 2
    sf::Clock frameClock;
    int currentLevel = 0;

    // Builds the menu and the levels; the settings files must already be loaded.
    Game();

    // Passes until the window closes or an ending signal arrives, then writes the settings files.
    void run();

    // One pass of the loop. A test may choose the frame time; otherwise the clock measures it.
    void pass(std::optional<float> frameTime = std::nullopt);

    // Sends a level back to the menu once it has run out of lives.
    void checkOutOfLives();

    // The reaction to one window event: pause, key rebinding, volume dragging, clicks.
    void route(const sf::Event& event);

    Level& current() { return levels[static_cast<std::size_t>(currentLevel)]; }

private:
    int screenShown = MenuScreen::Main;  // the menu screen as the last pass left it

    void keepWhatWasWon();
    void keepSettingsOnLeavingOptions();
    void dragOnOptions();
    void routeClick();
    void clickMenu();
    void clickPause();
    void clickDeath();
    void clickCompletion();
};
