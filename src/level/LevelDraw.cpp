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
    return clock >= static_cast<float>(cellKind(cell).cycle) ? 0 : static_cast<int>(clock);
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
        const CellKind* animation = findAnimation(cellAt(map, mapWidth, r, c));
        if (animation && animation->pass == pass) runCell(*animation, r, c);
    });
}

// A kind's clock wraps when one of its cells is visited; the traps write their hazard cells.
void Level::runCell(const CellKind& kind, int r, int c) {
    const int f = wrapClock(clockOf(kind.cell), static_cast<float>(kind.cycle));
    switch (kind.trap) {
        case TrapRun::Always:
            fillFootprint(map, mapWidth, kind.footprint, r, c, Cell::Hazard);
            break;
        case TrapRun::Strikes:
            strike(kind, r, c, f);
            break;
        case TrapRun::None:
            break;
    }
}

// The trap fills its footprint as it strikes, then clears it from the bottom row up, clearStep
// frames a row, the top row last in its last deadly frame.
void Level::strike(const CellKind& trap, int r, int c, int f) {
    if (f == trap.deadlyFrom) {
        fillFootprint(map, mapWidth, trap.footprint, r, c, Cell::Hazard);
        return;
    }
    for (int row = 0; row < trap.footprint.depth; ++row)
        if (f == trap.deadlyUntil - row * trap.clearStep)
            fillFootprintRow(map, mapWidth, trap.footprint, r, c, row, Cell::Empty);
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
        visitInView(cameraX, cameraY, rows, columns, given,
                    [&](int pass, int r, int c, sf::Vector2f at) { paintCell(painter, pass, r, c, at); });
    painter.finish();
}

void Level::paintSprite(MapPainter& painter, sf::Sprite& sprite, sf::Vector2f at) {
    sprite.setPosition(at);
    painter.addSprite(sprite);
}

// A solid or decoration tile at cell (r, c): the layered painter may draw only its blocks that stay visible.
void Level::paintTile(MapPainter& painter, const CellKind& tile, sf::Vector2f at, int r, int c) {
    const TileRect& rect = tile.rect;
    tileSprite.setTextureRect(sf::IntRect(rect.left, rect.top, rect.width, rect.height));
    tileSprite.setPosition(at);
    painter.addTile(tileSprite, tileSetCoverage().tile(rowOf(tile)), r, c);
}

// The cell's picture if it is drawn in this pass; at is its top-left corner on the window.
void Level::paintCell(MapPainter& painter, int pass, int r, int c, sf::Vector2f at) {
    const CellKind& kind = cellKind(cellAt(map, mapWidth, r, c));
    if (kind.pass != pass) return;
    // Moved down on the window, or lifted in the world before the camera applies.
    const auto placed = [&] {
        return sf::Vector2f(at.x, kind.lift ? static_cast<float>(r * tileSize - kind.lift) - cameraY
                                            : at.y + static_cast<float>(kind.shift));
    };
    switch (kind.painted) {
        case Painted::Tile:
            paintTile(painter, kind, at, r, c);
            break;
        case Painted::FromTileSet:
            tileSprite.setTextureRect(sf::IntRect(kind.rect.left, kind.rect.top, kind.rect.width, kind.rect.height));
            paintSprite(painter, tileSprite, placed());
            break;
        case Painted::Sprite:
            paintOwnSprite(painter, kind, placed());
            break;
        case Painted::Nothing:
            break;
    }
    if (kind.effect == Effect::Door) paintDoorText(painter, at);
}

// A kind's own sprite, at its clock's frame when it runs through frames.
void Level::paintOwnSprite(MapPainter& painter, const CellKind& kind, sf::Vector2f at) {
    const KindPicture picture = pictureOf(kind.cell);
    if (!picture.sprite) return;
    if (picture.cut)
        picture.sprite->setTextureRect(kind.animated() ? frame(*picture.cut, shownFrame(*this, kind.cell))
                                                       : rectOf(*picture.cut));
    paintSprite(painter, *picture.sprite, at);
}

// How many keys the door still waits for, above it; the text is rebuilt only on a change.
void Level::paintDoorText(MapPainter& painter, sf::Vector2f at) {
    if (mapDrawing.doorCounts != sf::Vector2i(player.keys, requiredKeys)) {
        mapDrawing.doorCounts = sf::Vector2i(player.keys, requiredKeys);
        doorText.setString(std::to_string(player.keys) + " / " + std::to_string(requiredKeys) + " keys found.");
    }
    doorText.setPosition(at.x, at.y - 100);
    painter.addText(doorText);
}
