#include "shell/AssetStore.h"
#include "shell/Game.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <SFML/Audio/Sound.hpp>
#include <algorithm>
#include <cstdint>
#include <functional>

namespace {

namespace fs = std::filesystem;

// Every suite sees the store as the game has it from its first frame on, the music loaded.
class MusicLoaded : public testing::Environment {
    void SetUp() override { assets.loadMusic(); }
};
testing::Environment* const musicLoaded = testing::AddGlobalTestEnvironment(new MusicLoaded);

void expectCatalogueSizes(const AssetStore& store) {
    EXPECT_EQ(store.textures.size(), 28u);
    EXPECT_EQ(store.fonts.size(), 1u);
    EXPECT_EQ(store.soundBuffers.size(), 12u);
}

// Comparing sizes first lets one byte count, four per pixel, serve for both images.
bool sameImage(const sf::Texture& a, const sf::Texture& b) {
    if (a.getSize() != b.getSize()) return false;
    const sf::Image ia = a.copyToImage(), ib = b.copyToImage();
    const std::size_t bytes = std::size_t(a.getSize().x) * a.getSize().y * 4;
    return std::equal(ia.getPixelsPtr(), ia.getPixelsPtr() + bytes, ib.getPixelsPtr());
}

// The menu art and the tile set are one file: both entries hand out its one texture.
TEST(AssetStore, LoadsTheWholeCatalogueWithTheTileSetAsItsOwnEntry) {
    expectCatalogueSizes(assets);
    for (int i = 0; i < Tex::Count; ++i) EXPECT_GT(assets.textures[std::size_t(i)].getSize().x, 0u) << i;
    for (int i = 0; i < Snd::Count; ++i) EXPECT_GT(assets.soundBuffers[std::size_t(i)].getSampleCount(), 0u) << i;
    EXPECT_EQ(&assets.textures[Tex::MenuArt], &assets.textures[Tex::TileSet]);
    EXPECT_EQ(assets.textures.distinct().size(), std::size_t(Tex::Count - 1));
}

// The tracks come after the first frame, into the sounds the screens set to them meanwhile.
TEST(AssetStore, TheMusicLoadsLaterIntoTheSoundsAlreadySetToIt) {
    AssetStore store;
    for (int music : {Snd::MenuMusic, Snd::Theme}) EXPECT_EQ(store.sound(music).getSampleCount(), 0u) << music;
    sf::Sound tune(store.sound(Snd::MenuMusic));
    store.loadMusic();
    for (int music : {Snd::MenuMusic, Snd::Theme}) {
        EXPECT_GT(store.sound(music).getSampleCount(), 0u) << music;
        EXPECT_EQ(store.sound(music).getSampleCount(), assets.sound(music).getSampleCount()) << music;
    }
    ASSERT_EQ(tune.getBuffer(), &store.sound(Snd::MenuMusic));
    tune.play();
    EXPECT_EQ(tune.getStatus(), sf::SoundSource::Playing);
    tune.stop();
}

// The screens' texts, drawn after their font has dropped its glyphs, make them again in new pages
// and look exactly as before: the title and the options screen, a level with its story panel.
TEST(AssetStore, TextsDrawTheSameAfterTheFontDropsItsGlyphs) {
    test::GlobalsRestorer guard;
    test::TempDir dir;
    Game game;
    const auto draw = [&](int screen, bool level) {
        window.clear(sf::Color::Black);
        game.menu.screen = screen;
        if (level)
            game.levels[0].update(1e6f / 60);
        else
            game.menu.update(game.levels.get());
        return test::grabWindow();
    };
    const struct {
        const char* name;
        int screen;
        bool level;
    } views[] = {{"title", MenuScreen::Main, false}, {"options", MenuScreen::Options, false}, {"level", 0, true}};
    for (const auto& view : views) {
        const sf::Image before = draw(view.screen, view.level);
        assets.forgetGlyphs();
        EXPECT_TRUE(test::samePixels(before, draw(view.screen, view.level))) << view.name;
    }
}

TEST(AssetStore, AFailedLoadRepeatsThePreviousImage) {
    test::TempDir dir(true, false);
    const fs::path source = fs::path(QUENMOOR_BUILD_DIR) / "Assets";
    fs::create_directories("Assets/Art");
    // Links all the art except Saw.png, so that is the one load to fail.
    for (const auto& entry : fs::directory_iterator(source / "Art"))
        if (entry.path().filename() != "Saw.png")
            fs::create_symlink(entry.path(), "Assets/Art" / entry.path().filename());
    fs::create_directory_symlink(source / "sfx", "Assets/sfx");
    fs::create_directory_symlink(source / "Fonts", "Assets/Fonts");

    const AssetStore store;
    expectCatalogueSizes(store);
    // FireTrap still matches the global store, so the failed entry has not shifted it.
    EXPECT_TRUE(sameImage(store.textures[Tex::Saw], store.textures[Tex::Key]));
    EXPECT_TRUE(sameImage(store.textures[Tex::FireTrap], assets.textures[Tex::FireTrap]));
}

// Assets/ with links to the build's files, but for one file planted in its folder.
void linkAssetsBut(const std::string& planted) {
    const fs::path source = fs::path(QUENMOOR_BUILD_DIR) / "Assets";
    for (const char* folder : {"Art", "Fonts", "sfx"}) {
        fs::create_directories(fs::path("Assets") / folder);
        for (const auto& entry : fs::directory_iterator(source / folder)) {
            const fs::path link = fs::path("Assets") / folder / entry.path().filename();
            if (link != planted) fs::create_symlink(entry.path(), link);
        }
    }
}

// Nothing in a file's place can hang the start-up or make it allocate without bound: each is
// named on one line, and the store goes on as for a missing file.
TEST(AssetStore, APlantedFileIsNamedAndPassedOver) {
    // A mono 22050 Hz header whose data chunk claims almost 4 GB, over 1 KB of real samples.
    const auto le = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
        return out;
    };
    const std::string fourGigabyteClaim = "RIFF" + le(1060, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
                                          le(22050, 4) + le(44100, 4) + le(2, 2) + le(16, 2) + "data" +
                                          le(0xFFFFFFF0u, 4) + std::string(1024, '\x01');
    // What each case says after the file's name, or only how it begins (a cut file's figures).
    struct Case {
        const char* file;
        std::function<void(const std::string&)> plant;
        std::string said;
        bool exactly = true;
    };
    const std::string largest = std::to_string(sf::Texture::getMaximumSize());
    const Case cases[] = {
        {"Assets/sfx/footstep.wav", [](const std::string& f) { fs::create_directory(f); }, "a directory, not a file"},
        {"Assets/Art/Saw.png", [](const std::string& f) { ::mkfifo(f.c_str(), 0644); }, "a FIFO, not a file"},
        {"Assets/Art/door.png", [](const std::string& f) { fs::create_symlink("gone.png", f); },
         "a link to a missing file"},
        {"Assets/sfx/menuMusic.wav", [&](const std::string& f) { test::writeFile(f, fourGigabyteClaim); },
         "cut short: its \"data\" chunk claims 4294967280 bytes but the file holds only 1024 more"},
        {"Assets/Art/_Run.png",
         [&](const std::string& f) {
             // A PNG header claiming 4000000 x 4000000 pixels, then nothing worth decoding.
             test::writeFile(f, std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR", 8) +
                                    std::string("\0\x3d\x09\0\0\x3d\x09\0\x08\x06\0\0\0", 13) +
                                    std::string(4096, '\0'));
         },
         "too large for a texture: 4000000x4000000 (at most " + largest + " a side here)"},
        {"Assets/sfx/theme.wav",
         [](const std::string& f) {
             test::writeFile(f, test::readFile(fs::path(QUENMOOR_BUILD_DIR) / "Assets/sfx/theme.wav").substr(0, 5000));
         },
         "cut short: ", false},
        {"Assets/Fonts/CaslonAntique.ttf",
         [](const std::string& f) {
             const std::string font = test::readFile(fs::path(QUENMOOR_BUILD_DIR) / "Assets/Fonts/CaslonAntique.ttf");
             test::writeFile(f, font.substr(0, font.size() / 2));
         },
         "cut short: ", false},
    };
    for (const Case& c : cases) {
        test::TempDir dir(true, false);
        linkAssetsBut(c.file);
        c.plant(c.file);
        testing::internal::CaptureStderr();
        AssetStore store;
        store.loadMusic();
        const std::string said = testing::internal::GetCapturedStderr();
        expectCatalogueSizes(store);
        const std::string line = std::string("quenmoor: could not load ") + c.file + ": ";
        if (c.exactly)
            EXPECT_EQ(said, line + c.said + "\n") << c.file;
        else
            EXPECT_EQ(said.rfind(line + c.said, 0), 0u) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

TEST(AssetStore, WithoutAnyAssetsEveryEntryStillExists) {
    test::TempDir dir(true, false);
    AssetStore store;
    store.loadMusic();
    expectCatalogueSizes(store);
    for (std::size_t i = 0; i < store.textures.size(); ++i) EXPECT_EQ(store.textures[i].getSize().x, 0u) << i;
    for (const sf::SoundBuffer& buffer : store.soundBuffers) EXPECT_EQ(buffer.getSampleCount(), 0u);
}

}  // namespace
