// The fast map drawing (only the cells in view, sprites batched by texture, what later solid tiles
// paint over left out) must give exactly the pixels and the working map of the plain path that
// tests and draws every cell alone, over the background drawn whole.
#include "../bench/BenchScenes.h"
#include "LevelFixtures.h"
#include "level/BuiltinLevels.h"
#include "level/Level.h"
#include "level/TileLegend.h"
#include "level/drawing/InkBounds.h"
#include "level/drawing/LinearShading.h"
#include "level/drawing/TileCoverage.h"
#include "proving/LevelCheck.h"
#include "proving/LevelDriver.h"
#include "proving/RouteSearch.h"
#include "shell/FrameCuts.h"
#include "shell/Globals.h"
#include "shell/PngFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

using Path = MapDrawing::Painter;
constexpr Path plainPath = Path::Plain, fastPath = Path::Layered;

void usePath(Level& level, Path path) { level.mapDrawing.painter = path; }

// The background, the map, the player and the enemies, as a running frame draws them.
sf::Image drawWith(Level& level, Path path) {
    usePath(level, path);
    window.clear(sf::Color::Black);
    bench::drawWorld(level);
    return test::grabWindow();
}

using test::samePixels;

// A camera whose fraction is (nearly) .5 puts pixel centres exactly on texel edges (a texel is 3
// pixels wide), where which texel a pixel shows is decided by the rasterizer's rounding.
bool onAHalf(float camera) {
    const float fraction = camera - std::floor(camera);
    return std::abs(fraction - 0.5f) < 1.0f / 64;
}

// Texel edges lie on the cells' grid, or off it by the offset a picture is drawn at (a fire stands
// 85 pixels above its cell's top).
bool onATexelEdge(double world, int offset = 0) {
    const double from = world - offset;
    return std::abs(from - pixelScale * std::round(from / pixelScale)) < 1.0 / 64;
}

// A pixel on a texel edge of a picture drawn off the grid from a cell beside or below it.
bool onAnOffsetEdge(const Level& level, double worldX, double worldY) {
    const int row = static_cast<int>(std::floor(worldY / tileSize));
    const int column = static_cast<int>(std::floor(worldX / tileSize));
    for (int r = row; r <= row + 3; ++r)
        for (int c = column - 1; c <= column + 1; ++c) {
            if (r < 0 || r >= level.mapRows || c < 0 || c >= level.mapWidth) continue;
            const CellKind& kind = cellKind(cellAt(level.map, level.mapWidth, r, c));
            const int offset = kind.shift - kind.lift;
            if (offset != 0 && onATexelEdge(worldY, offset)) return true;
        }
    return false;
}

// How the fast picture differs from the plain one on a camera on a half pixel. There a merged quad,
// a part of a tile and a lone sprite may round a pixel centre on a texel edge either way, so texel
// edges shift by one pixel; and on those edges the plain drawing may show the texel just beyond
// its picture (another tile's, in the tile set), where the fast one keeps to its own.
struct HalfPixelDifference {
    int differing = 0;
    int clear = 0;        // the clear colour (black) where the plain picture shows no black nearby
    int unexplained = 0;  // neither a colour the plain picture has within one pixel, nor on a texel edge
};

HalfPixelDifference halfPixelDifference(const sf::Image& plain, const sf::Image& fast, const Level& level) {
    const sf::Vector2f camera(level.cameraX, level.cameraY);
    HalfPixelDifference d;
    const sf::Vector2u size = plain.getSize();
    const auto nearby = [&](unsigned x, unsigned y, sf::Color colour) {
        for (unsigned v = y > 0 ? y - 1 : 0; v <= std::min(y + 1, size.y - 1); ++v)
            for (unsigned u = x > 0 ? x - 1 : 0; u <= std::min(x + 1, size.x - 1); ++u)
                if (plain.getPixel(u, v) == colour) return true;
        return false;
    };
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x) {
            const sf::Color shown = fast.getPixel(x, y);
            if (shown == plain.getPixel(x, y)) continue;
            ++d.differing;
            const bool shifted = nearby(x, y, shown);
            // black art (an outline) shifted by a pixel is not a seam
            if (shown == sf::Color::Black && !shifted) ++d.clear;
            const double worldX = x + 0.5 + static_cast<double>(camera.x);
            const double worldY = y + 0.5 + static_cast<double>(camera.y);
            const bool edge = onATexelEdge(worldX) || onATexelEdge(worldY) || onAnOffsetEdge(level, worldX, worldY);
            if (!edge && !shifted) ++d.unexplained;
        }
    return d;
}

