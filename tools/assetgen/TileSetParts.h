#pragma once
// The three families of pictures that share the tile set image, each drawn at its own place.
#include "Canvas.h"

void paintSolidTiles(Canvas& sheet);                     // 'a'..'m' and the deadly ground 'n'
void paintDecorations(Canvas& sheet);                    // 'A'..'Z' and 'v'
void paintNightCastle(Canvas& sheet, sf::IntRect area);  // the menu and pause backdrop
