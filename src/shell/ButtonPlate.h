#pragma once
// A button is a plate sprite with a label over it. The menu and the level interface each move one
// plate sprite from button to button and test the mouse with their own isHovered; these place,
// tint and label a plate the same way for both, so a plate is drawn exactly where it is clicked.
#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/System/String.hpp>
#include <SFML/System/Vector2.hpp>

namespace buttonPlate {

// Puts the plate's top-left corner on the point; returns the bounds the hover test is made against.
sf::FloatRect place(sf::Sprite& plate, sf::Vector2f topLeft);

// Draws the plate, lit while the mouse is over it and tinted `plain` otherwise, then its label.
// A lit plate keeps its wood in a warm light, and its label turns dark to stand out on it.
void draw(sf::Sprite& plate, sf::Text& label, bool lit, sf::Color plain);

// The tint of a lit plate, for the screens that light other buttons as clearly.
sf::Color litTint();

// Origin on the middle of the text's box; call after its string, font, size and outline are set.
void centre(sf::Text& text);

// Gives a label a new string and centres it again on its new box.
void label(sf::Text& text, const sf::String& string);

// Keeps a label at its design size where that fits its plate less the label margin, shrinks it
// where it does not, and centres its ink on the plate.
void fitOnPlate(sf::Text& text, const sf::FloatRect& plate);

}  // namespace buttonPlate
