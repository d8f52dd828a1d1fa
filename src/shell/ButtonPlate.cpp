/*
 * Moves, tints and labels sprites and texts that the caller owns, and draws plates straight to the
 * shared window.
 */
#include "shell/ButtonPlate.h"

#include "shell/Globals.h"

namespace {

const sf::Color hoverTint(100, 0, 0, 255);

}  // namespace

namespace buttonPlate {

sf::FloatRect place(sf::Sprite& plate, sf::Vector2f topLeft) {
    plate.setPosition(topLeft);
    // Read after the move, so the rectangle is at the new place with the plate's scale applied.
    return plate.getGlobalBounds();
}

void draw(sf::Sprite& plate, bool hovered, sf::Color plain) {
    plate.setColor(hovered ? hoverTint : plain);
    window.draw(plate);
}

void centre(sf::Text& text) {
    const sf::FloatRect bounds = text.getLocalBounds();
    text.setOrigin(bounds.width / 2, bounds.height / 2);
}

void label(sf::Text& text, const sf::String& string) {
    text.setString(string);
    centre(text);
}

}  // namespace buttonPlate
