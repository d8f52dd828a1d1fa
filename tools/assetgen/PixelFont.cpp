/*
 * Draws short labels from a built-in table of letter shapes held as text. drawText looks up each
 * character's rows with rowsOf and paints a scale-sized square for each 'x', stepping right by the
 * shared advance. textWidth uses the same advance, so a caller can measure a label before placing
 * it. Text stays on one line: a newline has no glyph and draws as a box.
 */
#include "PixelFont.h"

namespace pixelFont {

namespace {

struct Glyph {
    char character;
    // Eighteen cells and five separators make 23 characters. drawText indexes them without
    // checking the length, so a shorter string would be read past its end.
    const char* rows;  // six rows of three, separated by spaces; 'x' is ink
};

const Glyph glyphs[] = {
    {'A', ".x. x.x xxx x.x x.x ..."}, {'B', "xx. x.x xx. x.x xx. ..."}, {'C', ".xx x.. x.. x.. .xx ..."},
    {'D', "xx. x.x x.x x.x xx. ..."}, {'E', "xxx x.. xx. x.. xxx ..."}, {'F', "xxx x.. xx. x.. x.. ..."},
    {'G', ".xx x.. x.x x.x .xx ..."}, {'H', "x.x x.x xxx x.x x.x ..."}, {'I', "xxx .x. .x. .x. xxx ..."},
    {'J', "..x ..x ..x x.x .x. ..."}, {'K', "x.x x.x xx. x.x x.x ..."}, {'L', "x.. x.. x.. x.. xxx ..."},
    {'M', "x.x xxx xxx x.x x.x ..."}, {'N', "x.x xxx xxx xxx x.x ..."}, {'O', ".x. x.x x.x x.x .x. ..."},
    {'P', "xx. x.x xx. x.. x.. ..."}, {'Q', ".x. x.x x.x xxx .xx ..."}, {'R', "xx. x.x xx. x.x x.x ..."},
    {'S', ".xx x.. .x. ..x xx. ..."}, {'T', "xxx .x. .x. .x. .x. ..."}, {'U', "x.x x.x x.x x.x xxx ..."},
    {'V', "x.x x.x x.x .x. .x. ..."}, {'W', "x.x x.x xxx xxx x.x ..."}, {'X', "x.x x.x .x. x.x x.x ..."},
    {'Y', "x.x x.x .x. .x. .x. ..."}, {'Z', "xxx ..x .x. x.. xxx ..."}, {'a', "... ... .xx x.x .xx ..."},
    {'b', "x.. x.. xx. x.x xx. ..."}, {'c', "... ... .xx x.. .xx ..."}, {'d', "..x ..x .xx x.x .xx ..."},
    {'e', "... .x. x.x xx. .xx ..."}, {'f', ".xx x.. xxx x.. x.. ..."}, {'g', "... .xx x.x .xx ..x xx."},
    {'h', "x.. x.. xx. x.x x.x ..."}, {'i', ".x. ... .x. .x. .x. ..."}, {'j', "..x ... ..x ..x x.x .x."},
    {'k', "x.. x.. x.x xx. x.x ..."}, {'l', "xx. .x. .x. .x. xxx ..."}, {'m', "... ... xxx xxx x.x ..."},
    {'n', "... ... xx. x.x x.x ..."}, {'o', "... ... .x. x.x .x. ..."}, {'p', "... ... xx. x.x xx. x.."},
    {'q', "... ... .xx x.x .xx ..x"}, {'r', "... ... .xx x.. x.. ..."}, {'s', "... .xx x.. ..x xx. ..."},
    {'t', ".x. .x. xxx .x. .xx ..."}, {'u', "... ... x.x x.x .xx ..."}, {'v', "... ... x.x x.x .x. ..."},
    {'w', "... ... x.x xxx xxx ..."}, {'x', "... ... x.x .x. x.x ..."}, {'y', "... ... x.x x.x .xx ..x"},
    {'z', "... ... xx. .x. .xx ..."}, {'0', "xxx x.x x.x x.x xxx ..."}, {'1', ".x. xx. .x. .x. xxx ..."},
    {'2', "xx. ..x .x. x.. xxx ..."}, {'3', "xx. ..x .x. ..x xx. ..."}, {'4', "x.x x.x xxx ..x ..x ..."},
    {'5', "xxx x.. xx. ..x xx. ..."}, {'6', ".xx x.. xxx x.x xxx ..."}, {'7', "xxx ..x .x. .x. .x. ..."},
    {'8', "xxx x.x xxx x.x xxx ..."}, {'9', "xxx x.x xxx ..x xx. ..."}, {' ', "... ... ... ... ... ..."},
    {'.', "... ... ... ... .x. ..."}, {',', "... ... ... ... .x. x.."}, {':', "... .x. ... .x. ... ..."},
    {'-', "... ... xxx ... ... ..."}, {'_', "... ... ... ... xxx ..."}, {'/', "..x ..x .x. x.. x.. ..."},
    {'(', ".x. x.. x.. x.. .x. ..."}, {')', ".x. ..x ..x ..x .x. ..."}, {'+', "... .x. xxx .x. ... ..."},
    {'=', "... xxx ... xxx ... ..."},
};

// Keeps the six-row layout of the table entries, so drawText needs no special case for it.
const char* const unknown = "xxx x.x x.x x.x xxx ...";

const char* rowsOf(char character) {
    for (const Glyph& glyph : glyphs)
        if (glyph.character == character) return glyph.rows;
    return unknown;
}

}  // namespace

int textWidth(const std::string& text, int scale) {
    // The last character has no gap after it, hence the minus one: three characters at scale 2
    // take (3 * 4 - 1) * 2 = 22 pixels. Without its own case, empty text would give a negative
    // width.
    return text.empty() ? 0 : (static_cast<int>(text.size()) * advance - 1) * scale;
}

void drawText(Canvas& c, int x, int y, const std::string& text, sf::Color colour, int scale) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        // Works byte by byte, so a character stored as several bytes in UTF-8 draws one box for
        // each.
        const char* rows = rowsOf(text[k]);
        // A row takes four characters of the string, three cells and a space, so row 5 begins at
        // index 20.
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 3; ++column)
                if (rows[row * 4 + column] == 'x')
                    c.fillRect(x + (static_cast<int>(k) * advance + column) * scale, y + row * scale, scale, scale,
                               colour);
    }
}

}  // namespace pixelFont
