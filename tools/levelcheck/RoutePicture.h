#pragma once
// A whole map at a few pixels per cell, one colour per kind of cell, with a route over it.
#include "proving/LevelCheck.h"

#include <SFML/System/Vector2.hpp>
#include <string>
#include <vector>

class Level;

// path holds world points (the body's centre per frame); items not reached are ringed in red.
bool writeRoutePicture(const std::string& file, const Level& level, const std::vector<sf::Vector2f>& path,
                       const std::vector<ItemReach>& items);
