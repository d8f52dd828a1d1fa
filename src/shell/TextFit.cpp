/*
 * Measures a text's ink and then wraps, shrinks or centres the text to suit. Wrapping returns a
 * new string and leaves the text alone, while shrinking and centring change the text they are
 * given. The origin is computed from the ink of that moment, so a text is centred after its string
 * and size are settled.
 */
#include "shell/TextFit.h"

#include "shell/Globals.h"

#include <cmath>

namespace {

float inkWidth(const sf::Text& style, const std::string& line) {
    sf::Text probe(style);
    probe.setString(line);
    return probe.getLocalBounds().width;
}

// One line, broken where the wider of its two halves is narrowest, each half then broken again.
std::string wrapLine(const sf::Text& style, const std::string& line, float width) {
    if (inkWidth(style, line) <= width) return line;
    std::size_t best = std::string::npos;
    float bestWidth = 0;
    for (std::size_t at = line.find(' '); at != std::string::npos; at = line.find(' ', at + 1)) {
        // Neither half counts the space itself. Of four equally wide words the second space wins,
        // 2 against 2; on a tie the earlier space stays.
        const float wider = std::fmax(inkWidth(style, line.substr(0, at)), inkWidth(style, line.substr(at + 1)));
        if (best == std::string::npos || wider < bestWidth) {
            best = at;
            bestWidth = wider;
        }
    }
    // A single word wider than the room stays whole and overflows.
    if (best == std::string::npos) return line;
    // Both halves are shorter than the line, so the recursion ends.
    return wrapLine(style, line.substr(0, best), width) + "\n" + wrapLine(style, line.substr(best + 1), width);
}

}  // namespace

namespace textFit {

sf::FloatRect textArea() {
    const float x = windowMargin * window.width, y = windowMargin * window.height;
    return {x, y, window.width - 2 * x, window.height - 2 * y};
}

void centreInk(sf::Text& text) {
    const sf::FloatRect bounds = text.getLocalBounds();
    text.setOrigin(bounds.left + bounds.width / 2, bounds.top + bounds.height / 2);
}

bool shrinkToFit(sf::Text& text, sf::Vector2f room) {
    const unsigned designSize = text.getCharacterSize();
    const float outlineShare = designSize > 0 ? text.getOutlineThickness() / static_cast<float>(designSize) : 0;
    auto fits = [&] {
        const sf::FloatRect ink = text.getLocalBounds();
        return ink.width <= room.x && ink.height <= room.y;
    };
    if (fits()) return true;
    // A first guess in proportion, then down a pixel at a time: the ink does not scale exactly.
    const sf::FloatRect ink = text.getLocalBounds();
    // Ink 200 wide in a room of 100 gives 0.5, so a design size of 30 starts at 15.
    const float share = std::fmin(room.x / ink.width, room.y / ink.height);
    for (unsigned size = static_cast<unsigned>(std::fmax(1.0f, std::floor(static_cast<float>(designSize) * share)));
         size >= 1; --size) {
        text.setCharacterSize(size);
        text.setOutlineThickness(outlineShare * static_cast<float>(size));
        if (fits()) return true;
    }
    // The text is left at size 1 here, not put back to its design size.
    return false;
}

std::string wrapped(const sf::Text& text, const std::string& string, float width) {
    std::string result;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = string.find('\n', start);
        // On the last line end is npos, and substr stops at the string's end.
        result += wrapLine(text, string.substr(start, end - start), width);
        if (end == std::string::npos) return result;
        result += '\n';
        start = end + 1;
    }
}

}  // namespace textFit
