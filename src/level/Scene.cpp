#include "level/Scene.h"

#include "level/TileLegend.h"
#include "shell/Globals.h"
#include "shell/SaveFile.h"

#include <SFML/Window/VideoMode.hpp>
#include <algorithm>

namespace {

// Stretches a sprite over the desktop; an image that failed to load (no size) is left alone.
void coverDesktop(sf::Sprite& sprite) {
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    const sf::FloatRect bounds = sprite.getGlobalBounds();
    if (bounds.width > 0 && bounds.height > 0)
        sprite.setScale(static_cast<float>(desktop.width) / bounds.width,
                        static_cast<float>(desktop.height) / bounds.height);
    sprite.setPosition(0, 0);
}

struct CellClock {
    char cell;
    float Scene::*clock;
};
constexpr CellClock cellClocks[] = {
    {Cell::Diamond, &Scene::diamondClock},
    {Cell::Obelisk, &Scene::obeliskClock},
    {Cell::Key, &Scene::keyClock},
    {Cell::FireTrap, &Scene::fireClock},
    {Cell::CeilingTrap, &Scene::ceilingTrapClock},
    {Cell::LightningTrap, &Scene::lightningClock},
    {Cell::Saw, &Scene::sawClock},
};

float Scene::*clockMember(char cell) {
    for (const CellClock& entry : cellClocks)
        if (entry.cell == cell) return entry.clock;
    return nullptr;
}

}  // namespace

float& Scene::clockOf(char cell) { return this->*clockMember(cell); }

float Scene::clockOf(char cell) const { return this->*clockMember(cell); }

Scene::Scene(sf::FloatRect start) : startRect(start) {
    backgroundSprite.setTexture(assets.textures[Tex::Background]);
    coverDesktop(backgroundSprite);
    themeSound.setBuffer(assets.soundBuffers[Snd::Theme]);
    themeSound.setVolume(static_cast<float>(volume));
}

std::string Scene::progressPath() const { return "Saves/Level" + std::to_string(levelIndex) + ".dat"; }

void Scene::loadProgress() {
    readSaveFile(progressPath(), &bestStars, sizeof bestStars);
    // A damaged file must neither unlock levels nor draw a nonsense rating.
    bestStars = std::clamp(bestStars, 0, 3);
}

void Scene::saveProgress() {
    if (stars <= bestStars) return;
    bestStars = stars;
    writeSaveFile(progressPath(), &bestStars, sizeof bestStars);
}
