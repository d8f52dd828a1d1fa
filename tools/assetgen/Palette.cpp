/*
 * Turns the one-character keys of pictures written as text into palette colours, through a table
 * searched from the top. Case matters: 'g' and 'G' are two tones of gold.
 */
#include "Palette.h"

namespace pal {

namespace {

struct KeyedColour {
    char key;
    sf::Color colour;
};

const KeyedColour keyedColours[] = {
    {'k', ink},    {'1', stone0}, {'2', stone1}, {'3', stone2}, {'4', stone3}, {'5', stone4}, {'b', wood0},
    {'B', wood1},  {'h', wood2},  {'H', wood3},  {'r', red0},   {'R', red1},   {'o', orange}, {'y', yellow},
    {'Y', pale},   {'g', gold0},  {'G', gold1},  {'c', cyan0},  {'C', cyan1},  {'i', cyan2},  {'n', green0},
    {'N', green1}, {'l', green2}, {'s', skin0},  {'S', skin1},  {'p', plum0},  {'P', plum1},  {'m', plum2},
    {'z', night0}, {'Z', night1}, {'W', white},
};

}  // namespace

sf::Color fromKey(char key) {
    for (const KeyedColour& entry : keyedColours)
        if (entry.key == key) return entry.colour;
    // '.' has no entry and so comes out transparent, as does a mistyped key.
    return clear;
}

}  // namespace pal
