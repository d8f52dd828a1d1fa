#include "shell/Game.h"

#include "level/BuiltinLevels.h"
#include "menu/SettingsFiles.h"
#include "shell/EndingSignals.h"
#include "shell/Globals.h"
#include "shell/Input.h"

Game::Game()
    : levels(new Level[3]{Level(builtinLevel(0).map, builtinLevel(0).start, 0, LevelInterface::Fitting::WhenDrawn),
                          Level(builtinLevel(1).map, builtinLevel(1).start, 1, LevelInterface::Fitting::WhenDrawn),
                          Level(builtinLevel(2).map, builtinLevel(2).start, 2, LevelInterface::Fitting::WhenDrawn)}) {
    assets.forgetGlyphs();  // the sizes tried while the menu fitted its texts
}

void Game::run() {
    while (window.isOpen()) pass();
    saveSettings();
}

// The menu draws before the out-of-lives check and a level after it, both before the pass's
// events, so a click shows in the next pass.
void Game::pass(std::optional<float> frameTime) {
    window.clear(sf::Color::Black);
    if (!inLevel) menu.update(levels.get());
    checkOutOfLives();
    const float measured = static_cast<float>(static_cast<double>(frameClock.restart().asMicroseconds()));
    if (inLevel) current().update(frameTime ? *frameTime : measured);
    keepWhatWasWon();
    sf::Event event;
    while (window.pollEvent(event)) {
        if (event.type == sf::Event::Closed) window.close();
        route(event);
    }
    // Pads are read every pass, so one that came or went is seen; its presses count with the focus.
    const std::vector<Command> padCommands = gamepads.poll();
    if (input::windowFocused())
        for (const Command command : padCommands) route(command);
    keepSettingsOnLeavingOptions();
    if (endingRequested()) window.close();  // a signal ends the game as a close request does
    if (window.isOpen()) window.display();
    assets.loadMusic();  // after the first frame is shown; nothing once loaded
    fitLevelTextsOnTheMenu();
}

// The levels' texts are fitted one level a pass on the menu once the first frame is shown, so
// neither the start nor a level's opening frame waits for them; a level opened sooner fits its
// own when drawn. The glyphs of the sizes tried are dropped once the last level is fitted.
void Game::fitLevelTextsOnTheMenu() {
    if (inLevel || levelsFitted == 3) return;
    levels[static_cast<std::size_t>(levelsFitted++)].ui.fitTexts();
    if (levelsFitted == 3) assets.forgetGlyphs();
}

void Game::switchWindowed() {
    window.windowed = !window.windowed;
    displaySettings.windowed = window.windowed;
    window.createWindow();
    layOut();
}

void Game::layOut() {
    menu.layOut();
    for (int i = 0; i < 3; ++i) {
        Level& level = levels[static_cast<std::size_t>(i)];
        level.fitBackground();
        level.ui.layOut();
    }
    assets.forgetGlyphs();
}

// A rating is written the moment it is won, not when the completion screen is left: a player may
// close the game there. Only a better rating touches the file, so this costs nothing after.
void Game::keepWhatWasWon() {
    if (inLevel && current().completed) current().saveProgress();
}

// The settings are written at the end of the run too; this keeps them should the run end in a crash.
void Game::keepSettingsOnLeavingOptions() {
    if (screenShown == MenuScreen::Options && menu.screen != MenuScreen::Options) saveSettings();
    screenShown = menu.screen;
}

void Game::checkOutOfLives() {
    if (current().outOfLives()) {
        current().reset();
        inLevel = false;
    }
}
