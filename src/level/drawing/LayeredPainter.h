#pragma once
#include "level/drawing/MapLayer.h"
#include "level/drawing/MapPainter.h"
#include "level/drawing/SpriteBatch.h"

// The game's painter: only the span in view is offered, the pieces are collected in a MapLayer,
// which leaves out what later solid tiles paint over (the background included), and drawn through a
// SpriteBatch, one call per run of a texture.
class LayeredPainter : public MapPainter {
public:
    MapLayer layer;
    SpriteBatch batch;

    bool visitsEveryCell() const override { return false; }
    void begin(sf::RenderTarget& target, sf::Vector2f camera, const sf::Sprite* background,
               bool opaqueBackground) override;
    void addTile(const sf::Sprite& sprite, const TileCoverage::Tile& tile, int row, int column) override;
    void addSprite(const sf::Sprite& sprite) override;
    void addText(sf::Text& text) override;
    void finish() override;
    int drawCalls() const override { return batch.drawCalls + textsDrawn; }
    int quads() const override { return batch.sprites; }

private:
    sf::RenderTarget* target = nullptr;
};
