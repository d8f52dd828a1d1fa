#pragma once
// Fitting texts into the room they have: a text keeps its design size wherever that fits, and only
// where it does not is it wrapped (a story) or made smaller (a label, a key name).
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/System/Vector2.hpp>
#include <string>

namespace textFit {

// Pixels kept free between a label's ink and the edges of its plate or box.
constexpr float labelMargin = 4;
// Share of the window's width kept free left and right of every text, and of its height above and below.
constexpr float windowMargin = 0.02f;

// The window less its text margin.
sf::FloatRect textArea();

// Origin on the middle of the text's ink, the font's offsets included, so the letters themselves
// sit centred on the text's position.
void centreInk(sf::Text& text);

// Makes the text smaller, outline and all, until its ink is no larger than the room; a text that
// already fits keeps its size. Returns false if even the smallest size does not fit.
bool shrinkToFit(sf::Text& text, sf::Vector2f room);

// The string with every line that is wider than `width`, set as the text is set, broken at the
// space that splits it most evenly, and again until each piece fits or has no space left. A
// break replaces a space, so the string keeps its length.
std::string wrapped(const sf::Text& text, const std::string& string, float width);

}  // namespace textFit
