// The generated Assets/ against what the game cuts from them: every rectangle inside its image,
// figures standing where the game puts them, traps showing their deadly phases, sounds in the
// format and level the game expects, and the generator giving the same bytes on every run.
#include "level/TileLegend.h"
#include "shell/AssetCatalogue.h"
#include "support/TestSupport.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

sf::Image loadArt(int texture) {
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile(std::string(catalogue::artFolder) + catalogue::textureFiles[texture])) << texture;
    return image;
}

bool opaque(const sf::Image& image, int x, int y) { return image.getPixel(x, y).a > 0; }

bool anyOpaque(const sf::Image& image, sf::IntRect area) {
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            if (opaque(image, x, y)) return true;
    return false;
}

// The lowest and highest rows of `area` holding an opaque pixel (-1 when there is none).
int lowestOpaqueRow(const sf::Image& image, sf::IntRect area) {
    for (int y = area.top + area.height - 1; y >= area.top; --y)
        if (anyOpaque(image, {area.left, y, area.width, 1})) return y;
    return -1;
}

int highestOpaqueRow(const sf::Image& image, sf::IntRect area) {
    for (int y = area.top; y < area.top + area.height; ++y)
        if (anyOpaque(image, {area.left, y, area.width, 1})) return y;
    return -1;
}

bool inside(const sf::Image& image, sf::IntRect rect) {
    return rect.left >= 0 && rect.top >= 0 && rect.left + rect.width <= static_cast<int>(image.getSize().x) &&
           rect.top + rect.height <= static_cast<int>(image.getSize().y);
}

bool samePixels(const sf::Image& image, sf::IntRect a, sf::IntRect b) {
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (image.getPixel(a.left + x, a.top + y) != image.getPixel(b.left + x, b.top + y)) return false;
    return true;
}

// An animation strip: `frames` rectangles `spacing` apart starting at `first`.
struct Strip {
    int texture;
    int frames, spacing;
    sf::IntRect first;

    sf::IntRect frame(int f) const { return {first.left + f * spacing, first.top, first.width, first.height}; }
};

const std::vector<Strip> postures = {
    {Tex::Idle, 10, 120, {41, 40, 30, 41}},     {Tex::Run, 10, 120, {41, 40, 30, 41}},
    {Tex::Jump, 10, 120, {41, 40, 30, 41}},     {Tex::Fall, 3, 120, {41, 40, 30, 41}},
    {Tex::Crouch, 1, 120, {42, 52, 30, 30}},    {Tex::CrouchWalk, 8, 120, {41, 52, 30, 30}},
};

const std::vector<Strip> mapAnimations = {
    {Tex::Obelisk, 13, 200, {60, 50, 100, 350}}, {Tex::LightningTrap, 12, 96, {32, 0, 38, 98}},
    {Tex::FireTrap, 9, 32, {10, 20, 14, 44}},    {Tex::Diamond, 5, 8, {0, 0, 8, 9}},
    {Tex::Key, 12, 32, {10, 0, 12, 32}},         {Tex::Saw, 16, 64, {16, 0, 32, 36}},
    {Tex::CeilingTrap, 14, 64, {10, 0, 50, 64}}, {Tex::Enemy, 4, 48, {11, 18, 32, 32}},
};

struct Cut {
    int texture;
    sf::IntRect rect;
};

const Cut singleCuts[] = {
    {Tex::Life, {232, 230, 13, 18}},    {Tex::Gui, {89, 64, 6, 8}},        {Tex::Gui, {73, 64, 7, 8}},
    {Tex::Star, {6, 6, 20, 22}},         {Tex::LevelButton, {4, 4, 59, 59}}, {Tex::Panel, {0, 0, 200, 60}},
    {Tex::MenuArt, {1160, 81, 134, 109}}, {Tex::CrouchWalk, {41, 52, 40, 30}}, {Tex::CrouchWalk, {881, 52, 40, 30}},
};

TEST(AssetContract, EveryRectangleTheGameCutsLiesInsideItsImageAndShowsSomething) {
    const sf::Image tileSet = loadArt(Tex::TileSet);
    for (const TileRect& tile : tileRects) {
        const sf::IntRect rect(tile.left, tile.top, tile.width, tile.height);
        EXPECT_TRUE(inside(tileSet, rect)) << tile.cell;
        EXPECT_TRUE(anyOpaque(tileSet, rect)) << tile.cell;
    }
    const sf::IntRect deadly(deadlyGroundRect.left, deadlyGroundRect.top, deadlyGroundRect.width, deadlyGroundRect.height);
    EXPECT_TRUE(inside(tileSet, deadly));
    for (const Cut& cut : singleCuts) {
        const sf::Image image = loadArt(cut.texture);
        EXPECT_TRUE(inside(image, cut.rect)) << catalogue::textureFiles[cut.texture];
        EXPECT_TRUE(anyOpaque(image, cut.rect)) << catalogue::textureFiles[cut.texture];
    }
    for (const auto* strips : {&postures, &mapAnimations})
        for (const Strip& strip : *strips) {
            const sf::Image image = loadArt(strip.texture);
            for (int f = 0; f < strip.frames; ++f) {
                EXPECT_TRUE(inside(image, strip.frame(f))) << catalogue::textureFiles[strip.texture] << " frame " << f;
                EXPECT_TRUE(anyOpaque(image, strip.frame(f))) << catalogue::textureFiles[strip.texture] << " frame " << f;
            }
        }
}

