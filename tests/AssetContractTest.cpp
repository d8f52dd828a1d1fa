// The generated Assets/ against what the game cuts from them: every rectangle inside its image,
// figures standing where the game puts them, traps showing their deadly phases, sounds in the
// format and level the game expects, the desktop icons, and the generator giving the same bytes
// on every run.
#include "level/TileLegend.h"
#include "shell/AssetCatalogue.h"
#include "shell/FrameCuts.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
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

TEST(AssetContract, EveryRectangleTheGameCutsLiesInsideItsImageAndShowsSomething) {
    const sf::Image tileSet = loadArt(Tex::TileSet);
    for (const CellKind& kind : cellKinds) {
        if (kind.painted != Painted::Tile && kind.painted != Painted::FromTileSet) continue;
        const sf::IntRect rect(kind.rect.left, kind.rect.top, kind.rect.width, kind.rect.height);
        EXPECT_TRUE(inside(tileSet, rect)) << kind.cell;
        EXPECT_TRUE(anyOpaque(tileSet, rect)) << kind.cell;
    }
    auto expectCutsShow = [](const auto& table) {
        for (const FrameCut* cut : table) {
            const sf::Image image = loadArt(cut->texture);
            for (int f = 0; f < cut->frames; ++f) {
                EXPECT_TRUE(inside(image, frame(*cut, f))) << catalogue::textureFiles[cut->texture] << " frame " << f;
                EXPECT_TRUE(anyOpaque(image, frame(*cut, f)))
                    << catalogue::textureFiles[cut->texture] << " frame " << f;
            }
        }
    };
    expectCutsShow(postureCuts), expectCutsShow(mapCuts), expectCutsShow(singleCuts);
}

TEST(AssetContract, SolidTilesFillTheirWholeCell) {
    const sf::Image tileSet = loadArt(Tex::TileSet);
    for (const CellKind& tile : cellKinds) {
        if (!tile.solid()) continue;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(tileSet.getPixel(tile.rect.left + x, tile.rect.top + y).a, 255)
                    << tile.cell << " at " << x << "," << y;
    }
    const CutRect& backdrop = cuts::backdrop.first;
    for (int y = 0; y < backdrop.height; y += 3)
        for (int x = 0; x < backdrop.width; x += 3)
            ASSERT_EQ(tileSet.getPixel(backdrop.left + x, backdrop.top + y).a, 255) << "backdrop";
}

// Everything of a strip outside its frames is transparent, and nothing touches a frame's side
// or top edge: the figure is never clipped and the mirrored frame shows the same figure.
void expectFramesStandAlone(const sf::Image& image, const FrameCut& strip, const char* name) {
    const sf::Vector2u size = image.getSize();
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x) {
            bool inFrame = false;
            for (int f = 0; f < strip.frames; ++f) inFrame = inFrame || frame(strip, f).contains(int(x), int(y));
            if (!inFrame) {
                ASSERT_FALSE(opaque(image, int(x), int(y))) << name << " at " << x << "," << y;
            }
        }
    for (int f = 0; f < strip.frames; ++f) {
        const sf::IntRect r = frame(strip, f);
        EXPECT_FALSE(anyOpaque(image, {r.left, r.top, r.width, 1})) << name << " frame " << f << " top";
        EXPECT_FALSE(anyOpaque(image, {r.left, r.top, 1, r.height})) << name << " frame " << f << " left";
        EXPECT_FALSE(anyOpaque(image, {r.left + r.width - 1, r.top, 1, r.height}))
            << name << " frame " << f << " right";
    }
}

TEST(AssetContract, PlayerPosturesStandOnTheirFramesBottomRow) {
    for (const FrameCut* posture : postureCuts) {
        FrameCut strip = *posture;
        const sf::Image image = loadArt(strip.texture);
        const char* name = catalogue::textureFiles[strip.texture];
        strip.first.width = strip.mirroredWidth;  // the figure keeps to the pixels a left-facing frame mirrors
        expectFramesStandAlone(image, strip, name);
        for (int f = 0; f < strip.frames; ++f) {
            const sf::IntRect r = frame(strip, f);
            EXPECT_EQ(lowestOpaqueRow(image, r), r.top + r.height - 1) << name << " frame " << f;
        }
    }
}

