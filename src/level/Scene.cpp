#include "level/Scene.h"

#include "level/TileLegend.h"
#include "shell/FrameCuts.h"
#include "shell/Globals.h"
#include "shell/SaveFile.h"
#include "shell/SaveRecords.h"

#include <cstdint>
#include <iterator>

namespace {

// Where the scene keeps each kind's clock and sprite, under the members' own names, and the cut of
// its texture the sprite shows (none: the whole texture, or a cut set once at construction).
struct KindStore {
    char cell;
    float Scene::*clock;
    sf::Sprite Scene::*sprite;
    const FrameCut* cut;
};
constexpr KindStore kindStores[] = {
    {Cell::Diamond, &Scene::diamondClock, &Scene::mapDiamondSprite, &cuts::diamond},
    {Cell::Obelisk, &Scene::obeliskClock, &Scene::obeliskSprite, &cuts::obelisk},
    {Cell::Key, &Scene::keyClock, &Scene::mapKeySprite, &cuts::key},
    {Cell::FireTrap, &Scene::fireClock, &Scene::fireTrapSprite, &cuts::fireTrap},
    {Cell::CeilingTrap, &Scene::ceilingTrapClock, &Scene::ceilingTrapSprite, &cuts::ceilingTrap},
    {Cell::LightningTrap, &Scene::lightningClock, &Scene::lightningTrapSprite, &cuts::lightningTrap},
    {Cell::Saw, &Scene::sawClock, &Scene::sawSprite, &cuts::saw},
    {Cell::ExtraLife, nullptr, &Scene::mapLifeSprite, &cuts::life},
    {Cell::Shield, nullptr, &Scene::mapShieldSprite, nullptr},
    {Cell::SpeedBoost, nullptr, &Scene::mapSpeedBoostSprite, nullptr},
    {Cell::JumpBoost, nullptr, &Scene::mapJumpBoostSprite, nullptr},
    {Cell::Door, nullptr, &Scene::doorSprite, nullptr},
};

// Each character's store, -1 for none: the drawing asks for every sprite cell in view.
struct StoreIndex {
    std::int16_t entry[256];
    constexpr StoreIndex() : entry() {
        for (int i = 0; i < 256; ++i) entry[i] = -1;
        for (std::size_t i = 0; i < std::size(kindStores); ++i)
            entry[static_cast<unsigned char>(kindStores[i].cell)] = static_cast<std::int16_t>(i);
    }
};
constexpr StoreIndex storeIndex{};

// Every row with a clock has one here, and every row painted as a sprite of its own its sprite.
constexpr bool everyKindStored() {
    for (const CellKind& kind : cellKinds) {
        const int i = storeIndex.entry[static_cast<unsigned char>(kind.cell)];
        if (kind.animated() && (i < 0 || !kindStores[i].clock)) return false;
        if (kind.painted == Painted::Sprite && (i < 0 || !kindStores[i].sprite)) return false;
    }
    return true;
}
static_assert(everyKindStored(), "a row of cellKinds has no clock or sprite in kindStores");

const KindStore* storeOf(char cell) {
    const int i = storeIndex.entry[static_cast<unsigned char>(cell)];
    return i < 0 ? nullptr : &kindStores[i];
}

}  // namespace

float& Scene::clockOf(char cell) { return this->*storeOf(cell)->clock; }

float Scene::clockOf(char cell) const { return this->*storeOf(cell)->clock; }

Scene::KindPicture Scene::pictureOf(char cell) {
    const KindStore* store = storeOf(cell);
    if (!store) return {nullptr, nullptr};
    return {&(this->*store->sprite), store->cut};
}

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
