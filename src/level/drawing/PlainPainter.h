#pragma once
#include "level/drawing/MapPainter.h"

// The reference: every cell tested, every piece drawn alone and at once, the background whole.
class PlainPainter : public MapPainter {
public:
    bool visitsEveryCell() const override { return true; }
    void begin(sf::RenderTarget& target, sf::Vector2f camera, const sf::Sprite* background,
               bool opaqueBackground) override;
    void addTile(const sf::Sprite& sprite, const TileCoverage::Tile& tile, int row, int column) override;
    void addSprite(const sf::Sprite& sprite) override;
    void addText(sf::Text& text) override;
    void finish() override {}
    int drawCalls() const override { return spritesDrawn + textsDrawn; }
    int quads() const override { return spritesDrawn; }

private:
    sf::RenderTarget* target = nullptr;
};