TEST(AssetContract, EnemyFeetStandEightPixelsAboveItsFramesBottom) {
    const FrameCut& strip = cuts::enemy;
    const sf::Image image = loadArt(strip.texture);
    expectFramesStandAlone(image, strip, "s.png");
    for (int f = 0; f < strip.frames; ++f) {
        const sf::IntRect r = frame(strip, f);
        EXPECT_EQ(lowestOpaqueRow(image, r), r.top + r.height - 8 - 1) << f;
    }
}

TEST(AssetContract, AdjacentAnimationFramesDiffer) {
    auto expectMotion = [](const auto& table) {
        for (const FrameCut* strip : table) {
            const sf::Image image = loadArt(strip->texture);
            for (int f = 0; f + 1 < strip->frames; ++f) {
                if (strip->texture == Tex::Jump && f >= 3) continue;  // 3 and on repeat the held pose
                EXPECT_FALSE(samePixels(image, frame(*strip, f), frame(*strip, f + 1)))
                    << catalogue::textureFiles[strip->texture] << " frames " << f << " and " << f + 1;
            }
        }
    };
    expectMotion(postureCuts), expectMotion(mapCuts);
    const sf::Image jump = loadArt(Tex::Jump);
    for (int f = 4; f < cuts::jump.frames; ++f)
        EXPECT_TRUE(samePixels(jump, frame(cuts::jump, 3), frame(cuts::jump, f))) << f;
}

TEST(AssetContract, TrapsShowTheirDeadlyPhases) {
    const sf::Image fire = loadArt(Tex::FireTrap);
    for (int f = 0; f < 9; ++f) {
        const int flameTop = highestOpaqueRow(fire, frame(cuts::fireTrap, f));
        if (f == 4 || f == 5)
            EXPECT_LT(flameTop, 20 + 12) << "a deadly flame reaches high, frame " << f;
        else
            EXPECT_GT(flameTop, 20 + 18) << "a harmless flame stays low, frame " << f;
    }
    const sf::Image lightning = loadArt(Tex::LightningTrap);
    for (int f = 0; f < 12; ++f) {
        const sf::IntRect r = frame(cuts::lightningTrap, f);
        bool reachesFloor = true;  // an unbroken bolt: every row from the coil to the floor is lit
        for (int y = 16; y < 98; ++y) reachesFloor = reachesFloor && anyOpaque(lightning, {r.left, y, r.width, 1});
        EXPECT_EQ(reachesFloor, f >= 3 && f <= 9) << "lightning frame " << f;
    }
    // A saw kills in its own cell and the one below, a lightning trap in the five below its own:
    // both pictures keep to that column, the left 16 pixels of the frame (and its outline).
    for (const FrameCut* strip : {&cuts::saw, &cuts::lightningTrap}) {
        const sf::Image image = loadArt(strip->texture);
        for (int f = 0; f < strip->frames; ++f) {
            const sf::IntRect r = frame(*strip, f);
            EXPECT_FALSE(anyOpaque(image, {r.left + 17, r.top, r.width - 17, r.height}))
                << catalogue::textureFiles[strip->texture] << " frame " << f << " reaches past its deadly column";
        }
    }
    const sf::Image crusher = loadArt(Tex::CeilingTrap);
    const int lowestByFrame[14] = {16, 64, 64, 64, 64, 48, 48, 32, 32, 16, 16, 16, 16, 18};
    for (int f = 0; f < 14; ++f)
        EXPECT_NEAR(lowestOpaqueRow(crusher, frame(cuts::ceilingTrap, f)), lowestByFrame[f] - 1, 1)
            << "crusher frame " << f;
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
    for (int f = 0; f < 13; ++f) EXPECT_NEAR(lowestOpaqueRow(obelisk, frame(cuts::obelisk, f)), 400 - 27, 2) << f;
    const sf::Image frame = loadArt(Tex::HeartFrame), heart = loadArt(Tex::Heart);
    EXPECT_EQ(frame.getSize(), heart.getSize()) << "the frame is drawn exactly over the heart";
}

