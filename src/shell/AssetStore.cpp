#include "shell/AssetStore.h"

#include <SFML/System/Err.hpp>
#include <filesystem>
#include <string>

namespace {

// Said once, so a player who starts the game from the wrong folder knows why it looks empty.
void reportMissingFolders() {
    if (!std::filesystem::is_directory("Assets")) {
        sf::err() << "Quenmoor: asset folder not found: Assets/ (the game is meant to start from its own folder)\n";
        return;
    }
    for (const char* folder : {catalogue::artFolder, catalogue::fontFolder, catalogue::soundFolder})
        if (!std::filesystem::is_directory(folder)) sf::err() << "Quenmoor: asset folder not found: " << folder << '\n';
}

}  // namespace

AssetStore::AssetStore() {
    textures.reserve(Tex::Count);
    fonts.reserve(Fnt::Count);
    soundBuffers.reserve(Snd::Count);
    reportMissingFolders();

    // One scratch object per kind: a failed load appends whatever the scratch object still holds.
    sf::Texture scratchTexture;
    for (const char* file : catalogue::textureFiles) {
        scratchTexture.loadFromFile(std::string(catalogue::artFolder) + file, sf::IntRect());
        textures.push_back(scratchTexture);
    }
    sf::Font scratchFont;
    for (const char* file : catalogue::fontFiles) {
        scratchFont.loadFromFile(std::string(catalogue::fontFolder) + file);
        fonts.push_back(scratchFont);
    }
    sf::SoundBuffer scratchSound;
    for (const char* file : catalogue::soundFiles) {
        scratchSound.loadFromFile(std::string(catalogue::soundFolder) + file);
        soundBuffers.push_back(scratchSound);
    }
}
