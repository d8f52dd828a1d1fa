#pragma once
// A screen that stays the same from frame to frame (the death and completion screens over a world
// that stands, the story's finished text, a menu screen between two changes), kept as the window
// held it: the frames after it copy it back, unblended, for the cost of one opaque quad. The key
// names everything the picture depends on; a frame with another owner or key draws afresh. A
// picture is kept only in its second frame: copying the window costs most of a frame, and a key
// that changes every frame (the volume bar dragged) would pay for it each time.
#include "level/drawing/SpriteBatch.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/View.hpp>

#include <vector>

class StillPicture {
public:
    using Key = std::vector<int>;

    // Draws the picture the owner (the screen's level) kept under the key and returns true; false
    // when there is none, and the caller draws the screen.
    bool show(const void* owner, const Key& key);
    // Keeps what the window holds now for the owner under the key, if the frame before was drawn
    // under the same key.
    void keep(const void* owner, const Key& key);
    // Called once a frame is drawn: a picture neither shown nor kept in it is let go, with its
    // memory, since its screen has gone.
    void endFrame();

private:
    void forget();
    bool sameView() const;  // the window's view is the one the picture was kept under

    sf::Texture texture;
    sf::Sprite sprite;
    SpriteBatch batch;
    const void* keeper = nullptr;
    Key kept{};
    const void* lastOwner = nullptr;  // of the frame drawn before, not kept
    Key lastKey{};
    sf::View view;
    bool holding = false;
    bool used = false;  // shown or kept in this frame
};

// The one picture the game keeps: only one screen shows at a time.
StillPicture& stillPicture();
