#pragma once
#include <SFML/Graphics/RenderWindow.hpp>

// The one full-screen window. Its size, taken from the desktop once, is the unit of every screen layout.
class GameWindow : public sf::RenderWindow {
public:
    float width;
    float height;

    GameWindow();
    void createWindow();
};
