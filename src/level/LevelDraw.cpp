// Drawing the map around the camera, and the trap cycles that run while it is drawn.
#include "level/Level.h"

#include "level/TileLegend.h"
#include "level/drawing/TileCoverage.h"
#include "shell/FrameCuts.h"
#include "shell/Globals.h"

#include <string>

namespace {

constexpr float cullMargin = 600;

// Sets a clock back to 0 (not modulo) once it reaches its cycle; returns the frame to show.
int wrapClock(float& clock, float cycle) {
    if (clock >= cycle) clock = 0;
    return static_cast<int>(clock);
}

constexpr const TrapFootprint& lightningFootprint = *findFootprint(Cell::LightningTrap);
constexpr const TrapFootprint& ceilingFootprint = *findFootprint(Cell::CeilingTrap);
constexpr const TrapFootprint& sawFootprint = *findFootprint(Cell::Saw);

// Writes the cell over the footprint of the trap at (r, c); writes outside the map are skipped.
void fillFootprint(TileMap& map, int mapWidth, const TrapFootprint& footprint, int r, int c, char cell) {
    forEachFootprintCell(footprint, r, c, [&](int row, int column) { setCell(map, mapWidth, row, column, cell); });
}

// The same for one row of the footprint, counted from its top.
void fillFootprintRow(TileMap& map, int mapWidth, const TrapFootprint& footprint, int r, int c, int row, char cell) {
    for (int dc = footprint.left; dc < footprint.left + footprint.width; ++dc)
        setCell(map, mapWidth, r + footprint.top + row, c + dc, cell);
}

// Cells whose screen position lies within the margin around the window, as a half-open index
// range. The test is monotonic in the index, so the range holds exactly the cells that pass it.
struct Span {
    int first;
    int last;
};

bool inView(int index, float camera, float extent) {
    const float screen = static_cast<float>(index * tileSize) - camera;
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
                const sf::Vector2f at(static_cast<float>(c * tileSize) - cameraX,
                                      static_cast<float>(r * tileSize) - cameraY);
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
        case Cell::DeadlyGround: {
            const TileRect& tile = deadlyGroundRect;
            tileSprite.setTextureRect(sf::IntRect(tile.left, tile.top, tile.width, tile.height));
            drawSprite(tileSprite, sf::Vector2f(at.x, at.y + 5 * pixelScale), present);
            break;
        }
        case Cell::Obelisk:
            f = wrapClock(obeliskClock, 13);
            obeliskSprite.setTextureRect(frame(cuts::obelisk, f));
            drawSprite(obeliskSprite, sf::Vector2f(at.x, static_cast<float>(r * tileSize - 130) - cameraY), present);
            break;
        case Cell::LightningTrap:
            runLightning(r, c);
            f = static_cast<int>(lightningClock);
            lightningTrapSprite.setTextureRect(frame(cuts::lightningTrap, f));
            drawSprite(lightningTrapSprite, at, present);
            break;
        case Cell::FireTrap:
            f = wrapClock(fireClock, 9);
            fireTrapSprite.setTextureRect(frame(cuts::fireTrap, f));
            drawSprite(fireTrapSprite, sf::Vector2f(at.x, at.y - 85), present);
            break;
        case Cell::Door:
            if (mapDrawing.doorCounts != sf::Vector2i(player.keys, requiredKeys)) {  // rebuilt only on a change
                mapDrawing.doorCounts = sf::Vector2i(player.keys, requiredKeys);
                doorText.setString(std::to_string(player.keys) + " / " + std::to_string(requiredKeys) + " keys found.");
            }
            drawSprite(doorSprite, sf::Vector2f(at.x, at.y - 80), present);
            doorText.setPosition(at.x, at.y - 100);
            if (present) drawText(doorText);
            break;
        case Cell::Diamond:
            f = wrapClock(diamondClock, 5);
            mapDiamondSprite.setTextureRect(frame(cuts::diamond, f));
            drawSprite(mapDiamondSprite, at, present);
            break;
        case Cell::Key:
            f = wrapClock(keyClock, 12);
            mapKeySprite.setTextureRect(frame(cuts::key, f));
            drawSprite(mapKeySprite, at, present);
            break;
        default:  // empty, hazard, enemy cells and the second pass's characters
            break;
    }
}

void Level::secondPassCell(int r, int c, sf::Vector2f at, bool present) {
    int f = 0;
    switch (cellAt(map, mapWidth, r, c)) {
        case Cell::ExtraLife:
            mapLifeSprite.setTextureRect(rectOf(cuts::life));
            drawSprite(mapLifeSprite, at, present);
            break;
        case Cell::CeilingTrap:
            runCeilingTrap(r, c);
            f = static_cast<int>(ceilingTrapClock);
            ceilingTrapSprite.setTextureRect(frame(cuts::ceilingTrap, f));
            drawSprite(ceilingTrapSprite, at, present);
            break;
        case Cell::Saw:
            // The cell under a saw is deadly in every frame the saw is drawn.
            fillFootprint(map, mapWidth, sawFootprint, r, c, Cell::Hazard);
            f = wrapClock(sawClock, 16);
            sawSprite.setTextureRect(frame(cuts::saw, f));
            drawSprite(sawSprite, at, present);
            break;
        case Cell::Shield:
            drawSprite(mapShieldSprite, at, present);
            break;
        case Cell::SpeedBoost:
            drawSprite(mapSpeedBoostSprite, at, present);
            break;
        case Cell::JumpBoost:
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
    fillFootprint(map, mapWidth, lightningFootprint, r, c, f == 3 ? Cell::Hazard : Cell::Empty);
}

// The crusher fills a block two wide and three deep at frame 1, then clears it from the bottom.
void Level::runCeilingTrap(int r, int c) {
    const int f = wrapClock(ceilingTrapClock, 14);
    if (f == 1) {
        fillFootprint(map, mapWidth, ceilingFootprint, r, c, Cell::Hazard);
        return;
    }
    // The block's rows from its top: the bottom one clears at frame 5, the top one at frame 9.
    const int clearedRow = f == 5 ? 2 : f == 7 ? 1 : f == 9 ? 0 : -1;
    if (clearedRow < 0) return;
    fillFootprintRow(map, mapWidth, ceilingFootprint, r, c, clearedRow, Cell::Empty);
}
