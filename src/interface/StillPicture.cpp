/*
 * Copies the window into a texture and draws it back while owner, key, window size and view all
 * match. A caller tries show, paints and calls keep if that fails, then ends the frame with
 * endFrame.
 */
#include "interface/StillPicture.h"

#include "level/drawing/LinearShading.h"

#include "shell/Globals.h"

bool StillPicture::show(const void* owner, const Key& key) {
    if (!holding || owner != keeper || key != kept || texture.getSize() != window.getSize() || !sameView())
        return false;
    // through the batch, as one quad the renderer copies a row at a time
    batch.addPart(&texture, sprite.getTransform(), sprite.getTextureRect(), sf::Color::White,
                  sf::IntRect(sf::Vector2i(0, 0), sf::Vector2i(texture.getSize())), window, sf::BlendNone);
    batch.flush(window);
    used = true;
    return true;
}

void StillPicture::keep(const void* owner, const Key& key) {
    used = true;
    // A new owner or key is only noted here. With key A on two frames running, the first records
    // it and the second copies the window.
    if (owner != lastOwner || key != lastKey) {
        lastOwner = owner;
        lastKey = key;
        return;
    }
    const sf::Vector2u size = window.getSize();
    if (texture.getSize() != size) {
        if (!texture.create(size.x, size.y)) {
            forget();
            return;
        }
        LinearShading::upload(texture, nullptr);
    }
    texture.update(window);
    sprite.setTexture(texture, true);
    // The owner is only compared, never dereferenced.
    keeper = owner;
    view = window.getView();
    kept = key;
    holding = true;
}

void StillPicture::endFrame() {
    if (!used) {
        forget();
        // Without this, a screen that comes back under its old key would be copied in its first
        // frame.
        lastOwner = nullptr;
    }
    used = false;
}

void StillPicture::forget() {
    if (!holding) return;
    texture = sf::Texture();
    holding = false;
}

bool StillPicture::sameView() const {
    const sf::View& now = window.getView();
    return now.getCenter() == view.getCenter() && now.getSize() == view.getSize() &&
           now.getRotation() == view.getRotation() && now.getViewport() == view.getViewport();
}

StillPicture& stillPicture() {
    static StillPicture picture;
    return picture;
}
