/*
 * Holds one focused index that keys and mouse share: show resets it when the view changes, follow
 * moves it only after the pointer has moved, and the two step methods look for the next enabled
 * item, leaving it alone if they find none.
 */
#include "shell/Focus.h"

#include "shell/Input.h"

void Focus::show(int view, int start) {
    if (view == shownView) return;
    shownView = view;
    index = start;
    // The mouse resting where it was when the screen opened does not take the focus from the start item.
    pointerSeen = input::mousePosition();
    pointerKnown = true;
}

void Focus::follow(sf::Vector2i mouse, int hovered) {
    if (pointerKnown && mouse == pointerSeen) return;
    pointerSeen = mouse;
    pointerKnown = true;
    if (hovered >= 0) index = hovered;
}

void Focus::step(const std::vector<FocusItem>& items, int step) {
    const int count = static_cast<int>(items.size());
    for (int tried = 1; tried <= count; ++tried) {
        // C++ remainders can be negative, hence the added count: from 0 of 3, step -1 gives -1,
        // then 2.
        const int candidate = ((index + step * tried) % count + count) % count;
        if (items[static_cast<std::size_t>(candidate)].enabled) {
            index = candidate;
            return;
        }
    }
}

void Focus::stepInRow(const std::vector<FocusItem>& items, int step) {
    const int count = static_cast<int>(items.size());
    if (index < 0 || index >= count) return;
    const int row = items[static_cast<std::size_t>(index)].row;
    for (int candidate = index + step; candidate >= 0 && candidate < count; candidate += step) {
        const FocusItem& item = items[static_cast<std::size_t>(candidate)];
        // This relies on a row's items being adjacent in the list.
        if (item.row != row) return;
        if (item.enabled) {
            index = candidate;
            return;
        }
    }
}
