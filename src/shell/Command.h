#pragma once
#include <SFML/Window/Event.hpp>

// What a key or a pad button asks of a menu or an overlay. The keyboard and the pads each turn
// their presses into these, so every screen answers both the same way.
enum class Command {
    None,
    Previous,  // Up, Shift+Tab: the item before in screen order
    Next,      // Down, Tab: the item after
    Left,      // the item before in the same row, or less volume
    Right,     // the item after in the same row, or more volume
    Activate,  // Return, keypad Enter, Space: as a click on the item
    Back,      // one screen back; in the pause menu, continue
    Pause,     // pause a running level, or continue a paused one
};

// The command a key press gives, with Escape as Back: the screen flow makes it Pause in a level.
Command commandForKey(const sf::Event::KeyEvent& key);
