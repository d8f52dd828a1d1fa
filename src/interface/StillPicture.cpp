#include "interface/StillPicture.h"

#include "shell/Globals.h"

bool StillPicture::show(const void* owner, const Key& key) {
    if (!holding || owner != keeper || key != kept || texture.getSize() != window.getSize() || !sameView())
        return false;
    window.draw(sprite, sf::BlendNone);
    used = true;
    return true;
}

void StillPicture::keep(const void* owner, const Key& key) {
    used = true;
    if (owner != lastOwner || key != lastKey) {
        lastOwner = owner;
        lastKey = key;
        return;
    }
    const sf::Vector2u size = window.getSize();
    if (texture.getSize() != size && !texture.create(size.x, size.y)) {
        forget();
        return;
    }
    texture.update(window);
    sprite.setTexture(texture, true);
    keeper = owner;
    view = window.getView();
    kept = key;
    holding = true;
}

void StillPicture::endFrame() {
    if (!used) {
        forget();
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
