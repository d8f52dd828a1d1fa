#pragma once
// One painter per decoration. Each paints on a canvas exactly the size of its rectangle, so
// nothing it draws can reach a neighbouring picture.
#include "Canvas.h"

// Architecture.cpp
void paintWindowGallery(Canvas& c);     // M: three arched windows over a balustrade
void paintChainWithLantern(Canvas& c);  // A: its top 64 rows are the plain chain V
void paintNarrowWindow(Canvas& c);
void paintAlcove(Canvas& c);
void paintVent(Canvas& c);
void paintCobweb(Canvas& c);
void paintBeam(Canvas& c);
void paintFireplace(Canvas& c);
void paintWallTorch(Canvas& c);

// Furnishings.cpp
void paintBanner(Canvas& c);
void paintBookshelf(Canvas& c);
void paintArmour(Canvas& c);
void paintStatue(Canvas& c);
void paintCandelabra(Canvas& c);
void paintPortrait(Canvas& c);
void paintShieldTrophy(Canvas& c);

// Shared by both: a flame with its tip at the top of `area` and a warm glow around it.
void paintFlame(Canvas& c, sf::IntRect area, int seed);
void paintGlow(Canvas& c, sf::Vector2f centre, float radius);
