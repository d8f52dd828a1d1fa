#include "shell/AssetStore.h"

#include "level/drawing/LinearShading.h"
#include "shell/ImageDecoding.h"
#include "shell/PngFile.h"
#include "shell/RegularFile.h"
#include "shell/WavFile.h"

#include <SFML/System/Err.hpp>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <malloc.h>
#include <unistd.h>

namespace {

bool isFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// Said once, so a player who starts the game from the wrong folder knows why it looks empty.
void reportMissingFolders() {
    if (!isFolder("Assets")) {
        sf::err() << "Quenmoor: asset folder not found: Assets/ (the game is meant to start from its own folder)"
                  << std::endl;
        return;
    }
    for (const char* folder : {catalogue::artFolder, catalogue::fontFolder, catalogue::soundFolder})
        if (!isFolder(folder)) sf::err() << "Quenmoor: asset folder not found: " << folder << std::endl;
}

// Says why a file cannot be loaded, on one line that names it; a file of a folder already
// reported missing is not named again.
bool usable(const std::string& path, const std::string& problem) {
    if (problem.empty()) return true;
    if (problem != "missing" || isFolder(std::filesystem::path(path).parent_path()))
        std::fprintf(stderr, "quenmoor: could not load %s: %s\n", path.c_str(), problem.c_str());
    return false;
}

std::uint32_t be32(const std::string& b, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | std::uint8_t(b[at + i]);
    return value;
}

}  // namespace

// A few bytes of PNG can claim an image of gigabytes, which the decoder would allocate before
// finding out that no texture can hold it: the size in the header is checked first.
std::string imageFileProblem(const std::string& path) {
    std::string problem;
    const int fd = openRegularFile(path, problem);
    if (fd < 0) return problem;
    char header[24];
    const ssize_t got = ::read(fd, header, sizeof header);
    ::close(fd);
    const std::string b(header, got > 0 ? static_cast<std::size_t>(got) : 0);
    if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || b.compare(12, 4, "IHDR") != 0)
        return "";  // not a PNG header: the decoder says what it is
    const std::uint32_t width = be32(b, 16), height = be32(b, 20), largest = sf::Texture::getMaximumSize();
    if (width <= largest && height <= largest) return "";
    return "too large for a texture: " + std::to_string(width) + "x" + std::to_string(height) + " (at most " +
           std::to_string(largest) + " a side here)";
}

namespace {

// FreeType opens a font cut short without a complaint and then draws nothing: every table the
// font's directory lists must lie inside the file. The bytes read for the check are the ones the
// font is made from, so the file is read once.
std::string readFont(const std::string& path, std::string& b) {
    std::string problem;
    const int fd = openRegularFile(path, problem);
    if (fd < 0) return problem;
    const bool read = readWholeFile(fd, b);
    ::close(fd);
    if (!read) return "unreadable";
    if (b.size() < 12) return "not a font file";
    if (b.compare(0, 4, "ttcf") == 0) return "";  // a collection: FreeType checks its own directory
    const std::size_t tables = be32(b, 4) >> 16;
    if (12 + 16 * tables > b.size()) return "cut short: its table directory runs past the end of the file";
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = 12 + 16 * i;
        const std::uint64_t end = std::uint64_t(be32(b, record + 8)) + be32(b, record + 12);
        if (end > b.size())
            return "cut short: its \"" + b.substr(record, 4) + "\" table ends at byte " + std::to_string(end) +
                   " of a " + std::to_string(b.size()) + "-byte file";
    }
    return "";
}

// A failed load repeats the entry before it, which holds what the last good load of its kind
// left, or nothing when none came before.
template <typename Asset>
void repeatPrevious(std::vector<Asset>& list, std::size_t entry) {
    if (entry > 0) list[entry] = list[entry - 1];
}

// A sound buffer is filled rather than replaced: sounds may already be set to play it (a music
// track loads after the screens are built), and a replaced buffer would leave them without one.
void repeatPrevious(std::vector<sf::SoundBuffer>& list, std::size_t entry) {
    if (entry == 0 || list[entry - 1].getSampleCount() == 0) return;
    const sf::SoundBuffer& before = list[entry - 1];
    list[entry].loadFromSamples(before.getSamples(), before.getSampleCount(), before.getChannelCount(),
                                before.getSampleRate());
}

template <typename Asset>
void repeatPrevious(std::vector<Asset>& list) {
    repeatPrevious(list, list.size() - 1);
}

