/*
 * Turns a level's pristine map into an image with one square of pixels per cell, then marks the
 * route and the failed items on top and saves it. The layers go down in that order because later
 * pixels overwrite earlier ones: route points cover cells, and rings cover both. The cell squares
 * fit by construction, while route points and rings are clipped against the image's size.
 */
#include "RoutePicture.h"

#include "level/Level.h"

#include <SFML/Graphics/Image.hpp>
#include <string>

namespace {

constexpr int cellPixels = 4;

struct CellColour {
    std::string cells;
    sf::Color colour;
};
// Searched from the top after solid cells are ruled out, so the first entry whose string holds the
// cell decides. The strings are lists of cell characters, which lets several kinds share a colour.
const CellColour cellColours[] = {
    {{Cell::Diamond}, sf::Color(60, 230, 255)},
    {{Cell::Key}, sf::Color(255, 230, 0)},
    {{Cell::Door}, sf::Color(40, 220, 60)},
    {{Cell::Obelisk}, sf::Color(250, 250, 250)},
    {{Cell::ExtraLife}, sf::Color(255, 120, 190)},
    {{Cell::Shield, Cell::SpeedBoost, Cell::JumpBoost}, sf::Color(200, 90, 255)},
    {{Cell::EnemyStart, Cell::TurnMarker}, sf::Color(255, 30, 30)},
    {{Cell::Saw}, sf::Color(255, 0, 80)},
    {{Cell::LightningTrap}, sf::Color(140, 220, 255)},
    {{Cell::FireTrap}, sf::Color(255, 90, 20)},
    {{Cell::CeilingTrap}, sf::Color(190, 60, 220)},
    {{Cell::DeadlyGround}, sf::Color(150, 20, 20)},
};
const sf::Color solidColour(120, 110, 100);
const sf::Color emptyColour(28, 30, 46);
const sf::Color routeColour(255, 255, 255);
const sf::Color missedColour(255, 0, 0);

sf::Color colourOf(char cell) {
    if (isSolid(cell)) return solidColour;
    for (const CellColour& entry : cellColours)
        if (entry.cells.find(cell) != std::string::npos) return entry.colour;
    return emptyColour;  // space and decorations
}

// Has no bounds test: r and c must lie inside the map the image was sized from.
void fillCell(sf::Image& image, int r, int c, sf::Color colour) {
    for (int y = 0; y < cellPixels; ++y)
        for (int x = 0; x < cellPixels; ++x)
            image.setPixel(static_cast<unsigned>(c * cellPixels + x), static_cast<unsigned>(r * cellPixels + y),
                           colour);
}

// A square outline 10 pixels wide, starting 3 pixels outside the cell. For column 5, whose pixels
// are 20 to 23, it runs from 17 to 26. Cells at the border push it past the image, hence the test
// before setPixel.
void ring(sf::Image& image, int r, int c) {
    const int x0 = c * cellPixels - 3, y0 = r * cellPixels - 3, size = cellPixels + 6;
    const sf::Vector2u dims = image.getSize();
    for (int k = 0; k < size; ++k)
        for (const auto& [x, y] :
             {std::pair{x0 + k, y0}, {x0 + k, y0 + size - 1}, {x0, y0 + k}, {x0 + size - 1, y0 + k}})
            if (x >= 0 && y >= 0 && x < static_cast<int>(dims.x) && y < static_cast<int>(dims.y))
                image.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), missedColour);
}

}  // namespace

bool writeRoutePicture(const std::string& file, const Level& level, const std::vector<sf::Vector2f>& path,
                       const std::vector<ItemReach>& items) {
    sf::Image image;
    image.create(static_cast<unsigned>(level.mapWidth * cellPixels), static_cast<unsigned>(level.mapRows * cellPixels),
                 emptyColour);
    for (int r = 0; r < level.mapRows; ++r)
        for (int c = 0; c < level.mapWidth; ++c)
            fillCell(image, r, c, colourOf(cellAt(level.pristineMap, level.mapWidth, r, c)));
    // World units to picture pixels: a point one tileSize from the origin lands on pixel 4.
    const float scale = static_cast<float>(cellPixels) / tileSize;
    const sf::Vector2u dims = image.getSize();
    for (const sf::Vector2f& point : path) {
        const int x = static_cast<int>(point.x * scale), y = static_cast<int>(point.y * scale);
        if (x >= 0 && y >= 0 && x < static_cast<int>(dims.x) && y < static_cast<int>(dims.y))
            image.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), routeColour);
    }
    // An item that can be taken but shuts the player off from the door is ringed too.
    for (const ItemReach& item : items)
        if (!item.reached || !item.doorAfter) ring(image, item.cell.row, item.cell.column);
    return image.saveToFile(file);
}
