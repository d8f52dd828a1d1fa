// How each window event moves the game between the menu and the levels.
#include "shell/Game.h"

#include "shell/Globals.h"
#include "shell/Input.h"

#include <iostream>

void Game::route(const sf::Event& event) {
    // Escape pauses the current level whatever the event and whatever the screen, but not a dead player.
    if (input::keyDown(sf::Keyboard::Escape) && !current().isDead()) current().ui.paused = true;
    // A player who turns to another window finds the level paused where it was.
    if (event.type == sf::Event::LostFocus && inLevel && !current().isDead() && !current().completed)
        current().ui.paused = true;
    if (event.type == sf::Event::KeyPressed && menu.screen == MenuScreen::Options) {
        std::cout << event.key.code << std::flush;
        if (event.key.code != sf::Keyboard::Unknown) menu.setKey(event.key.code);
    }
    if (input::leftButtonDown() && menu.screen == MenuScreen::Options && !inLevel) dragOnOptions();
    // Any button's press counts as a click while the left button is held.
    if (event.type == sf::Event::MouseButtonPressed && input::leftButtonDown()) routeClick();
}

// Runs for every event while the button is held, so dragging moves the volume continuously.
void Game::dragOnOptions() {
    menu.selectKeyBox();
    menu.dragVolume();
    for (int i = 0; i < 3; ++i) levels[static_cast<std::size_t>(i)].applyVolume();
    menu.applyVolume();
}

// The click goes to the screen that is shown: the menu, or the level's overlay of its state.
void Game::routeClick() {
    if (!inLevel) {
        clickMenu();
        return;
    }
    switch (current().screenState()) {
        case ScreenState::Paused:
            clickPause();
            break;
        case ScreenState::Dead:
            clickDeath();
            break;
        case ScreenState::Completed:
            clickCompletion();
            break;
        case ScreenState::Story:
        case ScreenState::Running:
            break;
    }
}

// A chosen level continues in whatever state it was left.
void Game::clickMenu() {
    const int chosen = menu.handleClick(levels.get());
    if (chosen == -1) return;
    inLevel = true;
    currentLevel = chosen;
}

void Game::clickPause() {
    Level& level = current();
    // The story panel is drawn over the pause menu: its plates take clicks only once it has closed.
    if (!level.ui.storyDone) return;
    switch (level.ui.pauseMenuClick()) {
        case 2:  // Continue
            level.ui.paused = false;
            break;
        case 3:  // Restart
            level.ui.paused = false;
            level.reset();
            break;
        case 4:  // Main menu: the level keeps its state for the next visit
            level.ui.paused = false;
            menu.screen = MenuScreen::Main;
            level.stopTheme();
            inLevel = false;
            break;
        default:
            break;
    }
}

// Respawning costs a life; with none left the level starts over with full lives.
void Game::clickDeath() {
    Level& level = current();
    const sf::Vector2i mouse = input::mousePosition();
    if (!level.ui.deathMenuClick(mouse.x, mouse.y)) return;
    level.respawn();
    if (level.outOfLives()) level.reset();
}

// Any click on the completion screen saves the rating first.
void Game::clickCompletion() {
    Level& level = current();
    const int button = level.ui.completionMenuClick();
    level.saveProgress();
    switch (button) {
        case 0:  // To Main menu
            level.completed = false;
            level.reset();
            level.stopTheme();
            inLevel = false;
            break;
        case 1:  // Restart
            level.completed = false;
            level.reset();
            break;
        case 2:  // Next level; after the last one the menu returns
            level.completed = false;
            level.reset();
            level.stopTheme();
            if (currentLevel < 2)
                currentLevel += 1;
            else
                inLevel = false;
            break;
        default:
            break;
    }
}
