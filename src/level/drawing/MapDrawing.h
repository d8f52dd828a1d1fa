#pragma once
// How a level's map is drawn: the painter, chosen once (the layered one in the game; tests and
// benchmarks pick the plain one to compare), and what the last drawing cost.
#include "level/drawing/LayeredPainter.h"
#include "level/drawing/PlainPainter.h"

#include <SFML/System/Vector2.hpp>

struct MapDrawing {
    enum class Painter { Plain, Layered };
    Painter painter = Painter::Layered;
    PlainPainter plain;
    LayeredPainter layered;
    int cellsVisited = 0;             // in the last drawing
    sf::Vector2i doorCounts{-1, -1};  // keys found and required the door text was last built for

    MapPainter& chosen() { return painter == Painter::Plain ? static_cast<MapPainter&>(plain) : layered; }
    const MapPainter& chosen() const {
        return painter == Painter::Plain ? static_cast<const MapPainter&>(plain) : layered;
    }
};
