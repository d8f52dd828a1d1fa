// Drawing the map around the camera, and the trap cycles that run while it is drawn.
#include "level/Level.h"

#include "level/drawing/TileCoverage.h"
#include "level/TileLegend.h"
#include "shell/Globals.h"

#include <string>

namespace {

constexpr float cullMargin = 600;

// Sets a clock back to 0 (not modulo) once it reaches its cycle; returns the frame to show.
int wrapClock(float& clock, float cycle) {
    if (clock >= cycle) clock = 0;
    return static_cast<int>(clock);
}

// Cells whose screen position lies within the margin around the window, as a half-open index
// range. The test is monotonic in the index, so the range holds exactly the cells that pass it.
struct Span {
    int first;
    int last;
};

bool inView(int index, float camera, float extent) {
    const float screen = static_cast<float>(index * 16 * pixelScale) - camera;
    return !(screen < -cullMargin) && !(screen > extent + cullMargin);
}

Span visibleSpan(float camera, float extent, int count) {
    int first = static_cast<int>((camera - cullMargin) / tileSize);
    first = first < 0 ? 0 : (first > count ? count : first);
    while (first > 0 && inView(first - 1, camera, extent)) --first;
    while (first < count && !inView(first, camera, extent)) ++first;
    int last = first;
    while (last < count && inView(last, camera, extent)) ++last;
    return Span{first, last};
}

}  // namespace

void Level::draw() { drawMap(true); }

void Level::drawMap(bool present) {
    mapDrawing.cellsVisited = 0;
    mapDrawing.textsDrawn = 0;
    mapDrawing.spritesDrawn = 0;
    mapDrawing.fill = 0;
    mapDrawing.batch.resetCounters();
    const bool layered = present && mapDrawing.batched && mapDrawing.hidesCovered;
    if (layered) mapDrawing.layer.begin(cameraX, cameraY, window.getSize());
    // The frame's background belongs to the visit that draws: a split frame's earlier steps only
    // run the traps, and must leave it for the last one.
    if (present && mapDrawing.backgroundPending) {
        if (layered)
            mapDrawing.layer.addBackground(backgroundSprite, backgroundIsOpaque());
        else
            window.draw(backgroundSprite);
        mapDrawing.backgroundPending = false;
    }
    // Every cell may be visited (the old path) or only the span in view: the same cells pass.
    const Span rows = mapDrawing.byRange ? visibleSpan(cameraY, window.height, mapRows) : Span{0, mapRows};
    const Span columns = mapDrawing.byRange ? visibleSpan(cameraX, window.width, mapWidth) : Span{0, mapWidth};
    for (int pass = 0; pass < 2; ++pass)
        for (int r = rows.first; r < rows.last; ++r)
            for (int c = columns.first; c < columns.last; ++c) {
                if (!inView(r, cameraY, window.height) || !inView(c, cameraX, window.width)) continue;
                ++mapDrawing.cellsVisited;
                const sf::Vector2f at(static_cast<float>(c * 16 * pixelScale) - cameraX,
                                      static_cast<float>(r * 16 * pixelScale) - cameraY);
                if (pass == 0)
                    firstPassCell(r, c, at, present);
                else
                    secondPassCell(r, c, at, present);
            }
    if (layered) mapDrawing.layer.finish(window, mapDrawing.batch);
    mapDrawing.batch.flush(window);
    if (mapDrawing.batched) mapDrawing.fill = mapDrawing.batch.fill;
}

void Level::drawSprite(sf::Sprite& sprite, sf::Vector2f at, bool present) {
    if (!present) return;
    sprite.setPosition(at);
    ++mapDrawing.spritesDrawn;
    if (!mapDrawing.batched) {
        window.draw(sprite);
        mapDrawing.fill += windowArea(sprite.getGlobalBounds(), window.getSize());
    } else if (mapDrawing.hidesCovered) {
        mapDrawing.layer.addSprite(sprite);
    } else {
        mapDrawing.batch.add(sprite, window);
    }
}

// A solid or decoration tile at cell (r, c): the layer may draw only its blocks that stay visible.
void Level::drawTile(const TileRect& tile, sf::Vector2f at, int r, int c) {
    tileSprite.setTextureRect(sf::IntRect(tile.left, tile.top, tile.width, tile.height));
    if (!mapDrawing.batched || !mapDrawing.hidesCovered) {
        drawSprite(tileSprite, at, true);
        return;
    }
    tileSprite.setPosition(at);
    ++mapDrawing.spritesDrawn;
    mapDrawing.layer.addTile(tileSprite, tileSetCoverage().tile(static_cast<int>(&tile - tileRects)), r, c);
}

void Level::drawText(sf::Text& text) {
    ++mapDrawing.textsDrawn;
    if (mapDrawing.batched && mapDrawing.hidesCovered) {
        mapDrawing.layer.addText(text, text.getPosition());
        return;
    }
    mapDrawing.batch.flush(window);  // the text keeps its place in the painter's order
    window.draw(text);
}

