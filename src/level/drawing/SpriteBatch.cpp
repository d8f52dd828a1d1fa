#include "level/drawing/SpriteBatch.h"

#include "level/drawing/LinearShading.h"

#include <SFML/Graphics/Texture.hpp>
#include <SFML/OpenGL.hpp>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

void SpriteBatch::add(const sf::Sprite& sprite, sf::RenderTarget& target) {
    const sf::IntRect rect = sprite.getTextureRect();
    addPart(sprite.getTexture(), sprite.getTransform(), rect, sprite.getColor(),
            sf::IntRect(0, 0, std::abs(rect.width), std::abs(rect.height)), target);
}

void SpriteBatch::addPart(const sf::Texture* partTexture, const sf::Transform& transform, const sf::IntRect& rect,
                          sf::Color color, const sf::IntRect& part, sf::RenderTarget& target,
                          const sf::BlendMode& blend, float inset, bool cutout) {
    // A mirrored rectangle (negative width or height) runs its texels the other way.
    const auto texel = [](int start, int size, int offset) {
        return static_cast<float>(start) + static_cast<float>(size < 0 ? -offset : offset);
    };
    const float x0 = static_cast<float>(part.left), x1 = static_cast<float>(part.left + part.width);
    const float y0 = static_cast<float>(part.top), y1 = static_cast<float>(part.top + part.height);
    const float du = rect.width < 0 ? -inset : inset, dv = rect.height < 0 ? -inset : inset;
    const float u0 = texel(rect.left, rect.width, part.left) + du;
    const float u1 = texel(rect.left, rect.width, part.left + part.width) - du;
    const float v0 = texel(rect.top, rect.height, part.top) + dv;
    const float v1 = texel(rect.top, rect.height, part.top + part.height) - dv;
    sf::Vertex corners[4];
    quadCorners(corners, {x0, y0, x1, y1}, {u0, v0, u1, v1}, color);
    for (sf::Vertex& corner : corners) corner.position = transform.transformPoint(corner.position);
    addQuad(partTexture, corners, target, blend, cutout);
}

namespace {

// How many pixels one texel spans along an edge from corner a to corner b.
float pixelsPerTexel(float positionFrom, float positionTo, float texelFrom, float texelTo) {
    return std::abs((positionTo - positionFrom) / (texelTo - texelFrom));
}

bool whole(float pixels) { return pixels >= 1 && std::abs(pixels - std::round(pixels)) < 1.0f / 64; }

// The quad as a box and its texels, when its corners are those quadCorners gives.
bool asBox(const sf::Vertex (&corners)[4], Edges& box, Edges& texels) {
    const sf::Vertex &topLeft = corners[0], &bottomLeft = corners[1], &topRight = corners[2], &bottomRight = corners[3];
    box = {topLeft.position.x, topLeft.position.y, bottomRight.position.x, bottomRight.position.y};
    texels = {topLeft.texCoords.x, topLeft.texCoords.y, bottomRight.texCoords.x, bottomRight.texCoords.y};
    sf::Vertex rebuilt[4];
    quadCorners(rebuilt, box, texels, topLeft.color);
    return bottomLeft.position == rebuilt[1].position && topRight.position == rebuilt[2].position &&
           bottomLeft.texCoords == rebuilt[1].texCoords && topRight.texCoords == rebuilt[2].texCoords;
}

// Cuts a span of positions, and the texels along it, to [low, high].
void clipSpan(float& from, float& to, float& texelFrom, float& texelTo, float low, float high) {
    const double p0 = from, p1 = to, t0 = texelFrom, t1 = texelTo;
    const auto cut = [&](float& position, float& texel) {
        const float kept = std::min(std::max(position, low), high);
        if (kept == position) return;
        texel = static_cast<float>(t0 + (t1 - t0) * ((kept - p0) / (p1 - p0)));
        position = kept;
    };
    cut(from, texelFrom);
    cut(to, texelTo);
}

}  // namespace

// Texels of whole pixels (a block's inset aside) put a pixel centre on a texel edge only where the
// quad itself sits on a half pixel, so the renderer's two ways of shading pick the same texels;
// at other scales some centres land on edges, where the two may round apart.
bool SpriteBatch::shownAsItIs(const sf::Vertex (&corners)[4]) {
    const bool white = std::all_of(std::begin(corners), std::end(corners),
                                   [](const sf::Vertex& corner) { return corner.color == sf::Color::White; });
    Edges box, texels;
    return white && asBox(corners, box, texels) &&
           whole(pixelsPerTexel(box.left, box.right, texels.left, texels.right)) &&
           whole(pixelsPerTexel(box.top, box.bottom, texels.top, texels.bottom));
}

