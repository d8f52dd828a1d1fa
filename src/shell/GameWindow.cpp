#include "shell/GameWindow.h"

#include "shell/AssetStore.h"
#include "shell/Globals.h"
#include "shell/VerticalSync.h"

#include <SFML/Graphics/View.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <algorithm>

namespace {

constexpr const char* iconFile = "Assets/quenmoor.png";
// Without a way to ask the display for its refresh rate, a limit at the common 60 Hz stands in
// for vertical sync where the driver has none.
constexpr unsigned assumedRefreshRate = 60;

// Unlimited, or matched to the display: by vertical sync where the driver offers it, otherwise
// by a limit at the refresh rate (both at once would let a late wake-up miss a whole frame).
struct Pacing {
    bool verticalSync;
    unsigned limit;
};

Pacing pacingFor(bool matchDisplay) {
    if (!matchDisplay) return {false, 0};
    return verticalSyncOffered() ? Pacing{true, 0} : Pacing{false, assumedRefreshRate};
}

// A window of two thirds of the desktop, 16:9, whatever the desktop's own shape.
sf::Vector2u windowedSize(const sf::VideoMode& desktop) {
    const unsigned w = std::min(desktop.width * 2 / 3, desktop.height * 2 / 3 * 16 / 9);
    return {w, w * 9 / 16};
}

}  // namespace

GameWindow::GameWindow()
    : width(0),
      height(0),
      windowed(windowedThisRun.value_or(displaySettings.windowed != 0)),
      matchDisplay(displaySettings.matchDisplay != 0) {
    // Without its file, or with something else in its place, the window simply has no icon.
    if (imageFileProblem(iconFile).empty()) icon.loadFromFile(iconFile);
    createWindow();
}

void GameWindow::createWindow() {
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    if (windowed) {
        const sf::Vector2u size = windowedSize(desktop);
        create(sf::VideoMode(size.x, size.y, 32), "Quenmoor",
               sf::Style::Titlebar | sf::Style::Close | sf::Style::Resize, sf::ContextSettings());
        setPosition({static_cast<int>(desktop.width - size.x) / 2, static_cast<int>(desktop.height - size.y) / 2});
    } else {
        create(sf::VideoMode(desktop.width, desktop.height, 32), "Quenmoor", sf::Style::Fullscreen,
               sf::ContextSettings());
    }
    width = static_cast<float>(getSize().x);
    height = static_cast<float>(getSize().y);
    if (icon.getSize().x > 0) setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());
    // One press is one step: a held Escape must not pause and continue over and over.
    setKeyRepeatEnabled(false);
    applyFramePacing();
}

void GameWindow::resize(unsigned newWidth, unsigned newHeight) {
    width = static_cast<float>(newWidth);
    height = static_cast<float>(newHeight);
    // One view pixel per window pixel, as every layout assumes.
    setView(sf::View(sf::FloatRect(0, 0, width, height)));
}

void GameWindow::applyFramePacing() {
    const Pacing pacing = pacingFor(matchDisplay);
    // Only a driver that has vertical sync is asked to change it (SFML complains otherwise).
    if (verticalSyncOffered()) setVerticalSyncEnabled(pacing.verticalSync);
    setFramerateLimit(pacing.limit);
}