void Level::firstPassCell(int r, int c, sf::Vector2f at, bool present) {
    const char cell = cellAt(map, mapWidth, r, c);
    if (const TileRect* tile = findTileRect(cell)) {
        // static cells only draw: a step that draws nothing skips them
        if (present) drawTile(*tile, at, r, c);
        return;
    }
    int f = 0;
    switch (cell) {
        case 'n': {
            const TileRect& tile = deadlyGroundRect;
            tileSprite.setTextureRect(sf::IntRect(tile.left, tile.top, tile.width, tile.height));
            drawSprite(tileSprite, sf::Vector2f(at.x, at.y + 5 * pixelScale), present);
            break;
        }
        case 's':
            f = wrapClock(obeliskClock, 13);
            obeliskSprite.setTextureRect(sf::IntRect(f * 200 + 60, 50, 100, 350));
            drawSprite(obeliskSprite, sf::Vector2f(at.x, static_cast<float>(r * 48 - 130) - cameraY), present);
            break;
        case '1':
            runLightning(r, c);
            f = static_cast<int>(lightningClock);
            lightningTrapSprite.setTextureRect(sf::IntRect(f * 96 + 32, 0, 38, 98));
            drawSprite(lightningTrapSprite, at, present);
            break;
        case '2':
            f = wrapClock(fireClock, 9);
            fireTrapSprite.setTextureRect(sf::IntRect(f * 32 + 10, 20, 14, 44));
            drawSprite(fireTrapSprite, sf::Vector2f(at.x, at.y - 85), present);
            break;
        case 'z':
            if (mapDrawing.doorCounts != sf::Vector2i(player.keys, requiredKeys)) {  // rebuilt only on a change
                mapDrawing.doorCounts = sf::Vector2i(player.keys, requiredKeys);
                doorText.setString(std::to_string(player.keys) + " / " + std::to_string(requiredKeys) + " keys found.");
            }
            drawSprite(doorSprite, sf::Vector2f(at.x, at.y - 80), present);
            doorText.setPosition(at.x, at.y - 100);
            if (present) drawText(doorText);
            break;
        case 'p':
            f = wrapClock(diamondClock, 5);
            mapDiamondSprite.setTextureRect(sf::IntRect(f * 8, 0, 8, 9));
            drawSprite(mapDiamondSprite, at, present);
            break;
        case '+':
            f = wrapClock(keyClock, 12);
            mapKeySprite.setTextureRect(sf::IntRect(f * 32 + 10, 0, 12, 32));
            drawSprite(mapKeySprite, at, present);
            break;
        default:  // empty, hazard, enemy cells and the second pass's characters
            break;
    }
}

void Level::secondPassCell(int r, int c, sf::Vector2f at, bool present) {
    int f = 0;
    switch (cellAt(map, mapWidth, r, c)) {
        case 'o':
            mapLifeSprite.setTextureRect(sf::IntRect(232, 230, 13, 18));
            drawSprite(mapLifeSprite, at, present);
            break;
        case '3':
            runCeilingTrap(r, c);
            f = static_cast<int>(ceilingTrapClock);
            ceilingTrapSprite.setTextureRect(sf::IntRect(f * 64 + 10, 0, 50, 64));
            drawSprite(ceilingTrapSprite, at, present);
            break;
        case 't':
            // The cell under a saw is deadly in every frame the saw is drawn.
            setCell(map, mapWidth, r + 1, c, '0');
            f = wrapClock(sawClock, 16);
            sawSprite.setTextureRect(sf::IntRect(f * 64 + 16, 0, 32, 36));
            drawSprite(sawSprite, at, present);
            break;
        case '7':
            drawSprite(mapShieldSprite, at, present);
            break;
        case '8':
            drawSprite(mapSpeedBoostSprite, at, present);
            break;
        case '9':
            drawSprite(mapJumpBoostSprite, at, present);
            break;
        default:
            break;
    }
}

// The bolt makes the five cells below deadly from frame 3 and clears them at frame 10.
void Level::runLightning(int r, int c) {
    const int f = wrapClock(lightningClock, 12);
    if (f != 3 && f != 10) return;
    const char cell = f == 3 ? '0' : ' ';
    for (int k = 1; k <= 5; ++k) setCell(map, mapWidth, r + k, c, cell);
}

// The crusher fills a block two wide and three deep at frame 1, then clears it from the bottom.
void Level::runCeilingTrap(int r, int c) {
    const int f = wrapClock(ceilingTrapClock, 14);
    if (f == 1) {
        for (int k = 1; k <= 3; ++k) {
            setCell(map, mapWidth, r + k, c, '0');
            setCell(map, mapWidth, r + k, c + 1, '0');
        }
        return;
    }
    const int clearedRow = f == 5 ? 3 : f == 7 ? 2 : f == 9 ? 1 : 0;
    if (clearedRow == 0) return;
    setCell(map, mapWidth, r + clearedRow, c, ' ');
    setCell(map, mapWidth, r + clearedRow, c + 1, ' ');
}
