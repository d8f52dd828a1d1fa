/*
 * Paints on an SFML image one pixel at a time. The filled shapes, lines, outlines and stamps end
 * in plot, which replaces a pixel, alpha included; blendRect and paste end in blend, which mixes
 * with what is there. Both drop coordinates off the image, so callers may draw past the edges. Of
 * the rest, only enlarged writes pixels directly, as its loops cannot leave the new canvas.
 */
#include "Canvas.h"

#include "Palette.h"
#include "Shapes.h"

Canvas::Canvas(unsigned width, unsigned height) { image.create(width, height, sf::Color::Transparent); }

void Canvas::plot(int x, int y, sf::Color colour) {
    if (inside(x, y)) image.setPixel(x, y, colour);
}

void Canvas::blend(int x, int y, sf::Color colour) {
    if (!inside(x, y)) return;
    const sf::Color below = image.getPixel(x, y);
    // Colours are stored unmultiplied by alpha, so the mix is divided by the combined alpha. Red
    // 255 at alpha 51 (a = 0.2) over opaque red 0 gives b = 0.8, out = 1 and red 51.
    const float a = colour.a / 255.0f, b = below.a / 255.0f * (1.0f - a), out = a + b;
    // Two fully transparent pixels would make mix divide by zero.
    if (out <= 0.0f) return;
    auto mix = [&](sf::Uint8 top, sf::Uint8 bottom) {
        return static_cast<sf::Uint8>((top * a + bottom * b) / out + 0.5f);
    };
    image.setPixel(x, y,
                   sf::Color(mix(colour.r, below.r), mix(colour.g, below.g), mix(colour.b, below.b),
                             static_cast<sf::Uint8>(out * 255.0f + 0.5f)));
}

void Canvas::fillRect(int x, int y, int w, int h, sf::Color colour) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) plot(i, j, colour);
}

void Canvas::blendRect(int x, int y, int w, int h, sf::Color colour) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) blend(i, j, colour);
}

void Canvas::line(int x0, int y0, int x1, int y1, sf::Color colour) {
    shapes::line(x0, y0, x1, y1, [&](int x, int y) { plot(x, y, colour); });
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, sf::Color colour) {
    shapes::ellipse(cx, cy, rx, ry, [&](int x, int y) { plot(x, y, colour); });
}

void Canvas::fillPolygon(const std::vector<sf::Vector2f>& points, sf::Color colour) {
    shapes::polygon(points, [&](int x, int y) { plot(x, y, colour); });
}

void Canvas::outline(sf::IntRect area, sf::Color colour) {
    auto solid = [&](int x, int y) { return area.contains(x, y) && opaque(x, y); };
    // The ring is gathered first and painted after the scan: plotted at once, its pixels would
    // count as solid and the outline would keep spreading right and down.
    std::vector<sf::Vector2i> ring;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            if (!solid(x, y) && (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)))
                ring.push_back({x, y});
    for (const sf::Vector2i& p : ring) plot(p.x, p.y, colour);
}

void Canvas::stamp(const std::vector<std::string>& rows, int x, int y) {
    for (std::size_t j = 0; j < rows.size(); ++j)
        for (std::size_t i = 0; i < rows[j].size(); ++i)
            if (rows[j][i] != '.') plot(x + static_cast<int>(i), y + static_cast<int>(j), pal::fromKey(rows[j][i]));
}

void Canvas::paste(const Canvas& source, int x, int y) {
    for (int j = 0; j < source.height(); ++j)
        for (int i = 0; i < source.width(); ++i)
            if (source.opaque(i, j)) blend(x + i, y + j, source.at(i, j));
}

Canvas Canvas::enlarged(unsigned factor) const {
    Canvas big(width() * factor, height() * factor);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x) big.image.setPixel(x, y, image.getPixel(x / factor, y / factor));
    return big;
}
