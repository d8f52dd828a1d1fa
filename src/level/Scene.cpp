#include "level/Scene.h"

#include "level/TileLegend.h"
#include "shell/Globals.h"
#include "shell/SaveFile.h"
#include "shell/SaveRecords.h"

namespace {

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

void Scene::loadProgress() { bestStars = saveRecords::readBestStars(progressPath(), bestStars); }

void Scene::saveProgress() {
    if (stars <= bestStars) return;
    bestStars = stars;
    writeSaveFile(progressPath(), &bestStars, sizeof bestStars);
}
