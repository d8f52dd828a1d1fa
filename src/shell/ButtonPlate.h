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

// Tints the plate dark red while the mouse is over it, `plain` otherwise, and draws it.
void draw(sf::Sprite& plate, bool hovered, sf::Color plain);

// Origin on the middle of the text's box; call after its string, font, size and outline are set.
void centre(sf::Text& text);

// Gives a label a new string and centres it again on its new box.
void label(sf::Text& text, const sf::String& string);

}  // namespace buttonPlate
