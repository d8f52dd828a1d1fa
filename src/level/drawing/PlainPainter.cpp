/*
 * Draws each piece on the target the moment it is added, so the order of calls is the painting
 * order. begin has to come first: it stores the target the other calls draw through and zeroes the
 * counters.
 */
#include "level/drawing/PlainPainter.h"

#include "level/drawing/SpriteBatch.h"

void PlainPainter::begin(sf::RenderTarget& frameTarget, sf::Vector2f, const sf::Sprite* background, bool) {
    target = &frameTarget;
    spritesDrawn = 0;
    textsDrawn = 0;
    fill = 0;
    if (!background) return;
    target->draw(*background);
    fill += windowArea(background->getGlobalBounds(), target->getSize());
}

void PlainPainter::addTile(const sf::Sprite& sprite, const TileCoverage::Tile&, int, int) { addSprite(sprite); }

void PlainPainter::addSprite(const sf::Sprite& sprite) {
    ++spritesDrawn;
    target->draw(sprite);
    fill += windowArea(sprite.getGlobalBounds(), target->getSize());
}

void PlainPainter::addText(sf::Text& text) {
    ++textsDrawn;
    target->draw(text);
}
