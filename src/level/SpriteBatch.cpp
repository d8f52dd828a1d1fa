#include "level/SpriteBatch.h"

#include <SFML/Graphics/Texture.hpp>
#include <cstdlib>

void SpriteBatch::add(const sf::Sprite& sprite, sf::RenderTarget& target) {
    const sf::Texture* spriteTexture = sprite.getTexture();
    if (spriteTexture != texture) flush(target);
    texture = spriteTexture;

    const sf::IntRect rect = sprite.getTextureRect();
    const float width = static_cast<float>(std::abs(rect.width));
    const float height = static_cast<float>(std::abs(rect.height));
    const float left = static_cast<float>(rect.left);
    const float right = left + static_cast<float>(rect.width);
    const float top = static_cast<float>(rect.top);
    const float bottom = top + static_cast<float>(rect.height);
    const sf::Transform& transform = sprite.getTransform();
    const sf::Color color = sprite.getColor();
    // The sprite's own strip, (0,0), (0,h), (w,0), (w,h), joined to the previous one by two
    // degenerate triangles that cover nothing. Six vertices per sprite keep every sprite's
    // triangles in the same position within the strip, so each is rasterized as if drawn alone.
    const sf::Vertex corners[4] = {
        sf::Vertex(transform.transformPoint(0, 0), color, sf::Vector2f(left, top)),
        sf::Vertex(transform.transformPoint(0, height), color, sf::Vector2f(left, bottom)),
        sf::Vertex(transform.transformPoint(width, 0), color, sf::Vector2f(right, top)),
        sf::Vertex(transform.transformPoint(width, height), color, sf::Vector2f(right, bottom)),
    };
    if (vertices.getVertexCount() > 0) {
        vertices.append(vertices[vertices.getVertexCount() - 1]);
        vertices.append(corners[0]);
    }
    for (const sf::Vertex& corner : corners) vertices.append(corner);
    ++sprites;
}

void SpriteBatch::flush(sf::RenderTarget& target) {
    if (vertices.getVertexCount() > 0) {
        target.draw(vertices, sf::RenderStates(texture));
        ++drawCalls;
        vertices.clear();
    }
    texture = nullptr;
}

void SpriteBatch::resetCounters() {
    drawCalls = 0;
    sprites = 0;
}
