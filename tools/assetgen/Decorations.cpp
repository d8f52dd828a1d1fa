// Where each decoration lives in the tile set. 'H' is the left window of 'E', and 'E' is the top of
// 'M'; 'V' is the top of 'A'. Those cuts are painted once, as part of the larger picture.
#include "DecorationPainters.h"
#include "TileSetParts.h"

#include "level/TileLegend.h"

namespace {

struct Decoration {
    char cell;
    void (*paint)(Canvas&);
};

const Decoration decorations[] = {
    {'A', paintChainWithLantern}, {'B', paintBanner},       {'C', paintCandelabra}, {'D', paintBeam},
    {'F', paintCobweb},           {'G', paintShieldTrophy}, {'K', paintVent},       {'M', paintWindowGallery},
    {'N', paintAlcove},           {'Q', paintWallTorch},    {'S', paintPortrait},   {'T', paintNarrowWindow},
    {'W', paintFireplace},        {'X', paintArmour},       {'Z', paintStatue},     {'v', paintBookshelf},
};

}  // namespace

void paintDecorations(Canvas& sheet) {
    for (const Decoration& decoration : decorations) {
        const TileRect* rect = findTileRect(decoration.cell);
        Canvas picture(rect->width, rect->height);
        decoration.paint(picture);
        sheet.paste(picture, rect->left, rect->top);
    }
}
