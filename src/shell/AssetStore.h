#pragma once
#include "shell/AssetCatalogue.h"

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <vector>

// Every texture, the font and every sound buffer, loaded once in catalogue order and never changed,
// so sprites, texts and sounds may point into the lists for the whole run.
class AssetStore {
public:
    std::vector<sf::Texture> textures;
    std::vector<sf::Font> fonts;
    std::vector<sf::SoundBuffer> soundBuffers;

    AssetStore();

    const sf::Texture& texture(int index) const { return textures.at(static_cast<std::size_t>(index)); }
    const sf::Font& font(int index) const { return fonts.at(static_cast<std::size_t>(index)); }
    const sf::SoundBuffer& sound(int index) const { return soundBuffers.at(static_cast<std::size_t>(index)); }

private:
    void loadTextures();
};
