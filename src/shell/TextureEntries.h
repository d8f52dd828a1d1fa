#pragma once
// The textures by catalogue entry. Entries cut from one file hand out one texture (the menu art
// and the tile set are both 0000.png), and an entry whose file could not be loaded hands out the
// one before it, or an empty texture when none came before: a texture is never copied, since a
// copy reads it back from the graphics card and uploads it again.
#include <SFML/Graphics/Texture.hpp>

#include <cstddef>
#include <deque>
#include <vector>

class TextureEntries {
public:
    // A texture of its own for the next entry, to be loaded in place.
    sf::Texture& addOwn() {
        pictures.emplace_back();
        pictureOf.push_back(pictures.size() - 1);
        return pictures.back();
    }
    // The next entry hands out entry `earlier`'s texture; an empty one when there is no such entry.
    void addShared(std::size_t earlier) {
        if (earlier >= pictureOf.size()) {
            addOwn();
            return;
        }
        pictureOf.push_back(pictureOf[earlier]);
    }

    // Takes back the last entry with its own texture (one that could not be loaded).
    void dropLast() {
        pictures.pop_back();
        pictureOf.pop_back();
    }

    std::size_t size() const { return pictureOf.size(); }
    sf::Texture& operator[](std::size_t entry) { return pictures[pictureOf[entry]]; }
    const sf::Texture& operator[](std::size_t entry) const { return pictures[pictureOf[entry]]; }
    const sf::Texture& at(std::size_t entry) const { return pictures.at(pictureOf.at(entry)); }
    // Each texture once, however many entries hand it out.
    const std::deque<sf::Texture>& distinct() const { return pictures; }

private:
    std::deque<sf::Texture> pictures;  // a deque: the textures stay where they are as more are added
    std::vector<std::size_t> pictureOf;
};
