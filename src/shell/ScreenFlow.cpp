// How each window event moves the game between the menu and the levels.
#include "shell/Game.h"

#include "shell/Globals.h"
#include "shell/Input.h"

#include <iostream>

void Game::route(const sf::Event& event) {
    // A player who turns to another window finds the level paused where it was. Switching between
    // full screen and a window reports the old window's loss while the new one has the focus.
    if (event.type == sf::Event::LostFocus && !input::windowFocused() && inLevel && !current().isDead() &&
        !current().completed)
        current().ui.paused = true;
    if (event.type == sf::Event::Resized) {
        // The window's first event gives the size the screens were built for: laying them out
        // again would only make every label's trial sizes over again.
        const bool newSize = static_cast<float>(event.size.width) != window.width ||
                             static_cast<float>(event.size.height) != window.height;
        window.resize(event.size.width, event.size.height);
        if (newSize) layOut();
    }
    if (event.type == sf::Event::KeyPressed) routeKey(event.key);
    if (input::leftButtonDown() && menu.screen == MenuScreen::Options && !inLevel) dragOnOptions();
    // Any button's press counts as a click while the left button is held.
    if (event.type == sf::Event::MouseButtonPressed && input::leftButtonDown()) routeClick();
}

// On the options screen every key is traced, and a key box waiting for a key takes it whatever it is.
void Game::routeKey(const sf::Event::KeyEvent& key) {
    // F11 and Alt+Return switch between full screen and a window on every screen.
    if (key.code == sf::Keyboard::F11 || (key.code == sf::Keyboard::Return && key.alt)) {
        switchWindowed();
        return;
    }
    if (menu.screen == MenuScreen::Options) {
        std::cout << key.code << std::flush;
        if (menu.waitingForKey) {
            if (key.code != sf::Keyboard::Unknown) menu.setKey(key.code);
            return;
        }
    }
    Command command = commandForKey(key);
    // Escape is the menus' way back and a level's pause key.
    if (command == Command::Back && inLevel) command = Command::Pause;
    // The Jump keys skip the story too.
    if (inLevel && storyOnTop() && isJumpKey(key.code)) command = Command::Activate;
    route(command);
}

// The story panel is drawn over a level that plays or is paused, never over a death or a completion.
bool Game::storyOnTop() {
    const ScreenState state = current().screenState();
    return current().ui.storyShowing() && state != ScreenState::Dead && state != ScreenState::Completed;
}

bool Game::isJumpKey(int code) const {
    const std::int32_t* keys = controlSettings.controls[Action::Jump];
    return code == keys[Slot::Primary] || code == keys[Slot::Secondary];
}

void Game::route(Command command) {
    if (command == Command::None) return;
    if (inLevel)
        levelCommand(command);
    else
        openLevel(menu.command(command, levels.get()));
    // The volume bar may have moved: every sound follows it.
    applyVolumeEverywhere();
}

// Overlays take commands as clicks reach them, by the level's state; the story panel, drawn over a
// playing or paused level, first.
void Game::levelCommand(Command command) {
    Level& level = current();
    const ScreenState state = level.screenState();
    if (command == Command::Pause) {
        if (state != ScreenState::Dead && state != ScreenState::Completed) level.ui.paused = !level.ui.paused;
        return;
    }
    if (storyOnTop()) {
        if (command == Command::Activate) level.ui.skipStory(level.levelIndex);
        return;
    }
    switch (state) {
        case ScreenState::Paused:
            if (command == Command::Back)
                level.ui.paused = false;
            else
                choosePause(level.ui.focusCommand(Overlay::Pause, command));
            break;
        case ScreenState::Dead:
            if (level.ui.focusCommand(Overlay::Death, command) == 1) respawn();
            break;
        case ScreenState::Completed: {
            const int button = level.ui.focusCommand(Overlay::Completion, command);
            if (command == Command::Activate) chooseCompletion(button);
            break;
        }
        case ScreenState::Story:
        case ScreenState::Running:
            break;
    }
}

// Runs for every event while the button is held, so dragging moves the volume continuously.
void Game::dragOnOptions() {
    menu.selectKeyBox();
    menu.dragVolume();
    applyVolumeEverywhere();
}

void Game::applyVolumeEverywhere() {
    for (int i = 0; i < 3; ++i) levels[static_cast<std::size_t>(i)].applyVolume();
    menu.applyVolume();
}

// The click goes to the screen that is shown: the menu, or the level's overlay of its state.
void Game::routeClick() {
    if (!inLevel) {
        openLevel(menu.handleClick(levels.get()));
        return;
    }
    Level& level = current();
    if (storyOnTop()) {
        level.ui.skipStory(level.levelIndex);
        return;
    }
    switch (level.screenState()) {
        case ScreenState::Paused:
            choosePause(level.ui.pauseMenuClick());
            break;
        case ScreenState::Dead:
            clickDeath();
            break;
        case ScreenState::Completed:
            chooseCompletion(level.ui.completionMenuClick());
            break;
        case ScreenState::Story:
        case ScreenState::Running:
            break;
    }
}

// A chosen level continues in whatever state it was left.
void Game::openLevel(int chosen) {
    if (chosen == -1) return;
    inLevel = true;
    currentLevel = chosen;
}

void Game::choosePause(int button) {
    Level& level = current();
    // The story panel is drawn over the pause menu: its plates take clicks only once it has closed.
    if (!level.ui.storyDone) return;
    switch (button) {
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
    const sf::Vector2i mouse = input::mousePosition();
    if (current().ui.deathMenuClick(mouse.x, mouse.y)) respawn();
}

void Game::respawn() {
    Level& level = current();
    level.respawn();
    if (level.outOfLives()) level.reset();
}

// Any click on the completion screen saves the rating first, and so does Return on a button.
void Game::chooseCompletion(int button) {
    Level& level = current();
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
