// The cells around the camera: the trap cycles a world step runs on them, and their drawing.
#include "level/Level.h"

#include "level/TileLegend.h"
#include "level/ViewSpan.h"
#include "level/drawing/TileCoverage.h"
#include "shell/FrameCuts.h"
#include "shell/Globals.h"

#include <iterator>
#include <string>

namespace {

// Sets a clock back to 0 (not modulo) once it reaches its cycle; returns the frame to show.
int wrapClock(float& clock, float cycle) {
    if (clock >= cycle) clock = 0;
    return static_cast<int>(clock);
}

constexpr const TrapFootprint& lightningFootprint = *findFootprint(Cell::LightningTrap);
constexpr const TrapFootprint& ceilingFootprint = *findFootprint(Cell::CeilingTrap);
constexpr const TrapFootprint& sawFootprint = *findFootprint(Cell::Saw);
// The frame in which each row of the crusher's block clears, its top row first.
constexpr int crusherRowClears[] = {9, 7, 5};
static_assert(std::size(crusherRowClears) == ceilingFootprint.depth);

// Writes the cell over the footprint of the trap at (r, c); writes outside the map are skipped.
void fillFootprint(TileMap& map, int mapWidth, const TrapFootprint& footprint, int r, int c, char cell) {
    forEachFootprintCell(footprint, r, c, [&](int row, int column) { setCell(map, mapWidth, row, column, cell); });
}

// The same for one row of the footprint, counted from its top.
void fillFootprintRow(TileMap& map, int mapWidth, const TrapFootprint& footprint, int r, int c, int row, char cell) {
    for (int dc = footprint.left; dc < footprint.left + footprint.width; ++dc)
        setCell(map, mapWidth, r + footprint.top + row, c + dc, cell);
}

// The frame of an animated kind as wrapClock would give it, leaving the clock as it is: the
// drawing changes nothing.
int shownFrame(const Scene& scene, char cell) {
    const float clock = scene.clockOf(cell);
    return clock >= static_cast<float>(findAnimation(cell)->cycle) ? 0 : static_cast<int>(clock);
}

// How the cells to visit are given: the spans in view, which hold exactly the cells that pass the
// view test, or the whole map, each cell tested.
enum class Cells { InViewSpans, EveryCellTested };

// Calls visit(pass, r, c, at) for each cell in view, in two passes, row by row; at is the cell's
// top-left corner on the window.
template <class Visit>
int visitInView(float cameraX, float cameraY, Span rows, Span columns, Cells given, Visit visit) {
    const bool test = given == Cells::EveryCellTested;
    int visited = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (int r = rows.first; r < rows.last; ++r)
            for (int c = columns.first; c < columns.last; ++c) {
                if (test && (!inView(r, cameraY, window.height) || !inView(c, cameraX, window.width))) continue;
                ++visited;
                visit(pass, r, c,
                      sf::Vector2f(static_cast<float>(c * tileSize) - cameraX,
                                   static_cast<float>(r * tileSize) - cameraY));
            }
    return visited;
}

}  // namespace

void Level::visitTraps() {
    const Span rows = visibleSpan(cameraY, window.height, mapRows);
    const Span columns = visibleSpan(cameraX, window.width, mapWidth);
    visitInView(cameraX, cameraY, rows, columns, Cells::InViewSpans, [this](int pass, int r, int c, sf::Vector2f) {
        const char cell = cellAt(map, mapWidth, r, c);
        const CellAnimation* animation = findAnimation(cell);
        if (animation && animation->pass == pass) runCell(*animation, r, c);
    });
}

// A kind's clock wraps when one of its cells is visited; the traps write their hazard cells.
void Level::runCell(const CellAnimation& animation, int r, int c) {
    const int f = wrapClock(clockOf(animation.cell), static_cast<float>(animation.cycle));
    switch (animation.cell) {
        case Cell::LightningTrap:
            runLightning(animation, r, c, f);
            break;
        case Cell::CeilingTrap:
            runCeilingTrap(animation, r, c, f);
            break;
        case Cell::Saw:
            // The cell under a saw is deadly in every frame the saw is in view.
            fillFootprint(map, mapWidth, sawFootprint, r, c, Cell::Hazard);
            break;
        default:
            break;
    }
}

void Level::drawWorld() {
    paintMap(&backgroundSprite);
    player.draw();
    for (Enemy& enemy : enemies) enemy.draw();
}

void Level::drawMap() { paintMap(nullptr); }

void Level::paintMap(const sf::Sprite* background) {
    MapPainter& painter = mapDrawing.chosen();
    painter.begin(window, sf::Vector2f(cameraX, cameraY), background, backgroundIsOpaque());
    // The plain painter is offered every cell, the layered one only the span in view: the same cells pass.
    const bool everyCell = painter.visitsEveryCell();
    const Span rows = everyCell ? Span{0, mapRows} : visibleSpan(cameraY, window.height, mapRows);
    const Span columns = everyCell ? Span{0, mapWidth} : visibleSpan(cameraX, window.width, mapWidth);
    const Cells given = everyCell ? Cells::EveryCellTested : Cells::InViewSpans;
    mapDrawing.cellsVisited =
        visitInView(cameraX, cameraY, rows, columns, given, [&](int pass, int r, int c, sf::Vector2f at) {
            if (pass == 0)
                paintFirstPass(painter, r, c, at);
            else
                paintSecondPass(painter, r, c, at);
        });
    painter.finish();
}

