#pragma once
// One painter per decoration; each fills the rectangle it is given and nothing outside it.
#include "Canvas.h"

// Architecture.cpp
void paintWindowGallery(Canvas& c, sf::IntRect area);  // M: three arched windows over a balustrade
void paintChainWithLantern(Canvas& c, sf::IntRect area);  // A: its top 64 rows are the plain chain V
void paintNarrowWindow(Canvas& c, sf::IntRect area);
void paintAlcove(Canvas& c, sf::IntRect area);
void paintVent(Canvas& c, sf::IntRect area);
void paintCobweb(Canvas& c, sf::IntRect area);
void paintBeam(Canvas& c, sf::IntRect area);
void paintFireplace(Canvas& c, sf::IntRect area);
void paintWallTorch(Canvas& c, sf::IntRect area);

// Furnishings.cpp
void paintBanner(Canvas& c, sf::IntRect area);
void paintBookshelf(Canvas& c, sf::IntRect area);
void paintArmour(Canvas& c, sf::IntRect area);
void paintStatue(Canvas& c, sf::IntRect area);
void paintCandelabra(Canvas& c, sf::IntRect area);
void paintPortrait(Canvas& c, sf::IntRect area);
void paintShieldTrophy(Canvas& c, sf::IntRect area);

// Shared by both: a flame with its tip at the top of `area` and a warm glow around it.
void paintFlame(Canvas& c, sf::IntRect area, int seed);
void paintGlow(Canvas& c, sf::Vector2f centre, float radius, sf::IntRect clip);
