#pragma once
// One frame of the map's drawing, collected in the painter's order and then drawn without what
// would be painted over anyway: the part of a tile or sprite that a later solid tile block hides,
// the clear blocks of a tile, anything outside the window, and the background behind solid blocks.
// A solid block that nothing earlier touches is drawn first, unblended, merged with its like in
// neighbouring cells into one large quad. Every pixel gets the colour it would get if everything
// were drawn in order. Positions are window pixels: the window keeps its default view.
#include "level/drawing/InkBounds.h"
#include "level/drawing/SpriteBatch.h"
#include "level/drawing/TileCoverage.h"

#include <SFML/Graphics/Text.hpp>
#include <cstdint>
#include <vector>

class MapLayer {
public:
    int hiddenItems = 0;  // in the last frame: sprites and tiles left out entirely

    // Starts a frame with the map's top-left corner drawn at (-cameraX, -cameraY).
    void begin(float cameraX, float cameraY, sf::Vector2u windowSize);
    // The window-filling background, drawn first where no solid block will cover it; an opaque
    // one is drawn without blending, which gives the same pixels for less work.
    void addBackground(const sf::Sprite& background, bool opaque);
    // A tile sprite placed at the top-left corner of map cell (row, column), one block per cell.
    void addTile(const sf::Sprite& sprite, const TileCoverage::Tile& tile, int row, int column);
    // Anything else: drawn whole unless every cell it touches is hidden.
    void addSprite(const sf::Sprite& sprite);
    // Drawn at the position given, in its place in the order, always.
    void addText(sf::Text& text, sf::Vector2f position);
    // Decides what is hidden and draws the rest, in order, through the batch.
    void finish(sf::RenderTarget& target, SpriteBatch& batch);

private:
    enum class Kind : std::uint8_t { Background, Tile, Sprite, Text };
    struct Item {
        Kind kind;
        bool opaque;          // every texel opaque: drawn without blending
        std::uint64_t shown;  // a tile's blocks to draw (bit j * width + i); else 1 or 0
        std::uint64_t first;  // of those, the solid blocks drawn before everything else
        const sf::Texture* texture;
        sf::Transform transform;
        sf::IntRect rect;
        sf::Color color;
        const TileCoverage::Tile* tile;
        int row, column;
        sf::Text* text;
        sf::Vector2f textPosition;
    };

    int cellIndex(int row, int column) const;  // -1 outside the window
    bool outside(const sf::Transform& transform, const sf::IntRect& rect) const;
    // Calls visit(cell index) for each window cell a box in window pixels touches.
    template <typename Visit>
    void forTouched(float left, float top, float right, float bottom, Visit visit) const;
    void pinTouched(float left, float top, float right, float bottom);
    bool hoisted(const Item& item, int i, int j) const;
    void drawSolids(sf::RenderTarget& target, SpriteBatch& batch);
    float cellLeft(int column) const;
    float cellTop(int row) const;
    void decideTile(Item& item);
    void decideSprite(Item& item);
    void drawTile(const Item& item, sf::RenderTarget& target, SpriteBatch& batch) const;
    void drawSprite(const Item& item, sf::RenderTarget& target, SpriteBatch& batch);
    void drawBackground(const Item& item, sf::RenderTarget& target, SpriteBatch& batch);

    InkBounds ink;  // a sprite is drawn as the part of it that has ink
    std::vector<Item> items;
    std::vector<std::uint8_t> covered;  // window cells a solid block drawn later paints over
    std::vector<std::uint8_t> pinned;   // covered cells something earlier draws on: kept in order
    // Cells labelled by what is drawn there first (a solid picture, or the background), -1 for
    // nothing, gathered into rectangles of one label.
    std::vector<int> labels;
    struct Patch {
        int label;
        int row, column, high, wide;  // in window cells
    };
    std::vector<Patch> rectangles;
    void gatherRectangles(int largest);
    float cameraX = 0, cameraY = 0;
    sf::Vector2u size;
    int firstRow = 0, firstColumn = 0, rows = 0, columns = 0;
};
