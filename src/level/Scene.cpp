#include "level/Scene.h"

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

}  // namespace

Scene::Scene(sf::FloatRect startRect) : startRect(startRect) {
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
