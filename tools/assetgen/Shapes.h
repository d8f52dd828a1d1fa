#pragma once
// Pixel-centre tests for the shapes both the canvas and the sketch fill; `visit(x, y)` is called
// for every pixel whose centre lies inside the shape.
#include <algorithm>
#include <cmath>
#include <vector>

#include <SFML/System/Vector2.hpp>

namespace shapes {

template <typename Visit>
void ellipse(float cx, float cy, float rx, float ry, Visit visit) {
    if (rx <= 0.0f || ry <= 0.0f) return;
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) visit(x, y);
        }
}

inline float distanceToSegment(sf::Vector2f p, sf::Vector2f a, sf::Vector2f b) {
    const sf::Vector2f ab = b - a, ap = p - a;
    const float length2 = ab.x * ab.x + ab.y * ab.y;
    const float t = length2 > 0.0f ? std::clamp((ap.x * ab.x + ap.y * ab.y) / length2, 0.0f, 1.0f) : 0.0f;
    const sf::Vector2f d = ap - ab * t;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

// A segment with round ends: a limb, a rope, a chain.
template <typename Visit>
void capsule(sf::Vector2f a, sf::Vector2f b, float radius, Visit visit) {
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - radius));
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + radius));
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - radius));
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + radius));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (distanceToSegment({x + 0.5f, y + 0.5f}, a, b) <= radius) visit(x, y);
}

// Even-odd fill of a closed outline.
template <typename Visit>
void polygon(const std::vector<sf::Vector2f>& points, Visit visit) {
    if (points.size() < 3) return;
    float top = points[0].y, bottom = points[0].y;
    for (const sf::Vector2f& p : points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y) {
        const float sy = y + 0.5f;
        std::vector<float> crossings;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const sf::Vector2f a = points[i], b = points[(i + 1) % points.size()];
            if ((a.y <= sy) != (b.y <= sy)) crossings.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(crossings[i] - 0.5f)); x + 0.5f < crossings[i + 1]; ++x)
                visit(x, y);
    }
}

// Bresenham: one pixel per step, no gaps.
template <typename Visit>
void line(int x0, int y0, int x1, int y1, Visit visit) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        visit(x0, y0);
        if (x0 == x1 && y0 == y1) return;
        const int e2 = 2 * error;
        if (e2 >= dy) error += dy, x0 += sx;
        if (e2 <= dx) error += dx, y0 += sy;
    }
}

// 4x4 ordered dither threshold in (0, 1): blends two palette colours without new ones.
inline float bayer(int x, int y) {
    static const int matrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (matrix[y & 3][x & 3] + 0.5f) / 16.0f;
}

}  // namespace shapes
