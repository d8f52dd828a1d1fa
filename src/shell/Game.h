#pragma once
#include "level/Level.h"
#include "menu/Menu.h"
#include "shell/Command.h"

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
    // The reaction to a key's or a pad's command on the screen shown.
    void route(Command command);

    Level& current() { return levels[static_cast<std::size_t>(currentLevel)]; }

    // Full screen to a window or back, at once, with every screen laid out for the new size; the
    // levels, their cameras and the menu keep their state. The choice is remembered.
    void switchWindowed();
    // Lays every screen out for the window's current size.
    void layOut();

private:
    int screenShown = MenuScreen::Main;  // the menu screen as the last pass left it
    int levelsFitted = 0;                // levels whose texts the menu's passes have fitted, in order

    void fitLevelTextsOnTheMenu();

    void routeKey(const sf::Event::KeyEvent& key);
    bool isJumpKey(int code) const;
    bool storyOnTop();
    void levelCommand(Command command);
    void keepWhatWasWon();
    void keepSettingsOnLeavingOptions();
    void dragOnOptions();
    void applyVolumeEverywhere();
    void routeClick();
    void openLevel(int chosen);
    void choosePause(int button);
    void clickDeath();
    void respawn();
    void chooseCompletion(int button);
};
