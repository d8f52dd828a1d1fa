#pragma once
// A 3 x 5 pixel font (lowercase letters reach one row lower) for the labels of the contact sheet:
// drawn straight into an image, so the generator needs no font file and no graphics context.
#include "Canvas.h"

#include <string>

namespace pixelFont {

constexpr int advance = 4, lineHeight = 7;  // in font pixels, before scaling

int textWidth(const std::string& text, int scale);
// Characters without a glyph draw as a small box.
void drawText(Canvas& c, int x, int y, const std::string& text, sf::Color colour, int scale);

}  // namespace pixelFont
