#include "shell/Input.h"

#include "shell/Globals.h"

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

namespace input {
namespace {

class SfmlSource : public Source {
public:
    bool keyDown(int code) const override {
        // A damaged settings file can hold any number; SFML must only see real key codes.
        if (code < 0 || code >= sf::Keyboard::KeyCount) return false;
        // SFML reads the whole keyboard: keys typed into another program must not count.
        return windowFocused() && sf::Keyboard::isKeyPressed(static_cast<sf::Keyboard::Key>(code));
    }
    bool windowFocused() const override { return window.hasFocus(); }
    bool leftButtonDown() const override { return sf::Mouse::isButtonPressed(sf::Mouse::Left); }
    sf::Vector2i mousePosition() const override { return sf::Mouse::getPosition(window); }
};

const SfmlSource sfmlSource;
const Source* current = &sfmlSource;

}  // namespace

void use(const Source* source) { current = source ? source : &sfmlSource; }

bool keyDown(int code) { return current->keyDown(code); }
bool leftButtonDown() { return current->leftButtonDown(); }
sf::Vector2i mousePosition() { return current->mousePosition(); }
bool windowFocused() { return current->windowFocused(); }
// Like the keys, a pad drives the game only while its window has the focus.
bool padHeld(int action) { return windowFocused() && gamepads.held(action); }

}  // namespace input
