#include "shell/ButtonPlate.h"

#include "shell/Globals.h"
#include "shell/TextFit.h"

namespace {

constexpr float litInkShare = 0.35f;

sf::Color darkened(sf::Color c) {
    auto part = [](sf::Uint8 v) { return static_cast<sf::Uint8>(v * litInkShare); };
    return {part(c.r), part(c.g), part(c.b), c.a};
}

}  // namespace

namespace buttonPlate {

sf::FloatRect place(sf::Sprite& plate, sf::Vector2f topLeft) {
    plate.setPosition(topLeft);
    // Read after the move, so the rectangle is at the new place with the plate's scale applied.
    return plate.getGlobalBounds();
}

void draw(sf::Sprite& plate, sf::Text& label, bool lit, sf::Color plain) {
    plate.setColor(lit ? litTint() : plain);
    window.draw(plate);
    const sf::Color fill = label.getFillColor(), outline = label.getOutlineColor();
    // Lit, the whole label is dark ink: a light outline would melt into the lit wood.
    if (lit) {
        label.setFillColor(darkened(fill));
        label.setOutlineColor(darkened(fill));
    }
    window.draw(label);
    label.setFillColor(fill);
    label.setOutlineColor(outline);
}

// Lamp-lit wood: the plate's grain stays, warmer and a little darker, and its label darkens.
// A function rather than a constant, so that other files' constants may be made from it.
sf::Color litTint() { return {255, 190, 110, 255}; }

void centre(sf::Text& text) {
    const sf::FloatRect bounds = text.getLocalBounds();
    text.setOrigin(bounds.width / 2, bounds.height / 2);
}

void label(sf::Text& text, const sf::String& string) {
    text.setString(string);
    centre(text);
}

void fitOnPlate(sf::Text& text, const sf::FloatRect& plate) {
    const float margin = textFit::labelMargin;
    textFit::shrinkToFit(text, {plate.width - 2 * margin, plate.height - 2 * margin});
    textFit::centreInk(text);
    text.setPosition(plate.left + plate.width / 2, plate.top + plate.height / 2);
}

}  // namespace buttonPlate