// The panel image is also stretched whole over the window as the death tint, whose colour keeps
// only red: full red and alpha on every texel make that tint even, with no frame round the window.
TEST(AssetContract, PanelTintsTheWindowEvenly) {
    const sf::Image panel = loadArt(Tex::Panel);
    for (unsigned y = 0; y < panel.getSize().y; ++y)
        for (unsigned x = 0; x < panel.getSize().x; ++x) {
            const sf::Color texel = panel.getPixel(x, y);
            ASSERT_TRUE(texel.r == 255 && texel.a == 255) << "at " << x << "," << y;
        }
}

// A sound as the generator writes it: 16-bit mono samples.
struct Sound {
    unsigned sampleRate = 0;
    std::vector<int> samples;

    double seconds() const { return sampleRate ? double(samples.size()) / sampleRate : 0.0; }
    int first() const { return samples.front(); }
    int last() const { return samples.back(); }
    int peak(std::size_t from = 0, std::size_t count = SIZE_MAX) const {
        int loudest = 0;
        for (std::size_t i = from; i < std::min(samples.size(), from + std::min(count, samples.size())); ++i)
            loudest = std::max(loudest, std::abs(samples[i]));
        return loudest;
    }
    double rms(std::size_t from, std::size_t count) const {
        double sum = 0.0;
        for (std::size_t i = from; i < from + count; ++i) sum += double(samples[i]) * samples[i];
        return std::sqrt(sum / double(count));
    }
    double mean() const {
        double sum = 0.0;
        for (int s : samples) sum += s;
        return sum / double(samples.size());
    }
};

Sound readSound(int sound) {
    sf::InputSoundFile file;
    Sound out;
    if (!file.openFromFile(std::string(catalogue::soundFolder) + catalogue::soundFiles[sound]) ||
        file.getChannelCount() != 1)
        return out;
    std::vector<sf::Int16> samples(file.getSampleCount());
    samples.resize(file.read(samples.data(), samples.size()));
    out.sampleRate = file.getSampleRate();
    out.samples.assign(samples.begin(), samples.end());
    return out;
}

// The two music tracks restart when they end and the shield hum repeats while the shield lasts.
bool loops(int sound) { return sound == Snd::MenuMusic || sound == Snd::Theme || sound == Snd::ShieldHum; }

constexpr int fullScale = 32768;

TEST(AssetContract, SoundsAre44kHzMonoCleanAndBelowMinusOneDecibel) {
    const int minusOneDb = int(fullScale * std::pow(10.0, -1.0 / 20.0));
    for (int sound = 0; sound < Snd::Count; ++sound) {
        const Sound facts = readSound(sound);
        const char* name = catalogue::soundFiles[sound];
        ASSERT_FALSE(facts.samples.empty()) << name;
        EXPECT_EQ(facts.sampleRate, 44100u) << name;
        EXPECT_GT(facts.peak(), 0) << name;
        EXPECT_LE(facts.peak(), minusOneDb) << name;
        EXPECT_LT(std::abs(facts.mean()), 8.0) << name << " has a DC offset";
    }
}

// An effect starts and ends at silence through a short fade: its first and last half
// millisecond stay far below its peak, so it neither clicks on nor off.
TEST(AssetContract, EffectsFadeInAndOutWithoutAClick) {
    for (int sound = 0; sound < Snd::Count; ++sound) {
        if (loops(sound)) continue;
        const Sound facts = readSound(sound);
        const char* name = catalogue::soundFiles[sound];
        ASSERT_GT(facts.samples.size(), 100u) << name;
        const std::size_t edge = facts.sampleRate / 2000, n = facts.samples.size();
        EXPECT_LE(std::abs(facts.first()), 16) << name << " starts with a click";
        EXPECT_LE(std::abs(facts.last()), 16) << name << " ends with a click";
        EXPECT_LE(facts.peak(0, edge), facts.peak() / 10) << name << " starts without a fade";
        EXPECT_LE(facts.peak(n - edge, edge), facts.peak() / 10) << name << " stops without a fade";
    }
}

