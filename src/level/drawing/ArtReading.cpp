#include "level/drawing/ArtReading.h"

#include "level/TileLegend.h"
#include "shell/AssetCatalogue.h"
#include "shell/FrameCuts.h"

namespace {

// Every rectangle the game cuts from the catalogue's pictures, but for the tile legend's.
template <std::size_t N, typename Visit>
int eachFrame(const FrameCut* const (&group)[N], int entry, const Visit& visit) {
    int frames = 0;
    for (const FrameCut* cut : group)
        if (cut->texture == entry)
            for (int f = 0; f < cut->frames; ++f, ++frames) visit(frame(*cut, f));
    return frames;
}

}  // namespace

void ArtReading::read(int entry, const sf::Texture& texture, const Texels& picture) {
    if (entry == Tex::TileSet) readTileSet(texture, picture);
    if (entry == cuts::backdrop.texture) backdropOpaque = isOpaque(picture, rectOf(cuts::backdrop));
    if (entry == Tex::Background) backgroundOpaque = isOpaque(picture);
    const auto visit = [&](const sf::IntRect& rect) { readInk(texture, picture, rect); };
    const int cut =
        eachFrame(postureCuts, entry, visit) + eachFrame(mapCuts, entry, visit) + eachFrame(singleCuts, entry, visit);
    // A picture nothing is cut from is drawn whole (the door, the shield pick-up).
    if (cut == 0 && entry != Tex::TileSet) visit(sf::IntRect(0, 0, picture.width, picture.height));
}

// What the map may draw from the tile set as whole sprites: the tiles, and the pictures of their own.
void ArtReading::readTileSet(const sf::Texture& texture, const Texels& picture) {
    coverage = TileCoverage(picture);
    for (const CellKind& kind : cellKinds)
        if (kind.painted == Painted::Tile || kind.painted == Painted::FromTileSet)
            readInk(texture, picture, sf::IntRect(kind.rect.left, kind.rect.top, kind.rect.width, kind.rect.height));
}

void ArtReading::readInk(const sf::Texture& texture, const Texels& picture, const sf::IntRect& rect) {
    inks[Key{&texture, rect.left, rect.top, rect.width, rect.height}] = inkOf(picture, rect);
}

const InkBounds::Ink* ArtReading::ink(const sf::Texture* texture, const sf::IntRect& rect) const {
    const auto found = inks.find(Key{texture, rect.left, rect.top, rect.width, rect.height});
    return found == inks.end() ? nullptr : &found->second;
}
