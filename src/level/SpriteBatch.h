#pragma once
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/VertexArray.hpp>

// Collects consecutive sprites that share a texture and draws them in one call, in the order they
// were added. The corners are transformed exactly as SFML transforms a lone sprite's, so the picture
// is the same as drawing each sprite by itself.
class SpriteBatch {
public:
    int drawCalls = 0;  // since the last resetCounters
    int sprites = 0;

    // Adds a sprite; a sprite with another texture first draws what was collected.
    void add(const sf::Sprite& sprite, sf::RenderTarget& target);
    // Draws what was collected; call before drawing anything else into the target.
    void flush(sf::RenderTarget& target);
    void resetCounters();

private:
    const sf::Texture* texture = nullptr;
    sf::VertexArray vertices{sf::TriangleStrip};
};
