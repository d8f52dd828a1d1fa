/*
 * Compares the game's PNG decoder with SFML's loader, byte for byte, on the catalogue's textures,
 * then feeds it bytes it must refuse. A file goes in by path through read, raw bytes through
 * decode; both return false and fill problem on failure, and size and pixels are compared only
 * after a successful read.
 */
#include "shell/AssetCatalogue.h"
#include "shell/PngFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <SFML/Graphics/Image.hpp>
#include <algorithm>

namespace {

namespace fs = std::filesystem;

std::string artFile(const char* file) { return (fs::path(QUENMOOR_BUILD_DIR) / catalogue::artFolder / file).string(); }

// The game's textures must be the pixels SFML's own loader made of the same files.
TEST(PngFile, DecodesEveryImageOfTheCatalogueAsSfmlDoes) {
    for (const char* file : catalogue::textureFiles) {
        PngFile png;
        std::string problem;
        ASSERT_TRUE(png.read(artFile(file), 16384, problem)) << file << ": " << problem;
        sf::Image sfml;
        ASSERT_TRUE(sfml.loadFromFile(artFile(file))) << file;
        ASSERT_EQ(png.width, sfml.getSize().x) << file;
        ASSERT_EQ(png.height, sfml.getSize().y) << file;
        // Four bytes a pixel. The length is asserted first because std::equal reads as many bytes
        // from SFML's pointer as png.pixels holds.
        ASSERT_EQ(png.pixels.size(), std::size_t(png.width) * png.height * 4) << file;
        EXPECT_TRUE(std::equal(png.pixels.begin(), png.pixels.end(), sfml.getPixelsPtr())) << file;
    }
}

TEST(PngFile, RefusesWhatIsNoImageAndSaysWhy) {
    const std::string good = test::readFile(artFile("Saw.png"));
    struct Case {
        const char* name;
        std::string bytes;
        unsigned largest;
        const char* said;  // how the problem begins
        bool tooLarge;
    };
    // The last case uses intact bytes: at 1024x36 only the width passes the limit of 1000, and
    // tooLarge separates that from the unreadable inputs.
    const Case cases[] = {
        {"empty", "", 16384, "not a PNG image the game can read", false},
        {"garbage", std::string(4096, 'x'), 16384, "not a PNG image the game can read", false},
        {"cut in its pixels", good.substr(0, good.size() / 2), 16384, "a damaged PNG image", false},
        {"wider than allowed", good, 1000, "too large for a texture: 1024x36 (at most 1000 a side here)", true},
    };
    for (const Case& c : cases) {
        PngFile png;
        std::string problem;
        EXPECT_FALSE(png.decode(c.bytes, c.largest, problem)) << c.name;
        // Searching backwards from position 0 can match only there, so this is a prefix test.
        EXPECT_EQ(problem.rfind(c.said, 0), 0u) << c.name << ": " << problem;
        EXPECT_EQ(png.tooLarge, c.tooLarge) << c.name;
        EXPECT_TRUE(png.pixels.empty()) << c.name;
    }
}

}  // namespace
