/*
 * Queues a frame's pieces in the layer after begin; only finish draws them, to the target begin
 * stored.
 */
#include "level/drawing/LayeredPainter.h"

void LayeredPainter::begin(sf::RenderTarget& frameTarget, sf::Vector2f camera, const sf::Sprite* background,
                           bool opaqueBackground) {
    target = &frameTarget;
    spritesDrawn = 0;
    textsDrawn = 0;
    fill = 0;
    batch.resetCounters();
    layer.begin(camera.x, camera.y, target->getSize());
    if (background) layer.addBackground(*background, opaqueBackground);
}

void LayeredPainter::addTile(const sf::Sprite& sprite, const TileCoverage::Tile& tile, int row, int column) {
    // Counts what is offered, including tiles the layer drops as outside the window.
    ++spritesDrawn;
    layer.addTile(sprite, tile, row, column);
}

void LayeredPainter::addSprite(const sf::Sprite& sprite) {
    ++spritesDrawn;
    layer.addSprite(sprite);
}

void LayeredPainter::addText(sf::Text& text) {
    ++textsDrawn;
    // The layer keeps a pointer to the text beside this position, so the text must live until
    // finish.
    layer.addText(text, text.getPosition());
}

void LayeredPainter::finish() {
    layer.finish(*target, batch);
    batch.flush(*target);
    fill = batch.fill;
}
