#pragma once
// Which map cells are near enough the window to be drawn and to run their cycles: those whose
// screen position lies within a margin around the window.
#include "level/WorldGeometry.h"

inline constexpr float cullMargin = 600;

inline bool inView(int index, float camera, float extent) {
    const float screen = static_cast<float>(index * tileSize) - camera;
    return !(screen < -cullMargin) && !(screen > extent + cullMargin);
}

// The cells that pass inView as a half-open index range. The test is monotonic in the index, so
// the range holds exactly the cells that pass it.
struct Span {
    int first;
    int last;
};

inline Span visibleSpan(float camera, float extent, int count) {
    int first = static_cast<int>((camera - cullMargin) / tileSize);
    first = first < 0 ? 0 : (first > count ? count : first);
    while (first > 0 && inView(first - 1, camera, extent)) --first;
    while (first < count && !inView(first, camera, extent)) ++first;
    int last = first;
    while (last < count && inView(last, camera, extent)) ++last;
    return Span{first, last};
}
