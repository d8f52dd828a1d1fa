#include "BenchScenes.h"

#include "level/BuiltinLevels.h"

#include "shell/Globals.h"

#include <algorithm>
#include <cmath>

namespace bench {

namespace {

// What a quad's and a draw call's set-up cost on the software renderer, in window pixels painted
// (measured by callgrind at 1920x1080: a pixel of a textured quad is about 33 instructions).
constexpr double quadPixels = 1500;
constexpr double drawCallPixels = 6000;

int cellsInView(const Level& level, float cameraX, float cameraY) {
    int count = 0;
    // Cells count up to 600 pixels beyond the window's edges. A cameraY of 1000 gives (1000 - 600)
    // / 48 = 8.3, so row 8; max holds the start at 0 near the map's edge.
    const int firstRow = std::max(0, static_cast<int>((cameraY - 600) / 48));
    const int firstColumn = std::max(0, static_cast<int>((cameraX - 600) / 48));
    for (int r = firstRow; r < level.mapRows && r * 48 - cameraY <= window.height + 600; ++r)
        for (int c = firstColumn; c < level.mapWidth && c * 48 - cameraX <= window.width + 600; ++c)
            if (cellAt(level.map, level.mapWidth, r, c) != Cell::Empty) ++count;
    return count;
}

// A place a player can stand: three free cells above a solid one.
bool standingSpot(const Level& level, int r, int c) {
    if (!isSolid(cellAt(level.map, level.mapWidth, r + 1, c))) return false;
    for (int k = 0; k < 3; ++k)
        if (isSolid(cellAt(level.map, level.mapWidth, r - k, c))) return false;
    return true;
}

}  // namespace

std::vector<sf::Vector2f> standingCameras(const Level& level) {
    std::vector<sf::Vector2f> cameras;
    for (int r = 0; r < level.mapRows; ++r)
        for (int c = 0; c < level.mapWidth; c += 2) {
            if (!standingSpot(level, r, c)) continue;
            // where the camera stands with the player's feet on this floor
            const float x = static_cast<float>(c * 48) - window.width / 2;
            const float y = static_cast<float>(static_cast<double>((r + 1) * 48 - 144 - window.height / 2) -
                                               static_cast<double>(window.height) / 7.2);
            cameras.emplace_back(x, y);
        }
    return cameras;
}

sf::Vector2f busiestCamera(const Level& level) {
    sf::Vector2f best(0, 0);
    int most = -1;
    for (const sf::Vector2f camera : standingCameras(level)) {
        const int count = cellsInView(level, camera.x, camera.y);
        if (count > most) {
            most = count;
            best = camera;
        }
    }
    return best;
}

double ViewCost::score() const { return fill + quadPixels * quads + drawCallPixels * drawCalls; }

std::vector<ViewCost> costliestViews(Level& level, int count) {
    const MapDrawing::Painter painter = level.mapDrawing.painter;
    const sf::View shown = window.getView();
    useDrawPath(level, DrawPath::Fast);
    // The counters are the layer's own sums: the renderer need not paint anything for them.
    window.setView(sf::View(sf::FloatRect(-1e6f, -1e6f, 1, 1)));
    std::vector<ViewCost> views;
    for (const sf::Vector2f camera : standingCameras(level)) {
        level.cameraX = camera.x;
        level.cameraY = camera.y;
        level.drawWorld();
        const MapPainter& drawn = level.mapDrawing.chosen();
        ViewCost view;
        view.camera = camera;
        view.fill = drawn.fill;
        view.quads = drawn.quads();
        view.drawCalls = drawn.drawCalls();
        views.push_back(view);
    }
    window.setView(shown);
    level.mapDrawing.painter = painter;
    std::stable_sort(views.begin(), views.end(),
                     [](const ViewCost& a, const ViewCost& b) { return a.score() > b.score(); });
    if (count < 0) return views;
    // Neighbouring views show mostly the same cells: each one kept is half a window from the others.
    std::vector<ViewCost> apart;
    for (const ViewCost& view : views) {
        const auto near = [&](const ViewCost& kept) {
            return std::abs(kept.camera.x - view.camera.x) < window.width / 2 &&
                   std::abs(kept.camera.y - view.camera.y) < window.height / 2;
        };
        if (static_cast<int>(apart.size()) < count && std::none_of(apart.begin(), apart.end(), near))
            apart.push_back(view);
    }
    return apart;
}

std::unique_ptr<Level> levelAt(int index, sf::Vector2f camera) {
    const BuiltinLevel& source = builtinLevel(index);
    auto level = std::make_unique<Level>(source.map, source.start, index);
    level->ui.storyDone = true;
    level->ui.storyTime = 0;
    // the camera follows the player: invert its formula
    level->player.body.left = camera.x + window.width / 2;
    level->player.body.top = static_cast<float>(camera.y + window.height / 2 + window.height / 7.2);
    level->update(frameTime60);  // first-use costs (glyphs, textures) are not a frame's
    return level;
}

std::unique_ptr<Level> busiestLevel(int index) {
    const BuiltinLevel& source = builtinLevel(index);
    const Level probe(source.map, source.start, index);
    return levelAt(index, busiestCamera(probe));
}

std::unique_ptr<Level> costliestLevel(int index) {
    const BuiltinLevel& source = builtinLevel(index);
    Level probe(source.map, source.start, index);
    return levelAt(index, costliestViews(probe, 1).front().camera);
}

void useDrawPath(Level& level, DrawPath path) {
    level.mapDrawing.painter = path == DrawPath::Fast ? MapDrawing::Painter::Layered : MapDrawing::Painter::Plain;
}

void drawWorld(Level& level) { level.drawWorld(); }

double worldFill(const Level& level) { return level.mapDrawing.chosen().fill; }

void holdPlayer(Level& level, sf::FloatRect body) {
    level.player.body = body;
    level.player.velocityX = level.player.velocityY = 0.1f;
    // A trap or door in reach can change these during a frame, so they are put back along with the
    // body.
    level.player.dead = false;
    level.player.lives = 5;
    level.completed = false;
}

void holdOverlay(Level& level, Overlay overlay) {
    level.ui.paused = overlay == Overlay::Pause;
    level.player.dead = overlay == Overlay::Death;
    level.completed = overlay == Overlay::Completion;
    level.stars = 2;
    if (overlay == Overlay::Story) {
        level.ui.storyDone = false;
        level.ui.skipStory(level.levelIndex);  // the whole text, as it lingers
        level.ui.storyTime = 2.0f;
    }
}

}  // namespace bench