// A vertex outside the view sends the whole call through the GL driver's clipping stage, which
// hands llvmpipe triangles it no longer pairs into rectangles, and every 64x64 tile such a
// triangle touches is shaded the slow way. A quad shown as it is is cut at the view's edges
// instead, its texels with it; false when nothing of it is left.
bool SpriteBatch::keptInView(sf::Vertex (&corners)[4], const sf::RenderTarget& target) {
    const sf::View& view = target.getView();
    if (view.getRotation() != 0) return true;
    const sf::Vector2f low = view.getCenter() - view.getSize() / 2.0f, high = view.getCenter() + view.getSize() / 2.0f;
    Edges box, texels;
    asBox(corners, box, texels);
    clipSpan(box.left, box.right, texels.left, texels.right, std::min(low.x, high.x), std::max(low.x, high.x));
    clipSpan(box.top, box.bottom, texels.top, texels.bottom, std::min(low.y, high.y), std::max(low.y, high.y));
    quadCorners(corners, box, texels, corners[0].color);
    return box.left != box.right && box.top != box.bottom;
}

void SpriteBatch::addQuad(const sf::Texture* quadTexture, const sf::Vertex (&corners)[4], sf::RenderTarget& target,
                          const sf::BlendMode& blend, bool cutout) {
    ++sprites;
    fill += windowArea(corners, target.getSize());
    const bool linear = shownAsItIs(corners);
    sf::Vertex kept[4] = {corners[0], corners[1], corners[2], corners[3]};
    if (linear && !keptInView(kept, target)) return;
    if (quadTexture != texture || blend != blendMode || cutout != cutoutMode || linear != linearMode) flush(target);
    texture = quadTexture;
    blendMode = blend;
    cutoutMode = cutout;
    linearMode = linear;
    // The two triangles a lone sprite's strip is cut into, each with its vertices in the strip's
    // order, so each is rasterized as if drawn alone; six vertices a quad also let the renderer
    // see the pair as one rectangle.
    for (const int corner : {0, 1, 2, 2, 1, 3}) vertices.append(kept[corner]);
}

void SpriteBatch::flush(sf::RenderTarget& target) {
    if (vertices.getVertexCount() > 0) {
        sf::RenderStates states(texture);
        states.blendMode = blendMode;
        if (linearMode) states.shader = LinearShading::textureOnly();
        // The alpha test is the target's fixed-function state, which SFML leaves alone; without
        // the target's context the quads are drawn blended, which gives the same picture.
        const bool test = cutoutMode && target.setActive(true);
        if (cutoutMode && !test) states.blendMode = sf::BlendAlpha;
        if (test) {
            glEnable(GL_ALPHA_TEST);
            glAlphaFunc(GL_GREATER, 0.5f);
        }
        target.draw(vertices, states);
        if (test) glDisable(GL_ALPHA_TEST);
        ++drawCalls;
        vertices.clear();
    }
    texture = nullptr;
}

// Collected quads stay in the strip: they were counted in sprites and fill when added, but their
// draw call counts after the reset.
void SpriteBatch::resetCounters() {
    drawCalls = 0;
    sprites = 0;
    fill = 0;
}

// In a strip this order gives the triangles 0-1-2 and 1-2-3, which share the diagonal from bottom
// left to top right.
void quadCorners(sf::Vertex (&corners)[4], const Edges& box, const Edges& texels, sf::Color color) {
    corners[0] = sf::Vertex(sf::Vector2f(box.left, box.top), color, sf::Vector2f(texels.left, texels.top));
    corners[1] = sf::Vertex(sf::Vector2f(box.left, box.bottom), color, sf::Vector2f(texels.left, texels.bottom));
    corners[2] = sf::Vertex(sf::Vector2f(box.right, box.top), color, sf::Vector2f(texels.right, texels.top));
    corners[3] = sf::Vertex(sf::Vector2f(box.right, box.bottom), color, sf::Vector2f(texels.right, texels.bottom));
}

double windowArea(const sf::Vertex (&corners)[4], sf::Vector2u size) {
    float left = corners[0].position.x, right = left, top = corners[0].position.y, bottom = top;
    for (const sf::Vertex& corner : corners) {
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
        top = std::min(top, corner.position.y);
        bottom = std::max(bottom, corner.position.y);
    }
    return windowArea(sf::FloatRect(left, top, right - left, bottom - top), size);
}

double windowArea(const sf::FloatRect& box, sf::Vector2u size) {
    const double w = std::min(box.left + box.width, static_cast<float>(size.x)) - std::max(box.left, 0.0f);
    // Either extent is negative when the box lies outside the window on that axis; both are tested
    // because two negatives would multiply to a positive area.
    const double h = std::min(box.top + box.height, static_cast<float>(size.y)) - std::max(box.top, 0.0f);
    return w > 0 && h > 0 ? w * h : 0;
}