// A loop's last sample runs on into its first: no jump, the same slope, and neither end dies away
// to silence, so a restart flows on. Each still starts from silence, so it does not click on.
TEST(AssetContract, LoopsJoinTheirEndToTheirStart) {
    for (int sound : {Snd::MenuMusic, Snd::Theme, Snd::ShieldHum}) {
        const Sound facts = readSound(sound);
        const char* name = catalogue::soundFiles[sound];
        const std::vector<int>& s = facts.samples;
        ASSERT_GT(s.size(), 44100u) << name;
        const std::size_t n = s.size(), quarter = facts.sampleRate / 4;
        EXPECT_LE(std::abs(facts.first()), 16) << name;
        EXPECT_LE(std::abs(facts.last() - facts.first()), fullScale / 100) << name << " jumps where it joins";
        EXPECT_LE(std::abs((s[n - 1] - s[n - 2]) - (s[1] - s[0])), fullScale / 100) << name << " bends where it joins";
        const double whole = facts.rms(0, n);
        EXPECT_GT(facts.rms(0, quarter), whole / 4) << name << " starts from silence";
        EXPECT_GT(facts.rms(n - quarter, quarter), whole / 4) << name << " dies away before its end";
    }
}

TEST(AssetContract, MusicRunsOneToTwoMinutesUnderTheEffects) {
    const int hit = readSound(Snd::Hit).peak();
    for (int music : {Snd::MenuMusic, Snd::Theme}) {
        const Sound facts = readSound(music);
        const char* name = catalogue::soundFiles[music];
        EXPECT_GE(facts.seconds(), 60.0) << name;
        EXPECT_LE(facts.seconds(), 120.0) << name;
        EXPECT_LE(facts.peak(), hit / 2) << name << " is not 6 dB under the loudest effect";
    }
    EXPECT_GE(readSound(Snd::ShieldHum).seconds(), 3.0) << "the hum covers the three seconds a shield lasts";
    EXPECT_LE(readSound(Snd::KeyPress).seconds(), 0.06);
}

const int iconSizes[] = {32, 64, 128};

fs::path iconFile(const fs::path& folder, int size) { return folder / ("quenmoor-" + std::to_string(size) + ".png"); }

// Beside Assets/ the generator leaves the desktop icons the install copies: square pictures with
// rounded corners and hard pixel edges (every pixel fully opaque or fully clear) at each size.
TEST(AssetContract, TheDesktopIconsAreCrispAtEachSize) {
    const fs::path icons = fs::path(QUENMOOR_BUILD_DIR) / "icons";
    for (int size : iconSizes) {
        sf::Image icon;
        ASSERT_TRUE(icon.loadFromFile(iconFile(icons, size).string())) << size;
        ASSERT_EQ(icon.getSize(), sf::Vector2u(size, size));
        EXPECT_EQ(icon.getPixel(0, 0).a, 0) << size << ": a rounded corner";
        EXPECT_EQ(icon.getPixel(size / 2, size / 2).a, 255) << size;
        std::set<sf::Uint32> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const sf::Color c = icon.getPixel(x, y);
                ASSERT_TRUE(c.a == 0 || c.a == 255) << size << " at " << x << "," << y;
                colours.insert(c.toInteger());
            }
        EXPECT_GE(colours.size(), 8u) << size << ": a picture, not a flat square";
    }
}

TEST(AssetContract, TheGeneratorWritesTheSameBytesOnEveryRun) {
    const test::TempDir dir(false, false);
    const fs::path fresh = dir.file("Again");
    const std::string command = std::string("\"") + QUENMOOR_BUILD_DIR + "/assetgen\" \"" + fresh.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const fs::path built = fs::path(QUENMOOR_BUILD_DIR);
    for (const char* file : catalogue::textureFiles)
        EXPECT_EQ(test::readFile(fresh / "Art" / file), test::readFile(built / "Assets" / "Art" / file)) << file;
    for (const char* file : catalogue::soundFiles)
        EXPECT_EQ(test::readFile(fresh / "sfx" / file), test::readFile(built / "Assets" / "sfx" / file)) << file;
    for (int size : iconSizes)
        EXPECT_EQ(test::readFile(iconFile(dir.file("icons"), size)), test::readFile(iconFile(built / "icons", size)))
            << size;
}

}  // namespace
