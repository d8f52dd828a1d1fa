/*
 * Checks that an AssetStore has the same table sizes whether the files on disk are complete, short
 * of one image or absent. The first test reads the global `assets`; the other two build a store of
 * their own from relative paths, so the folder they run in decides what it finds. The folder must
 * be laid out before the store is made.
 */
#include "shell/AssetStore.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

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

TEST(AssetStore, LoadsTheWholeCatalogueWithTheTileSetAsItsOwnEntry) {
    expectCatalogueSizes(assets);
    for (int i = 0; i < Tex::Count; ++i) EXPECT_GT(assets.textures[std::size_t(i)].getSize().x, 0u) << i;
    for (int i = 0; i < Snd::Count; ++i) EXPECT_GT(assets.soundBuffers[std::size_t(i)].getSampleCount(), 0u) << i;
    // Different handles but equal pixels: two textures made from one picture.
    EXPECT_NE(assets.textures[Tex::MenuArt].getNativeHandle(), assets.textures[Tex::TileSet].getNativeHandle());
    EXPECT_TRUE(sameImage(assets.textures[Tex::MenuArt], assets.textures[Tex::TileSet]));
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

TEST(AssetStore, WithoutAnyAssetsEveryEntryStillExists) {
    test::TempDir dir(true, false);
    const AssetStore store;
    expectCatalogueSizes(store);
    // With no earlier image to repeat, the entries stay empty.
    for (const sf::Texture& texture : store.textures) EXPECT_EQ(texture.getSize().x, 0u);
    for (const sf::SoundBuffer& buffer : store.soundBuffers) EXPECT_EQ(buffer.getSampleCount(), 0u);
}

}  // namespace