TEST(AssetContract, SolidTilesFillTheirWholeCell) {
    const sf::Image tileSet = loadArt(Tex::TileSet);
    for (const TileRect& tile : tileRects) {
        if (tile.cell < 'a' || tile.cell > 'm') continue;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(tileSet.getPixel(tile.left + x, tile.top + y).a, 255) << tile.cell << " at " << x << "," << y;
    }
    for (int y = 0; y < 109; y += 3)
        for (int x = 0; x < 134; x += 3) ASSERT_EQ(tileSet.getPixel(1160 + x, 81 + y).a, 255) << "backdrop";
}

// Everything of a strip outside its frames is transparent, and nothing touches a frame's side
// or top edge: the figure is never clipped and the mirrored frame shows the same figure.
void expectFramesStandAlone(const sf::Image& image, const Strip& strip, const char* name) {
    const sf::Vector2u size = image.getSize();
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x) {
            bool inFrame = false;
            for (int f = 0; f < strip.frames; ++f) inFrame = inFrame || strip.frame(f).contains(int(x), int(y));
            if (!inFrame) {
                ASSERT_FALSE(opaque(image, int(x), int(y))) << name << " at " << x << "," << y;
            }
        }
    for (int f = 0; f < strip.frames; ++f) {
        const sf::IntRect r = strip.frame(f);
        EXPECT_FALSE(anyOpaque(image, {r.left, r.top, r.width, 1})) << name << " frame " << f << " top";
        EXPECT_FALSE(anyOpaque(image, {r.left, r.top, 1, r.height})) << name << " frame " << f << " left";
        EXPECT_FALSE(anyOpaque(image, {r.left + r.width - 1, r.top, 1, r.height})) << name << " frame " << f << " right";
    }
}

TEST(AssetContract, PlayerPosturesStandOnTheirFramesBottomRow) {
    for (const Strip& strip : postures) {
        const sf::Image image = loadArt(strip.texture);
        const char* name = catalogue::textureFiles[strip.texture];
        expectFramesStandAlone(image, strip, name);
        for (int f = 0; f < strip.frames; ++f) {
            const sf::IntRect r = strip.frame(f);
            EXPECT_EQ(lowestOpaqueRow(image, r), r.top + r.height - 1) << name << " frame " << f;
        }
    }
}

TEST(AssetContract, EnemyFeetStandEightPixelsAboveItsFramesBottom) {
    const Strip& strip = mapAnimations[7];
    const sf::Image image = loadArt(strip.texture);
    expectFramesStandAlone(image, {strip.texture, strip.frames, strip.spacing, {11, 18, 32, 32}}, "s.png");
    for (int f = 0; f < strip.frames; ++f) EXPECT_EQ(lowestOpaqueRow(image, strip.frame(f)), 18 + 32 - 8 - 1) << f;
}

TEST(AssetContract, AdjacentAnimationFramesDiffer) {
    for (const auto* strips : {&postures, &mapAnimations})
        for (const Strip& strip : *strips) {
            const sf::Image image = loadArt(strip.texture);
            for (int f = 0; f + 1 < strip.frames; ++f) {
                if (strip.texture == Tex::Jump && f >= 3) continue;  // 3 and on repeat the held pose
                EXPECT_FALSE(samePixels(image, strip.frame(f), strip.frame(f + 1)))
                    << catalogue::textureFiles[strip.texture] << " frames " << f << " and " << f + 1;
            }
        }
    const sf::Image jump = loadArt(Tex::Jump);
    for (int f = 4; f < 10; ++f) EXPECT_TRUE(samePixels(jump, postures[2].frame(3), postures[2].frame(f))) << f;
}

TEST(AssetContract, TrapsShowTheirDeadlyPhases) {
    const sf::Image fire = loadArt(Tex::FireTrap);
    for (int f = 0; f < 9; ++f) {
        const int flameTop = highestOpaqueRow(fire, mapAnimations[2].frame(f));
        if (f == 4 || f == 5) EXPECT_LT(flameTop, 20 + 12) << "a deadly flame reaches high, frame " << f;
        else EXPECT_GT(flameTop, 20 + 18) << "a harmless flame stays low, frame " << f;
    }
    const sf::Image lightning = loadArt(Tex::LightningTrap);
    for (int f = 0; f < 12; ++f) {
        const sf::IntRect r = mapAnimations[1].frame(f);
        bool reachesFloor = true;  // an unbroken bolt: every row from the coil to the floor is lit
        for (int y = 16; y < 98; ++y) reachesFloor = reachesFloor && anyOpaque(lightning, {r.left, y, r.width, 1});
        EXPECT_EQ(reachesFloor, f >= 3 && f <= 9) << "lightning frame " << f;
    }
    const sf::Image crusher = loadArt(Tex::CeilingTrap);
    const int lowestByFrame[14] = {16, 64, 64, 64, 64, 48, 48, 32, 32, 16, 16, 16, 16, 18};
    for (int f = 0; f < 14; ++f)
        EXPECT_NEAR(lowestOpaqueRow(crusher, mapAnimations[6].frame(f)), lowestByFrame[f] - 1, 1) << "crusher frame " << f;
}

