#pragma once
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

// The one window, full screen at the desktop size or a window of about two thirds of it. Its size
// is the unit of every screen layout: width and height follow it whenever it changes.
class GameWindow : public sf::RenderWindow {
public:
    float width;
    float height;
    bool windowed;      // shown in a window rather than full screen
    bool matchDisplay;  // frames paced by the display instead of drawn as fast as possible

    GameWindow();
    // Opens (or opens again) the window as `windowed` says.
    void createWindow();
    // Takes a new size after the player has resized the window.
    void resize(unsigned newWidth, unsigned newHeight);
    void applyFramePacing();

private:
    sf::Image icon;  // the picture the package installs as the game's icon, for task switchers
};
