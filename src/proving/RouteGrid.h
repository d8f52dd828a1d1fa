#pragma once
// A coarse picture of where the player's body can be, cell by cell, for steering a search: which
// body positions fit between the walls, cost fields towards chosen cells, and where the timed
// hazards are. It guides; the level's own frames decide what actually happens.
#include "level/TileMap.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <cstdint>
#include <vector>

class RouteGrid {
public:
    // The kind of a trap whose deadly cells come and go (its Danger bit), or 0 for any other cell;
    // hazardsNear gives these bits.
    static unsigned hazardOf(char cell);
    static constexpr std::int32_t unreachable = INT32_MAX / 4;
    // Cost units: frames of running at 60 fps, about four per cell.
    static constexpr std::int32_t acrossCost = 4, upCost = 4, downCost = 2;

    int rows = 0;
    int columns = 0;

    RouteGrid(const TileMap& map, int mapWidth);

    // A body whose feet are in row r and whose left edge is in column c fits (crouched, at least).
    bool fits(int r, int c) const;
    // Cost from every body position to the nearest one that touches any of the cells.
    std::vector<std::int32_t> costTo(const std::vector<sf::Vector2i>& cells) const;
    // The field's cost at a body, between the two positions its left edge lies between.
    float costAt(const std::vector<std::int32_t>& field, const sf::FloatRect& body) const;
    // The field's least cost over the body positions that touch a cell (x column, y row).
    std::int32_t costAtCell(const std::vector<std::int32_t>& field, sf::Vector2i cell) const;
    unsigned hazardsNear(const sf::FloatRect& body) const;
    // A place where only a crouched body passes is close.
    bool lowPassageNear(const sf::FloatRect& body) const;

private:
    std::vector<std::uint8_t> fit;        // per position: 1 crouched fit, 2 standing fit
    std::vector<std::uint8_t> supported;  // a floor lies within a jump's height below
    std::vector<std::uint8_t> hazards;    // hazard bits within reach of the position
    std::vector<std::uint8_t> lowNear;

    int index(int r, int c) const { return r * columns + c; }
    bool inside(int r, int c) const { return r >= 0 && r < rows && c >= 0 && c < columns; }
    std::vector<std::int32_t> relax(std::vector<std::int32_t> cost, bool strict) const;
    sf::Vector2i positionOf(const sf::FloatRect& body) const;
    void findFits(const TileMap& map, int mapWidth);
    void findHazards(const TileMap& map, int mapWidth);
};
