#pragma once
// The software renderer (llvmpipe) shades a screen-aligned rectangle a row at a time, in 8-bit
// steps, rather than in 4x4 stamps of floats, when the texture it samples is stored blue first and
// the fragment shader does nothing but sample it: the same pixels for about half the work. The
// textures the map draws are stored that way, and the map's quads of white vertices drawn with
// that shader. What a texture shows, drawn or read back, does not depend on its byte order.
#include <SFML/Graphics/Shader.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/GlResource.hpp>
#include <cstdint>

class LinearShading : sf::GlResource {
public:
    // Fills a texture, created at its size, with RGBA pixels, stored blue first; without pixels,
    // only stores it so (for a copy of the window).
    static void upload(sf::Texture& texture, const std::uint8_t* pixels);
    // The shader that shows its texture alone, as the fixed pipeline does under white vertices;
    // null where the card runs no shaders, which leaves the fixed pipeline to draw the same picture.
    static const sf::Shader* textureOnly();
};
