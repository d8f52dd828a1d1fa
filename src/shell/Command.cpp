/*
 * Maps a key press to a menu command by the first match in one table, after settling the single
 * case that depends on a modifier.
 */
#include "shell/Command.h"

namespace {

struct KeyCommand {
    sf::Keyboard::Key key;
    Command command;
};

// Tab moves forwards and, with Shift, backwards; SFML reports the keypad's Enter as Return.
constexpr KeyCommand keyCommands[] = {
    {sf::Keyboard::Up, Command::Previous},    {sf::Keyboard::Down, Command::Next},
    {sf::Keyboard::Left, Command::Left},      {sf::Keyboard::Right, Command::Right},
    {sf::Keyboard::Tab, Command::Next},       {sf::Keyboard::Return, Command::Activate},
    {sf::Keyboard::Space, Command::Activate}, {sf::Keyboard::Escape, Command::Back},
};

}  // namespace

Command commandForKey(const sf::Event::KeyEvent& key) {
    // Must come before the table, whose Tab entry ignores Shift and would answer Next.
    if (key.code == sf::Keyboard::Tab && key.shift) return Command::Previous;
    for (const KeyCommand& entry : keyCommands)
        if (entry.key == key.code) return entry.command;
    return Command::None;
}