// The same pixels, or on a camera on a half pixel the bounded difference above.
::testing::AssertionResult samePicture(const sf::Image& plain, const sf::Image& fast, const Level& level) {
    const sf::Vector2f camera(level.cameraX, level.cameraY);
    if (!onAHalf(camera.x) && !onAHalf(camera.y))
        return samePixels(plain, fast) << " at camera " << camera.x << ", " << camera.y;
    const HalfPixelDifference d = halfPixelDifference(plain, fast, level);
    if (d.clear == 0 && d.unexplained == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "half-pixel camera " << camera.x << ", " << camera.y << ": " << d.differing
                                         << " pixels differ, " << d.clear << " of them black, " << d.unexplained
                                         << " beyond a shifted texel edge";
}

// Two copies of each built-in level, drawn over many frames and camera positions, one plain, one fast.
class MapDrawingOverTheMap : public ::testing::TestWithParam<int> {};

TEST_P(MapDrawingOverTheMap, FastPathMatchesThePlainOne) {
    const int index = GetParam();
    test::TempDir dir;
    const BuiltinLevel& builtin = builtinLevel(index);
    Level plain(builtin.map, builtin.start, 0), fast(builtin.map, builtin.start, 0);
    int frames = 0;
    for (int row = 0; row < plain.mapRows; row += 9)
        for (int column = 0; column < plain.mapWidth; column += 23, ++frames) {
            for (Level* level : {&plain, &fast}) {
                level->cameraX = static_cast<float>(column * 48) - 960.37f;
                level->cameraY = static_cast<float>(row * 48) - 540.81f;
                // the clocks run through every trap's cycle as the camera moves
                level->lightningClock = level->ceilingTrapClock = level->sawClock = static_cast<float>(frames % 14);
                level->fireClock = static_cast<float>(frames % 9);
                level->visitTraps();
            }
            const bool picture = frames % 7 == 0;  // reading the window back is the slow part
            if (picture) {
                ASSERT_TRUE(samePixels(drawWith(plain, plainPath), drawWith(fast, fastPath)))
                    << "camera at row " << row << ", column " << column;
            }
            ASSERT_EQ(plain.map, fast.map) << "camera at row " << row << ", column " << column;
        }
}

INSTANTIATE_TEST_SUITE_P(Levels, MapDrawingOverTheMap, ::testing::Values(0, 1, 2),
                         [](const auto& test) { return "level" + std::to_string(test.param + 1); });

// The busiest view of each level: the same picture from far fewer calls and pixels.
TEST(MapDrawing, BusiestViewsGiveThePlainPictureCheaply) {
    test::TempDir dir;
    for (int index = 0; index < 3; ++index) {
        auto plain = bench::busiestLevel(index), fast = bench::busiestLevel(index);
        const sf::Image plainPicture = drawWith(*plain, plainPath);
        const sf::Image fastPicture = drawWith(*fast, fastPath);
        EXPECT_TRUE(samePixels(plainPicture, fastPicture)) << "level " << index + 1;
        EXPECT_EQ(plain->map, fast->map);
        EXPECT_LT(fast->mapDrawing.chosen().drawCalls() * 10, plain->mapDrawing.chosen().drawCalls())
            << "level " << index + 1;
        EXPECT_LT(bench::worldFill(*fast) * 2, bench::worldFill(*plain)) << "level " << index + 1;
    }
}

// The sprites drawn one by one, and again through one batch: both pictures and the batch's counts.
struct Batched {
    sf::Image alone, batched;
    int drawCalls = 0, sprites = 0;
};

Batched drawAloneAndBatched(const std::vector<sf::Sprite>& sprites) {
    Batched drawn;
    window.clear();
    for (const sf::Sprite& sprite : sprites) window.draw(sprite);
    drawn.alone = test::grabWindow();
    window.clear();
    SpriteBatch batch;
    for (const sf::Sprite& sprite : sprites) batch.add(sprite, window);
    batch.flush(window);
    drawn.batched = test::grabWindow();
    drawn.drawCalls = batch.drawCalls;
    drawn.sprites = batch.sprites;
    return drawn;
}

// Runs of sprites that share a texture go in one call each, with the pixels of each drawn alone.
TEST(SpriteBatch, ARunOfOneTextureIsOneCallWithThePixelsOfEachAlone) {
    test::TempDir dir;
    Level level(level2Map, {100, 1100}, 1);  // for its sprites and their textures
    std::vector<sf::Sprite> sprites;
    const struct {
        sf::Sprite* sprite;
        int count;
    } runs[] = {{&level.tileSprite, 12}, {&level.sawSprite, 4}, {&level.tileSprite, 6}};
    for (const auto& run : runs)
        for (int k = 0; k < run.count; ++k) {
            run.sprite->setPosition(static_cast<float>(sprites.size() * 70 % 1800) + 0.25f,
                                    static_cast<float>(sprites.size() / 25 * 90 + 100));
            sprites.push_back(*run.sprite);
        }
    const Batched drawn = drawAloneAndBatched(sprites);
    EXPECT_EQ(drawn.drawCalls, 3);
    EXPECT_EQ(drawn.sprites, 22);
    EXPECT_TRUE(samePixels(drawn.alone, drawn.batched));
}

// Quads across the window's edges are cut there, their texels with them; those that get no pixel
// are left out. Each must still show the pixels it shows when drawn alone, at whole and fractional
// positions.
TEST(SpriteBatch, QuadsAcrossTheWindowsEdgesShowThePixelsOfEachAlone) {
    test::TempDir dir;
    Level level(level2Map, {100, 1100}, 1);     // for its sprites and their textures
    const TileRect& wall = cellKind('c').rect;  // a wall tile, one cell
    level.tileSprite.setTextureRect(sf::IntRect(wall.left, wall.top, wall.width, wall.height));
    const sf::Vector2f size(window.getSize());
    const float across[] = {-47.25f, -20, -0.3f, 0.7f};  // how far past an edge a tile's corner lies
    std::vector<sf::Sprite> sprites;
    for (const float by : across)
        for (const sf::Vector2f at : {sf::Vector2f(by, 300), sf::Vector2f(size.x - 48 - by, 500), sf::Vector2f(700, by),
                                      sf::Vector2f(900, size.y - 48 - by), sf::Vector2f(by, by),
                                      sf::Vector2f(size.x - 48 - by, size.y - 48 - by), sf::Vector2f(-48 - by, 600)}) {
            level.tileSprite.setPosition(at + sf::Vector2f(static_cast<float>(sprites.size()) * 3, 0));
            sprites.push_back(level.tileSprite);
        }
    const Batched drawn = drawAloneAndBatched(sprites);
    EXPECT_TRUE(samePixels(drawn.alone, drawn.batched));
}

// The textures are stored blue first for the renderer; drawn or read back they are the same.
TEST(LinearShading, ATextureStoredBlueFirstReadsBackItsPixels) {
    sf::Image picture;
    picture.create(37, 11);
    for (unsigned y = 0; y < 11; ++y)
        for (unsigned x = 0; x < 37; ++x)
            picture.setPixel(x, y,
                             sf::Color(static_cast<sf::Uint8>(x * 7), static_cast<sf::Uint8>(y * 23),
                                       static_cast<sf::Uint8>(x ^ y), static_cast<sf::Uint8>(x * 5 + y)));
    sf::Texture texture;
    ASSERT_TRUE(texture.create(37, 11));
    LinearShading::upload(texture, picture.getPixelsPtr());
    EXPECT_TRUE(samePixels(picture, texture.copyToImage()));
}

// A missing file reads as no replay, which fails the test that asked for it.
std::optional<Replay> committedReplay(const std::string& name) {
    std::ifstream in(std::string(QUENMOOR_SOURCE_DIR) + "/data/replays/" + name + ".txt");
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return parseReplay(text.str());
}

// Two copies of a level played in step, one drawn plain, one fast. The plain copy leads: its
// driver's keys are read by both.
class TwoPaths {
public:
    std::unique_ptr<Level> plain, fast;
    LevelDriver driver;

    TwoPaths(int index, float frameTime)
        : plain(leveltest::runningLevel(builtinLevel(index).map, builtinLevel(index).start, index)),
          fast(leveltest::runningLevel(builtinLevel(index).map, builtinLevel(index).start, index)),
          driver(*plain, frameTime) {
        usePath(*plain, plainPath);
        usePath(*fast, fastPath);
    }
    ~TwoPaths() { window.setView(window.getDefaultView()); }

    // One frame of each; with a picture, both windows are compared.
    ::testing::AssertionResult frame(Actions held, float frameTime, bool picture) {
        const sf::View away(sf::FloatRect(-1e6f, -1e6f, 1, 1));  // frames not looked at cost no pixels
        window.setView(picture ? window.getDefaultView() : away);
        // Between pictures the plain copy draws with the layered painter: drawing changes nothing
        // in the world, and one call per sprite is slow.
        plain->mapDrawing.painter = picture ? plainPath : fastPath;
        driver.frameTime = frameTime;
        driver.frame(held);
        const sf::Image plainPicture = picture ? test::grabWindow() : sf::Image();
        window.clear();
        fast->update(frameTime);
        if (plain->map != fast->map) return ::testing::AssertionFailure() << "the working maps differ";
        if (plain->player.body != fast->player.body) return ::testing::AssertionFailure() << "the players differ";
        if (!picture) return ::testing::AssertionSuccess();
        return samePicture(plainPicture, test::grabWindow(), *fast);
    }
};

// Each committed route, at 60 fps (one world step a frame) and at 30 fps (two), played through
// Level::update on both painters. It reaches the door with every key, alive, changing posture
// only on the ground (a person crouches and stands up on the floor; a route that changes posture
// in mid-air would lean on the lift that gives). The working map and the player after every
// frame, the window after every 100th and the last, where the door is reached, are the same.
class CommittedReplay : public ::testing::TestWithParam<std::tuple<int, const char*>> {};

TEST_P(CommittedReplay, ReachesTheDoorAlikeOnBothPainters) {
    const int index = std::get<0>(GetParam());
    const std::string name = "level" + std::to_string(index + 1) + std::get<1>(GetParam());
    const std::optional<Replay> replay = committedReplay(name);
    ASSERT_TRUE(replay) << "data/replays/" << name << ".txt is missing or does not read as a replay";
    test::TempDir dir;
    TwoPaths paths(index, replay->frameTime);
    const Level& level = *paths.fast;
    int total = 0;
    for (const ScriptRun& run : replay->script) total += run.frames;
    int frame = 0, compared = 0, midAirChanges = 0;
    bool wasCrouching = level.player.crouching, wasOnFloor = standsOnFloor(level);
    for (const ScriptRun& run : replay->script)
        for (int k = 0; k < run.frames; ++k, ++frame) {
            const bool picture = frame % 100 == 0 || frame + 1 == total;
            compared += picture ? 1 : 0;
            ASSERT_TRUE(paths.frame(run.held, replay->frameTime, picture)) << "frame " << frame;
            if (level.player.crouching != wasCrouching && !wasOnFloor) ++midAirChanges;
            wasCrouching = level.player.crouching;
            wasOnFloor = standsOnFloor(level);
        }
    EXPECT_TRUE(level.completed);
    EXPECT_EQ(level.player.keys, 3);
    EXPECT_FALSE(level.player.dead);
    EXPECT_EQ(midAirChanges, 0);
    EXPECT_GT(compared * 100, frame) << compared << " pictures compared in " << frame << " frames";
}

INSTANTIATE_TEST_SUITE_P(Levels, CommittedReplay,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values("", "-30fps")),
                         [](const auto& test) {
                             const std::string rate = std::get<1>(test.param);
                             return "level" + std::to_string(std::get<0>(test.param) + 1) +
                                    (rate.empty() ? "_60fps" : "_30fps");
                         });

