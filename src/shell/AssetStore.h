#pragma once
#include "level/drawing/ArtReading.h"
#include "shell/AssetCatalogue.h"
#include "shell/ImageDecoding.h"
#include "shell/PngFile.h"
#include "shell/TextureEntries.h"

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <string>
#include <vector>

// Empty when path is a regular file whose PNG header (if it has one) claims no more than a
// texture can hold; otherwise what is wrong with it.
std::string imageFileProblem(const std::string& path);

// Every texture, the font and every sound buffer, loaded once in catalogue order and never changed,
// so sprites, texts and sounds may point into the lists for the whole run. The music tracks' entries
// are there from the start and filled by loadMusic (SFML gives the sounds playing them the samples).
class AssetStore {
public:
    TextureEntries textures;
    std::vector<sf::Font> fonts;
    std::vector<sf::SoundBuffer> soundBuffers;
    std::vector<std::string> fontFiles;  // each font's bytes, read by FreeType while it lives; empty if not loaded
    ArtReading art;                      // what the art's texels are known to be, read as they were decoded

    // Takes the images decoded early when given them, and decodes each file itself otherwise.
    explicit AssetStore(ImageDecoding* early = nullptr);

    // Drops the glyphs every size of text has made so far: fitting a text to its room tries
    // sizes that are never drawn, each a glyph page of its own (17.8 MB in all).
    void forgetGlyphs();

    // The music tracks, which the game loads once its first frame is shown; once only.
    void loadMusic();

    const sf::Texture& texture(int index) const { return textures.at(static_cast<std::size_t>(index)); }
    const sf::Font& font(int index) const { return fonts.at(static_cast<std::size_t>(index)); }
    const sf::SoundBuffer& sound(int index) const { return soundBuffers.at(static_cast<std::size_t>(index)); }

private:
    bool musicLoaded = false;

    void loadSound(int sound);
    void loadTextures(ImageDecoding* early);
    bool loadTexture(const PngFile& image);
    static bool decodeImage(const std::string& path, ImageDecoding* early, PngFile& image);
};
