#pragma once
#include <SFML/System/Vector2.hpp>

// The one door to the keyboard and mouse state. The game answers from SFML; a test installs a
// scripted source. Nothing else in the game asks SFML for key or button state.
namespace input {

class Source {
public:
    virtual ~Source() = default;
    virtual bool keyDown(int code) const = 0;
    virtual bool leftButtonDown() const = 0;
    virtual sf::Vector2i mousePosition() const = 0;      // relative to the game window
    virtual bool windowFocused() const { return true; }  // the game window has the keyboard focus now
};

// Answers from the given source from now on; nullptr goes back to the real keyboard and mouse.
void use(const Source* source);

bool keyDown(int code);  // false for a code that names no key, and while the window lacks the focus
bool leftButtonDown();
sf::Vector2i mousePosition();
bool windowFocused();
// An action held on a game pad while the window has the focus; pads are real in the game and in
// tests alike (SDL's virtual pad).
bool padHeld(int action);

}  // namespace input
