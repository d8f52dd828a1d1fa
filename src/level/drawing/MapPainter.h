#pragma once
// Where a frame's map goes, chosen once for the frame: the plain painter (the reference the tests
// compare against) or the layered one the game uses. Both are fed the same pieces in the painter's
// order and must put the same pixels on the window.
#include "level/drawing/TileCoverage.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

class MapPainter {
public:
    int spritesDrawn = 0;  // sprites and tiles the map asked for in the last frame, hidden or not
    int textsDrawn = 0;
    double fill = 0;  // window pixels covered by what was drawn, the background included, overdraw counted

    MapPainter() = default;
    MapPainter(const MapPainter&) = default;
    MapPainter& operator=(const MapPainter&) = default;
    virtual ~MapPainter() = default;

    // Whether the map must offer every cell of the map (each tested against the view) rather than
    // only the span in view: the same cells pass either way.
    virtual bool visitsEveryCell() const = 0;
    // Starts a frame; the background, when given, goes under the map.
    virtual void begin(sf::RenderTarget& target, sf::Vector2f camera, const sf::Sprite* background,
                       bool opaqueBackground) = 0;
    // A tile placed at the top-left corner of map cell (row, column).
    virtual void addTile(const sf::Sprite& sprite, const TileCoverage::Tile& tile, int row, int column) = 0;
    virtual void addSprite(const sf::Sprite& sprite) = 0;
    virtual void addText(sf::Text& text) = 0;
    // Everything added is on the target once this returns.
    virtual void finish() = 0;
    virtual int drawCalls() const = 0;  // in the last frame
    virtual int quads() const = 0;      // in the last frame
};
