/*
 * Sizes a full-screen window from the desktop mode and opens it.
 */
#include "shell/GameWindow.h"

#include <SFML/Window/VideoMode.hpp>

GameWindow::GameWindow()
    : width(static_cast<float>(sf::VideoMode::getDesktopMode().width)),
      height(static_cast<float>(sf::VideoMode::getDesktopMode().height)) {
    // Must come after width and height are set, as createWindow builds its mode from them.
    createWindow();
}

void GameWindow::createWindow() {
    const sf::VideoMode mode(static_cast<unsigned>(width), static_cast<unsigned>(height), 32);
    create(mode, "New Title", sf::Style::Fullscreen, sf::ContextSettings());
}
