#pragma once
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/VertexArray.hpp>

// Collects consecutive quads that share a texture and draws them in one call, in the order they
// were added. A sprite's corners are transformed exactly as SFML transforms a lone sprite's, so the
// picture is the same as drawing each sprite by itself. A quad of white vertices whose texels span
// whole pixels is drawn with LinearShading's shader and cut at the view's edges.
class SpriteBatch {
public:
    int drawCalls = 0;  // since the last resetCounters
    int sprites = 0;    // quads, in fact: a sprite drawn in parts counts each part
    double fill = 0;    // window pixels the quads cover, each quad counted alone

    // Adds a sprite; a sprite with another texture first draws what was collected.
    void add(const sf::Sprite& sprite, sf::RenderTarget& target);
    // Adds the part of a sprite given in texels from its rectangle's top-left corner; the whole
    // sprite is the part (0, 0, |width|, |height|). An inset (in texels) holds the texture
    // coordinates that far inside the part's edges.
    void addPart(const sf::Texture* partTexture, const sf::Transform& transform, const sf::IntRect& rect,
                 sf::Color color, const sf::IntRect& part, sf::RenderTarget& target,
                 const sf::BlendMode& blend = sf::BlendAlpha, float inset = 0, bool cutout = false);
    // Adds a quad given by its corners (0,0), (0,h), (w,0), (w,h) in that order.
    // A quad drawn with another blend mode than the collected ones first draws those. A cutout is
    // drawn with its texels of alpha below one half left out: for a picture whose texels are all
    // clear or opaque, drawn unblended, that is the blended picture.
    void addQuad(const sf::Texture* quadTexture, const sf::Vertex (&corners)[4], sf::RenderTarget& target,
                 const sf::BlendMode& blend = sf::BlendAlpha, bool cutout = false);
    // Draws what was collected; call before drawing anything else into the target.
    void flush(sf::RenderTarget& target);
    void resetCounters();

private:
    const sf::Texture* texture = nullptr;
    sf::BlendMode blendMode = sf::BlendAlpha;
    bool cutoutMode = false;
    bool linearMode = false;  // drawn with LinearShading's shader
    // White vertices and texels of whole pixels: the texture shown as it is, by LinearShading.
    static bool shownAsItIs(const sf::Vertex (&corners)[4]);
    static bool keptInView(sf::Vertex (&corners)[4], const sf::RenderTarget& target);
    sf::VertexArray vertices{sf::Triangles};
};

// An axis-aligned box by its edges: in window pixels, a sprite's own coordinates or texels.
struct Edges {
    float left, top, right, bottom;
};

// A quad's corners in addQuad's order, (left, top), (left, bottom), (right, top), (right, bottom),
// each with the same corner of the texel box.
void quadCorners(sf::Vertex (&corners)[4], const Edges& box, const Edges& texels, sf::Color color);

// Window pixels inside a box or a quad's bounding box (for the drawing counters).
double windowArea(const sf::FloatRect& box, sf::Vector2u size);
double windowArea(const sf::Vertex (&corners)[4], sf::Vector2u size);
