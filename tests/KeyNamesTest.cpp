/*
 * Spot-checks the table that turns a key code into a name, at samples spread from its first entry
 * to its last, then the lookup that answers "Unknown" for codes outside the table at either end.
 */
#include "menu/KeyNames.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyNames, HoldOneNamePerKeyCode) {
    // Fatal on purpose: the samples below index the table directly, up to 106.
    ASSERT_EQ(keyNames.size(), 107u);
    const std::pair<int, const char*> samples[] = {
        {0, "A"},        {25, "Z"},          {26, "Num0"},       {36, "Escape"},     {37, "LControl"},
        {56, "Hyphen"},  {57, "Space"},      {58, "Enter"},      {71, "Left"},       {73, "Up"},
        {75, "Numpad0"}, {85, "F1"},         {99, "F15"},        {100, "Pause"},     {101, "KeyCount"},
        {102, "Dash"},   {103, "Backspace"}, {104, "Backslash"}, {105, "Semicolon"}, {106, "Return"},
    };
    for (const auto& [code, name] : samples) EXPECT_EQ(keyNames[static_cast<std::size_t>(code)], name) << code;
}

TEST(KeyNames, ACodeWithoutANameGetsThePlaceholder) {
    for (int code : {-1, 107, -2147483647, 5000}) EXPECT_EQ(keyName(code), "Unknown") << code;
    EXPECT_EQ(keyName(57), "Space");
}

}  // namespace