// A machine that stutters: frames from 8 to 120 ms, most of them split into several world steps,
// with the route's keys held. Every picture is the plain one.
TEST(MapDrawing, UnevenFramesDrawThePlainPicture) {
    const float frameTimes[] = {8000, 120000, 16667, 45000, 20001, 100000, 9000, 33333, 60000, 19999, 75000};
    const std::optional<Replay> replay = committedReplay("level2");
    ASSERT_TRUE(replay);
    test::TempDir dir;
    TwoPaths paths(1, replay->frameTime);
    int frame = 0;
    for (const ScriptRun& run : replay->script)
        for (int k = 0; k < run.frames && frame < 400; ++k, ++frame) {
            const float dt = frameTimes[frame % std::size(frameTimes)];
            ASSERT_TRUE(paths.frame(run.held, dt, frame % 4 == 0)) << "frame " << frame << ", " << dt << " us";
        }
}

// Long frames that end in mid-frame: the world stands from the step where the player died or
// reached the door, and the frame shows it as the plain drawing does, backdrop and all.
TEST(MapDrawing, AFrameEndedByADeathOrTheDoorDrawsThePlainPicture) {
    struct Case {
        const char* name;
        char ahead;  // the cell the player walks into
        int keys;
        bool Level::*stateOfLevel;
        bool Player::*stateOfPlayer;
    };
    const Case cases[] = {
        {"death", 'n', 0, nullptr, &Player::dead},
        {"door", 'z', 3, &Level::completed, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TileMap map = leveltest::roomWithFloor(12, 60, 10);
        for (int column = 0; column < 60; column += 2) map[3][static_cast<std::size_t>(column)] = 'c';
        map[9][12] = c.ahead;
        test::TempDir dir;
        auto plain = leveltest::runningLevel(map, leveltest::standingOn(9, 10));
        auto fast = leveltest::runningLevel(map, leveltest::standingOn(9, 10));
        usePath(*plain, plainPath);
        LevelDriver driver(*plain, 100000);  // five world steps a frame
        for (Level* level : {plain.get(), fast.get()}) {
            level->player.keys = c.keys;
            level->requiredKeys = 3;
        }
        driver.frame(1u << Action::Right);
        const sf::Image plainPicture = test::grabWindow();
        window.clear();
        fast->update(100000);
        const auto ended = [&](const Level& level) {
            return c.stateOfLevel ? level.*c.stateOfLevel : level.player.*c.stateOfPlayer;
        };
        ASSERT_TRUE(ended(*plain) && ended(*fast));
        EXPECT_TRUE(samePicture(plainPicture, test::grabWindow(), *fast));
        // The frame ended early: a whole frame's walk would have taken the player further.
        EXPECT_LT(fast->player.body.left, 9 * leveltest::cell + 100000 / 400 * 0.1 * 3);
    }
}

// Cameras on half pixels in either direction and both, at each level's busiest view.
TEST(MapDrawing, HalfPixelCamerasShowNoSeams) {
    test::TempDir dir;
    for (int index = 0; index < 3; ++index) {
        auto plain = bench::busiestLevel(index), fast = bench::busiestLevel(index);
        const sf::Vector2f base(std::floor(plain->cameraX), std::floor(plain->cameraY));
        for (const sf::Vector2f fraction : {sf::Vector2f(0.5f, 0), sf::Vector2f(0, 0.5f), sf::Vector2f(0.5f, 0.5f)}) {
            for (Level* level : {plain.get(), fast.get()}) {
                level->cameraX = base.x + fraction.x;
                level->cameraY = base.y + fraction.y;
            }
            EXPECT_TRUE(samePicture(drawWith(*plain, plainPath), drawWith(*fast, fastPath), *fast))
                << "level " << index + 1;
        }
    }
}

// A small tile set picture: one tile with a solid, a clear and a mixed block, one of an odd size.
TEST(TileCoverage, ReadsSolidClearAndMixedBlocks) {
    sf::Image picture;
    picture.create(2656, 752, sf::Color::Transparent);
    const CellKind& wallRow = *findTile('c');
    const TileRect& wall = wallRow.rect;  // 32 x 32: four blocks
    for (unsigned y = 0; y < 16; ++y)
        for (unsigned x = 0; x < 16; ++x) picture.setPixel(wall.left + x, wall.top + y, sf::Color::Red);
    picture.setPixel(wall.left + 20, wall.top + 20, sf::Color(0, 0, 0, 90));  // a shadow texel
    picture.setPixel(wall.left + 3, wall.top + 30, sf::Color::Blue);          // one solid texel
    const TileCoverage coverage(picture);
    const TileCoverage::Tile& tile = coverage.tile(rowOf(wallRow));
    ASSERT_TRUE(tile.splits);
    EXPECT_EQ(tile.blocksWide, 2);
    EXPECT_EQ(tile.blocksHigh, 2);
    EXPECT_EQ(tile.at(0, 0), TileCoverage::Block::Solid);
    EXPECT_EQ(tile.at(1, 0), TileCoverage::Block::Clear);
    EXPECT_EQ(tile.at(1, 1), TileCoverage::Block::Mixed);
    EXPECT_EQ(tile.at(0, 1), TileCoverage::Block::Mixed);
    // only clear and opaque texels: drawn as a cutout; a shadow texel keeps the block blended
    EXPECT_TRUE(tile.cutoutAt(0, 1));
    EXPECT_FALSE(tile.cutoutAt(1, 1));
    EXPECT_FALSE(tile.cutoutAt(0, 0));
    // 49 x 64 does not line up with the cells: drawn whole
    EXPECT_FALSE(coverage.tile(rowOf(*findTile('B'))).splits);
    // a picture too small to hold the tile, or a wrong entry, splits nothing
    sf::Image small;
    small.create(100, 100, sf::Color::Red);
    EXPECT_FALSE(TileCoverage(small).tile(rowOf(wallRow)).splits);
    EXPECT_FALSE(coverage.tile(-1).splits);
    EXPECT_FALSE(coverage.tile(1000).splits);
}

// The part of a rectangle with ink: clear rows and columns around it are left out, a clear
// rectangle draws nothing, one beyond the picture is drawn whole.
TEST(InkBounds, LeavesOutOnlyClearTexels) {
    sf::Image picture;
    picture.create(64, 32, sf::Color::Transparent);
    picture.setPixel(5, 3, sf::Color(0, 0, 0, 1));  // faint ink still counts
    picture.setPixel(9, 20, sf::Color::Red);
    // a cutout only where every texel of the part and around it is clear or opaque
    const struct {
        sf::IntRect rect;
        sf::IntRect part;
        bool cutout;
    } cases[] = {
        {{0, 0, 32, 32}, {5, 3, 5, 18}, false},  // both texels
        {{8, 16, 8, 8}, {1, 4, 1, 1}, true},     // the red one alone
        {{4, 19, 6, 2}, {5, 1, 1, 1}, true},     // the red one at the rectangle's edge
        {{5, 3, 4, 18}, {0, 0, 1, 1}, false},    // the faint one alone
        {{32, 0, 32, 32}, {0, 0, 0, 0}, false},  // nothing
        {{60, 0, 8, 8}, {0, 0, 8, 8}, false},    // beyond the picture: not known
    };
    for (const auto& c : cases) {
        const InkBounds::Ink ink = inkOf(picture, c.rect);
        EXPECT_EQ(ink.part, c.part) << c.rect.left << "," << c.rect.width;
        EXPECT_EQ(ink.cutout, c.cutout) << c.rect.left << "," << c.rect.width;
    }
}

// The store reads the ink of every rectangle the map cuts from the art as it decodes the files,
// as the files themselves give it: the spikes are a strip at the top of their cell. A texture
// nobody read, or a mirrored frame, is drawn whole and blended.
TEST(InkBounds, TheStoreReadsTheArtsInkFromItsFiles) {
    const auto decoded = [](int entry) {
        PngFile file;
        std::string problem;
        const std::string path =
            std::string(QUENMOOR_BUILD_DIR) + "/" + catalogue::artFolder + catalogue::textureFiles[entry];
        EXPECT_TRUE(file.read(path, 8192, problem)) << path << ": " << problem;
        return file;
    };
    const InkBounds ink;
    const TileRect& ground = cellKind(Cell::DeadlyGround).rect;
    const sf::IntRect groundRect(ground.left, ground.top, ground.width, ground.height);
    const sf::IntRect spikes = ink.of(&assets.textures[Tex::TileSet], groundRect);
    EXPECT_EQ(spikes, inkWithin(decoded(Tex::TileSet), groundRect));
    EXPECT_LT(spikes.width * spikes.height * 2, ground.width * ground.height);
    // every frame of the map's strips, as its file gives it
    for (const FrameCut* cut : mapCuts) {
        const PngFile file = decoded(cut->texture);
        for (int f = 0; f < cut->frames; ++f) {
            const InkBounds::Ink read = inkOf(file, frame(*cut, f));
            EXPECT_EQ(ink.of(&assets.textures[std::size_t(cut->texture)], frame(*cut, f)), read.part)
                << cut->label << f;
            EXPECT_EQ(ink.cutout(&assets.textures[std::size_t(cut->texture)], frame(*cut, f)), read.cutout)
                << cut->label << f;
        }
    }
    sf::Texture unread;
    ASSERT_TRUE(unread.create(64, 32));
    EXPECT_EQ(ink.of(&unread, {8, 16, 8, 8}), sf::IntRect(0, 0, 8, 8));
    EXPECT_FALSE(ink.cutout(&unread, {8, 16, 8, 8}));
    const sf::IntRect mirrored = mirroredFrame(cuts::enemy, 0);
    EXPECT_EQ(ink.of(&assets.textures[Tex::Enemy], mirrored), sf::IntRect(0, 0, -mirrored.width, mirrored.height));
    EXPECT_FALSE(ink.cutout(&assets.textures[Tex::Enemy], mirrored));
}

// A room where every kind of cell meets walls: the door and its text, pick-ups and traps beside
// and under wall tiles, a large decoration over them, deadly ground; seen from several cameras.
TEST(MapDrawing, EveryKindOfCellBesideWallsLooksTheSame) {
    TileMap map = {
        "cccccccccccccccccccccccccccccccccccccccccccccc", "cc    c    Ecccc   c  s  c   3  c  1  cccccccc",
        "cc z  c p  c  cc + c     c      c     ccMccccc", "cc    cc  cc  c  ccc  o  cc  t  ccc   ccccc cc",
        "cc    cc pcc  c  7c8  9  cc     c     c  ccccc", "ccAn ncccccc  cc  cc  2  cc  n  c  D  cW  cccc",
        "cccccccccccccccccccccccccccccccccccccccccccccc",
    };
    test::TempDir dir;
    auto plain = leveltest::runningLevel(map, {48, 40}), fast = leveltest::runningLevel(map, {48, 40});
    const float cameras[][2] = {{-300.25f, -400.6f}, {0, 0}, {610.7f, -90.2f}, {1200.1f, 33.3f}};
    int frame = 0;
    for (const auto& camera : cameras)
        for (int step = 0; step < 4; ++step, ++frame) {
            for (Level* level : {plain.get(), fast.get()}) {
                level->cameraX = camera[0];
                level->cameraY = camera[1];
                level->lightningClock = level->ceilingTrapClock = level->sawClock = static_cast<float>(frame * 3 % 14);
                level->fireClock = static_cast<float>(frame % 9);
                level->player.keys = frame % 4;
                level->visitTraps();
            }
            ASSERT_TRUE(samePixels(drawWith(*plain, plainPath), drawWith(*fast, fastPath))) << "frame " << frame;
            ASSERT_EQ(plain->map, fast->map);
            EXPECT_GT(fast->mapDrawing.layered.layer.hiddenItems, 0);
        }
}

}  // namespace
