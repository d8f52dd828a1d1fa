#include "level/drawing/LinearShading.h"

#include <SFML/OpenGL.hpp>
#include <utility>
#include <vector>

void LinearShading::upload(sf::Texture& texture, const std::uint8_t* pixels) {
    const sf::Vector2u size = texture.getSize();
    std::vector<std::uint8_t> blueFirst;
    if (pixels) blueFirst.assign(pixels, pixels + static_cast<std::size_t>(size.x) * size.y * 4);
    for (std::size_t i = 0; i < blueFirst.size(); i += 4) std::swap(blueFirst[i], blueFirst[i + 2]);
    const TransientContextLock lock;
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, texture.getNativeHandle());
    // an unsized format lets the driver keep the bytes in the order they come in
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y), 0, GL_BGRA,
                 GL_UNSIGNED_BYTE, pixels ? blueFirst.data() : nullptr);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
}

namespace {

// what the fixed pipeline computes under white vertices: the texel times one
constexpr char textureOnlySource[] =
    "uniform sampler2D picture;\n"
    "void main() { gl_FragColor = texture2D(picture, gl_TexCoord[0].xy); }\n";

}  // namespace

const sf::Shader* LinearShading::textureOnly() {
    static sf::Shader shader;
    static const bool loaded =
        sf::Shader::isAvailable() && shader.loadFromMemory(textureOnlySource, sf::Shader::Fragment);
    if (loaded) shader.setUniform("picture", sf::Shader::CurrentTexture);
    return loaded ? &shader : nullptr;
}
