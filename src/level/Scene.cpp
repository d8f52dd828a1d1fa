#include "level/Scene.h"

#include "shell/Globals.h"
#include "shell/SaveFile.h"

#include <algorithm>

Scene::Scene(sf::FloatRect startRect) : startRect(startRect) {
    backgroundSprite.setTexture(assets.textures[Tex::Background]);
    fitBackground();
    themeSound.setBuffer(assets.soundBuffers[Snd::Theme]);
    themeSound.setVolume(static_cast<float>(volume));
}

// Stretches the background over the window; an image that failed to load (no size) is left alone.
void Scene::fitBackground() {
    const sf::FloatRect bounds = backgroundSprite.getLocalBounds();
    if (bounds.width > 0 && bounds.height > 0)
        backgroundSprite.setScale(window.width / bounds.width, window.height / bounds.height);
    backgroundSprite.setPosition(0, 0);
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