// The two tracks are most of the sound's bytes (26 ms and 26 MB of start-up) and neither is
// heard before the title is up: they load once the first frame is shown, and the menu's music,
// which the title starts whenever it finds it stopped, begins a frame later.
constexpr int afterFirstFrame[] = {Snd::MenuMusic, Snd::Theme};

bool waitsForFirstFrame(int sound) {
    for (const int waiting : afterFirstFrame)
        if (waiting == sound) return true;
    return false;
}

// SFML's own message for a font it cannot read from memory does not name the file.
bool loadFont(const std::string& path, sf::Font& font, const std::string& bytes) {
    return font.loadFromMemory(bytes.data(), bytes.size()) || usable(path, "not a font FreeType can read");
}

}  // namespace

AssetStore::AssetStore(ImageDecoding* early) {
    fonts.reserve(Fnt::Count);
    fontFiles.reserve(Fnt::Count);
    reportMissingFolders();
    // Each file is checked first, so nothing in a file's place can make a loader wait or allocate
    // without bound; SFML names the files it fails to decode itself.
    loadTextures(early);
    for (const char* file : catalogue::fontFiles) {
        const std::string path = std::string(catalogue::fontFolder) + file;
        fonts.emplace_back();
        fontFiles.emplace_back();
        if (!usable(path, readFont(path, fontFiles.back())) || !loadFont(path, fonts.back(), fontFiles.back())) {
            fontFiles.back().clear();  // not this font's bytes: a repeated font keeps its glyphs
            repeatPrevious(fonts);
        }
    }
    soundBuffers.resize(Snd::Count);
    for (int sound = 0; sound < Snd::Count; ++sound)
        if (!waitsForFirstFrame(sound)) loadSound(sound);
}

// A font made again from its bytes has no glyphs yet: the texts pointing at it draw as before,
// making the glyphs of their own sizes on their next draw (SFML sees the new glyph pages).
void AssetStore::forgetGlyphs() {
    for (std::size_t i = 0; i < fonts.size(); ++i)
        if (!fontFiles[i].empty()) fonts[i].loadFromMemory(fontFiles[i].data(), fontFiles[i].size());
}

void AssetStore::loadMusic() {
    if (musicLoaded) return;
    musicLoaded = true;
    for (const int sound : afterFirstFrame) loadSound(sound);
    malloc_trim(0);  // the tracks' file bytes and our copy of their samples, freed inside the heap
}

void AssetStore::loadSound(int sound) {
    const std::string path = std::string(catalogue::soundFolder) + catalogue::soundFiles[sound];
    WavFile wav;
    std::string problem;
    const std::size_t entry = static_cast<std::size_t>(sound);
    if (!usable(path, wav.read(path, problem) ? "" : problem) || !wav.loadInto(soundBuffers[entry]))
        repeatPrevious(soundBuffers, entry);
}

// The menu art and the tile set are one file, decoded and uploaded once for both entries. What the
// drawing needs of each picture's texels is read before they are let go.
void AssetStore::loadTextures(ImageDecoding* early) {
    PngFile image;
    std::string decoded;  // the file image holds
    std::size_t firstOfFile = 0;
    for (int entry = 0; entry < Tex::Count; ++entry) {
        const std::string path = std::string(catalogue::artFolder) + catalogue::textureFiles[entry];
        const std::size_t at = textures.size();
        if (path == decoded) {
            textures.addShared(firstOfFile);
        } else {
            decoded = decodeImage(path, early, image) && loadTexture(image) ? path : "";
            firstOfFile = at;
            if (decoded.empty()) textures.addShared(at - 1);  // repeats the one before
        }
        if (!decoded.empty()) art.read(entry, textures[at], image);
    }
}

bool AssetStore::loadTexture(const PngFile& image) {
    sf::Texture& texture = textures.addOwn();
    if (texture.create(image.width, image.height)) {
        LinearShading::upload(texture, image.pixels.data());
        return true;
    }
    textures.dropLast();
    return false;
}

// Decoded early when it was, here otherwise. The early decoding allows every card's largest side;
// this card's own limit decides, and a file too large for either is refused on its header alone.
bool AssetStore::decodeImage(const std::string& path, ImageDecoding* early, PngFile& image) {
    const unsigned largest = sf::Texture::getMaximumSize();
    std::string problem;
    image = PngFile();
    bool read = early ? early->take(path, image, problem) : image.read(path, largest, problem);
    if (image.tooLarge || (read && (image.width > largest || image.height > largest))) {
        image = PngFile();
        read = image.read(path, largest, problem);
    }
    return usable(path, read ? "" : problem);
}