void Level::paintSprite(MapPainter& painter, sf::Sprite& sprite, sf::Vector2f at) {
    sprite.setPosition(at);
    painter.addSprite(sprite);
}

// A solid or decoration tile at cell (r, c): the layered painter may draw only its blocks that stay visible.
void Level::paintTile(MapPainter& painter, const TileRect& tile, sf::Vector2f at, int r, int c) {
    tileSprite.setTextureRect(sf::IntRect(tile.left, tile.top, tile.width, tile.height));
    tileSprite.setPosition(at);
    painter.addTile(tileSprite, tileSetCoverage().tile(static_cast<int>(&tile - tileRects)), r, c);
}

void Level::paintFirstPass(MapPainter& painter, int r, int c, sf::Vector2f at) {
    const char cell = cellAt(map, mapWidth, r, c);
    if (const TileRect* tile = findTileRect(cell)) {
        paintTile(painter, *tile, at, r, c);
        return;
    }
    switch (cell) {
        case Cell::DeadlyGround: {
            const TileRect& tile = deadlyGroundRect;
            tileSprite.setTextureRect(sf::IntRect(tile.left, tile.top, tile.width, tile.height));
            paintSprite(painter, tileSprite, sf::Vector2f(at.x, at.y + 5 * pixelScale));
            break;
        }
        case Cell::Obelisk:
            obeliskSprite.setTextureRect(frame(cuts::obelisk, shownFrame(*this, Cell::Obelisk)));
            paintSprite(painter, obeliskSprite, sf::Vector2f(at.x, static_cast<float>(r * tileSize - 130) - cameraY));
            break;
        case Cell::LightningTrap:
            lightningTrapSprite.setTextureRect(frame(cuts::lightningTrap, shownFrame(*this, Cell::LightningTrap)));
            paintSprite(painter, lightningTrapSprite, at);
            break;
        case Cell::FireTrap:
            fireTrapSprite.setTextureRect(frame(cuts::fireTrap, shownFrame(*this, Cell::FireTrap)));
            paintSprite(painter, fireTrapSprite, sf::Vector2f(at.x, at.y - 85));
            break;
        case Cell::Door:
            if (mapDrawing.doorCounts != sf::Vector2i(player.keys, requiredKeys)) {  // rebuilt only on a change
                mapDrawing.doorCounts = sf::Vector2i(player.keys, requiredKeys);
                doorText.setString(std::to_string(player.keys) + " / " + std::to_string(requiredKeys) + " keys found.");
            }
            paintSprite(painter, doorSprite, sf::Vector2f(at.x, at.y - 80));
            doorText.setPosition(at.x, at.y - 100);
            painter.addText(doorText);
            break;
        case Cell::Diamond:
            mapDiamondSprite.setTextureRect(frame(cuts::diamond, shownFrame(*this, Cell::Diamond)));
            paintSprite(painter, mapDiamondSprite, at);
            break;
        case Cell::Key:
            mapKeySprite.setTextureRect(frame(cuts::key, shownFrame(*this, Cell::Key)));
            paintSprite(painter, mapKeySprite, at);
            break;
        default:  // empty, hazard, enemy cells and the second pass's characters
            break;
    }
}

void Level::paintSecondPass(MapPainter& painter, int r, int c, sf::Vector2f at) {
    switch (cellAt(map, mapWidth, r, c)) {
        case Cell::ExtraLife:
            mapLifeSprite.setTextureRect(rectOf(cuts::life));
            paintSprite(painter, mapLifeSprite, at);
            break;
        case Cell::CeilingTrap:
            ceilingTrapSprite.setTextureRect(frame(cuts::ceilingTrap, shownFrame(*this, Cell::CeilingTrap)));
            paintSprite(painter, ceilingTrapSprite, at);
            break;
        case Cell::Saw:
            sawSprite.setTextureRect(frame(cuts::saw, shownFrame(*this, Cell::Saw)));
            paintSprite(painter, sawSprite, at);
            break;
        case Cell::Shield:
            paintSprite(painter, mapShieldSprite, at);
            break;
        case Cell::SpeedBoost:
            paintSprite(painter, mapSpeedBoostSprite, at);
            break;
        case Cell::JumpBoost:
            paintSprite(painter, mapJumpBoostSprite, at);
            break;
        default:
            break;
    }
}

// The bolt makes the five cells below deadly as it strikes and clears them when it has passed.
void Level::runLightning(const CellAnimation& lightning, int r, int c, int f) {
    if (f != lightning.deadlyFrom && f != lightning.deadlyUntil) return;
    fillFootprint(map, mapWidth, lightningFootprint, r, c, f == lightning.deadlyFrom ? Cell::Hazard : Cell::Empty);
}

// The crusher fills its block as it falls, then clears it from the bottom, one row at a time.
void Level::runCeilingTrap(const CellAnimation& crusher, int r, int c, int f) {
    if (f == crusher.deadlyFrom) {
        fillFootprint(map, mapWidth, ceilingFootprint, r, c, Cell::Hazard);
        return;
    }
    for (int row = 0; row < ceilingFootprint.depth; ++row)
        if (f == crusherRowClears[row]) fillFootprintRow(map, mapWidth, ceilingFootprint, r, c, row, Cell::Empty);
}
