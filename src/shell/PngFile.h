#pragma once
#include <SFML/Config.hpp>
#include <string>
#include <vector>

// A PNG file decoded to 8-bit RGBA by libpng, as SFML's image loader would decode the game's art,
// but with what is wrong said in words the game can put beside the file's name, and a header
// that claims more pixels than allowed refused before anything is allocated for them.
class PngFile {
public:
    std::vector<sf::Uint8> pixels;  // width * height * 4, rows from the top
    unsigned width = 0;
    unsigned height = 0;
    bool tooLarge = false;  // refused for its size alone

    // Reads and decodes a file; false, with what is wrong in problem, when it gives no image.
    bool read(const std::string& path, unsigned largestSide, std::string& problem);

    // Decodes the bytes of a whole file (already in memory).
    bool decode(const std::string& bytes, unsigned largestSide, std::string& problem);
};
