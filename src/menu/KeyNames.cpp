/*
 * Key codes are turned into readable names by their position in a fixed table. makeKeyNames copies
 * the table into a vector, and keyName looks codes up in keyNames rather than in the table, so it
 * answers "Unknown" for everything while keyNames is empty.
 */
#include "menu/KeyNames.h"

namespace {

// The position is the code, so an entry inserted or moved renames every key after it. The default
// controls show the match: 57 is Space, 22 is W, 71 is Left and 37 is LControl.
const char* const keyNameTable[] = {
    "A",       "B",        "C",        "D",         "E",         "F",         "G",         "H",       "I",
    "J",       "K",        "L",        "M",         "N",         "O",         "P",         "Q",       "R",
    "S",       "T",        "U",        "V",         "W",         "X",         "Y",         "Z",       "Num0",
    "Num1",    "Num2",     "Num3",     "Num4",      "Num5",      "Num6",      "Num7",      "Num8",    "Num9",
    "Escape",  "LControl", "LShift",   "LAlt",      "LSystem",   "RControl",  "RShift",    "RAlt",    "RSystem",
    "Menu",    "LBracket", "RBracket", "Semicolon", "Comma",     "Period",    "Quote",     "Slash",   "Backslash",
    "Tilde",   "Equal",    "Hyphen",   "Space",     "Enter",     "Backspace", "Tab",       "PageUp",  "PageDown",
    "End",     "Home",     "Insert",   "Delete",    "Add",       "Subtract",  "Multiply",  "Divide",  "Left",
    "Right",   "Up",       "Down",     "Numpad0",   "Numpad1",   "Numpad2",   "Numpad3",   "Numpad4", "Numpad5",
    "Numpad6", "Numpad7",  "Numpad8",  "Numpad9",   "F1",        "F2",        "F3",        "F4",      "F5",
    "F6",      "F7",       "F8",       "F9",        "F10",       "F11",       "F12",       "F13",     "F14",
    "F15",     "Pause",    "KeyCount", "Dash",      "Backspace", "Backslash", "Semicolon", "Return",
};

// This catches a missing or extra name, but not two that are swapped.
static_assert(sizeof(keyNameTable) / sizeof(keyNameTable[0]) == 107, "one name per key code 0..106");

}  // namespace

std::vector<std::string> makeKeyNames() {
    return std::vector<std::string>(std::begin(keyNameTable), std::end(keyNameTable));
}

const std::string& keyName(int code) {
    static const std::string unknown = "Unknown";
    if (code < 0 || code >= static_cast<int>(keyNames.size())) return unknown;
    return keyNames[static_cast<std::size_t>(code)];
}
