#include "BenchScenes.h"

#include "level/BuiltinLevels.h"

#include "shell/Globals.h"

namespace bench {

namespace {

int cellsInView(const Level& level, float cameraX, float cameraY) {
    int count = 0;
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

sf::Vector2f busiestCamera(const Level& level) {
    sf::Vector2f best(0, 0);
    int most = -1;
    for (int r = 0; r < level.mapRows; ++r)
        for (int c = 0; c < level.mapWidth; c += 2) {
            if (!standingSpot(level, r, c)) continue;
            // where the camera stands with the player's feet on this floor
            const float x = static_cast<float>(c * 48) - window.width / 2;
            const float y = static_cast<float>(static_cast<double>((r + 1) * 48 - 144 - window.height / 2) -
                                               static_cast<double>(window.height) / 7.2);
            const int count = cellsInView(level, x, y);
            if (count > most) {
                most = count;
                best = sf::Vector2f(x, y);
            }
        }
    return best;
}

std::unique_ptr<Level> busiestLevel(int index) {
    const BuiltinLevel& source = builtinLevel(index);
    auto level = std::make_unique<Level>(source.map, source.start, index);
    level->ui.storyDone = true;
    level->ui.storyTime = 0;
    const sf::Vector2f camera = busiestCamera(*level);
    // the camera follows the player: invert its formula
    level->player.body.left = camera.x + window.width / 2;
    level->player.body.top = static_cast<float>(camera.y + window.height / 2 + window.height / 7.2);
    level->update(frameTime60);  // first-use costs (glyphs, textures) are not a frame's
    return level;
}

void useDrawPath(Level& level, DrawPath path) {
    level.mapDrawing.painter = path == DrawPath::Fast ? MapDrawing::Painter::Layered : MapDrawing::Painter::Plain;
}

void drawWorld(Level& level) { level.drawWorld(); }

double worldFill(const Level& level) { return level.mapDrawing.chosen().fill; }

void holdPlayer(Level& level, sf::FloatRect body) {
    level.player.body = body;
    level.player.velocityX = level.player.velocityY = 0.1f;
    level.player.dead = false;
    level.player.lives = 5;
    level.completed = false;
}

}  // namespace bench
