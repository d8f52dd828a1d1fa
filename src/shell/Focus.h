#pragma once
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <vector>

// One item of a screen that can take the focus: where it is drawn (and clicked), the row it sits
// in (Left and Right move only within a row), and whether it takes the focus at all (a locked level).
struct FocusItem {
    sf::FloatRect bounds;
    int row;
    bool enabled;
};

// The one item of a screen the keyboard and the pads act on, which is also the item lit as under
// the mouse: moving the mouse onto an item moves the focus there. Each screen (a menu screen, an
// overlay) has a start item; the focus goes back to it whenever another screen takes over.
class Focus {
public:
    int index = 0;

    // Makes `view` the screen shown; a screen coming into view puts the focus on its start item,
    // where it stays until a key, a button or a move of the mouse changes it.
    void show(int view, int start);

    // A mouse that has moved since the last look and rests on an item (`hovered`, or -1 for none,
    // as the screen's own hover test finds it) moves the focus there.
    void follow(sf::Vector2i mouse, int hovered);

    // The enabled item `step` places away in screen order, wrapping at the ends.
    void step(const std::vector<FocusItem>& items, int step);
    // The same within the focused item's row, stopping at its ends.
    void stepInRow(const std::vector<FocusItem>& items, int step);

private:
    int shownView = -1;
    bool pointerKnown = false;
    sf::Vector2i pointerSeen;
};
