#pragma once
// How a level's map is drawn. The defaults are the fast path; the others stay for the benchmarks
// and for the tests that prove both paths give the same pixels and the same map.
#include "level/drawing/MapLayer.h"
#include "level/drawing/SpriteBatch.h"

#include <SFML/System/Vector2.hpp>

struct MapDrawing {
    bool byRange = true;  // visit only the rows and columns in view, not every cell
    bool batched = true;  // draw runs of sprites that share a texture in one call
    // (batched only) leave out what later solid tiles paint over, the background included
    bool hidesCovered = true;
    bool backgroundPending = false;  // this frame's background is drawn by the next drawMap that draws
    SpriteBatch batch;
    MapLayer layer;
    int cellsVisited = 0;  // in the last drawMap
    int spritesDrawn = 0;  // sprites the map asked for, hidden or not
    int textsDrawn = 0;
    double fill = 0;                  // window pixels covered by what was drawn, the background when drawn here
    sf::Vector2i doorCounts{-1, -1};  // keys found and required the door text was last built for
    // draw calls the last drawMap issued
    int drawCalls() const { return (batched ? batch.drawCalls : spritesDrawn) + textsDrawn; }
};