TEST(AssetContract, WholeImagesHaveTheSizesTheirPlacementsNeed) {
    const sf::Vector2u lock = loadArt(Tex::Lock).getSize(), pickup = loadArt(Tex::ShieldPickup).getSize();
    EXPECT_EQ(lock, sf::Vector2u(15, 15));
    EXPECT_EQ(pickup, sf::Vector2u(16, 16));
    const sf::Vector2u shield = loadArt(Tex::Shield).getSize();
    EXPECT_GE(shield.x, 300u);
    EXPECT_GE(shield.y, 420u);
    const sf::Image door = loadArt(Tex::Door);
    EXPECT_NEAR(door.getSize().y * 0.3, 128.0, 1.5) << "the door's bottom meets the floor";
    EXPECT_TRUE(anyOpaque(door, {0, int(door.getSize().y) - 1, int(door.getSize().x), 1}));
    const sf::Image obelisk = loadArt(Tex::Obelisk);
    for (int f = 0; f < 13; ++f) EXPECT_NEAR(lowestOpaqueRow(obelisk, mapAnimations[0].frame(f)), 400 - 27, 2) << f;
    const sf::Image frame = loadArt(Tex::HeartFrame), heart = loadArt(Tex::Heart);
    EXPECT_EQ(frame.getSize(), heart.getSize()) << "the frame is drawn exactly over the heart";
}

struct SoundFacts {
    unsigned sampleRate = 0;
    double seconds = 0.0, mean = 0.0;
    int peak = 0, first = 0, last = 0;
};

SoundFacts readSound(int sound) {
    sf::InputSoundFile file;
    SoundFacts facts;
    if (!file.openFromFile(std::string(catalogue::soundFolder) + catalogue::soundFiles[sound])) return facts;
    std::vector<sf::Int16> samples(file.getSampleCount());
    samples.resize(file.read(samples.data(), samples.size()));
    facts.sampleRate = file.getSampleRate();
    facts.seconds = double(samples.size()) / file.getChannelCount() / file.getSampleRate();
    double sum = 0.0;
    for (sf::Int16 s : samples) facts.peak = std::max(facts.peak, std::abs(int(s))), sum += s;
    facts.mean = samples.empty() ? 0.0 : sum / double(samples.size());
    facts.first = samples.empty() ? 0 : samples.front();
    facts.last = samples.empty() ? 0 : samples.back();
    return facts;
}

TEST(AssetContract, SoundsAre44kHzCleanAndBelowMinusOneDecibel) {
    const int minusOneDb = int(32768.0 * std::pow(10.0, -1.0 / 20.0));
    for (int sound = 0; sound < Snd::Count; ++sound) {
        const SoundFacts facts = readSound(sound);
        const char* name = catalogue::soundFiles[sound];
        EXPECT_EQ(facts.sampleRate, 44100u) << name;
        EXPECT_GT(facts.peak, 0) << name;
        EXPECT_LE(facts.peak, minusOneDb) << name;
        EXPECT_LE(std::abs(facts.first), 16) << name << " starts with a click";
        EXPECT_LE(std::abs(facts.last), 16) << name << " ends with a click";
        EXPECT_LT(std::abs(facts.mean), 8.0) << name << " has a DC offset";
    }
    for (int music : {Snd::MenuMusic, Snd::Theme}) {
        EXPECT_GE(readSound(music).seconds, 20.0) << catalogue::soundFiles[music];
        EXPECT_LT(readSound(music).peak, readSound(Snd::Hit).peak) << "music sits under the effects";
    }
    EXPECT_LE(readSound(Snd::KeyPress).seconds, 0.06);
    EXPECT_NEAR(readSound(Snd::ShieldHum).seconds, 1.0, 0.2);
}

TEST(AssetContract, TheGeneratorWritesTheSameBytesOnEveryRun) {
    const test::TempDir dir(false, false);
    const fs::path fresh = dir.file("Again");
    const std::string command = std::string("\"") + QUENMOOR_BUILD_DIR + "/assetgen\" \"" + fresh.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const fs::path built = fs::path(QUENMOOR_BUILD_DIR) / "Assets";
    for (const char* file : catalogue::textureFiles)
        EXPECT_EQ(test::readFile(fresh / "Art" / file), test::readFile(built / "Art" / file)) << file;
    for (const char* file : catalogue::soundFiles)
        EXPECT_EQ(test::readFile(fresh / "sfx" / file), test::readFile(built / "sfx" / file)) << file;
}

}  // namespace
