#pragma once
#include <string>
#include <vector>

// Printable key names by SFML key code, 0 to 106.
extern std::vector<std::string> keyNames;

// The list as built at start-up.
std::vector<std::string> makeKeyNames();

// The name of a key code; a code without an entry (a damaged settings file) gets a placeholder.
const std::string& keyName(int code);
