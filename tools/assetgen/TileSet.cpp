#include "Art.h"
#include "TileSetParts.h"

#include "shell/FrameCuts.h"

namespace art {

// 0000.png: the level tile set and, in an otherwise unused corner, the menu and pause backdrop.
Canvas tileSet() {
    Canvas sheet(2656, 752);
    paintSolidTiles(sheet);
    paintDecorations(sheet);
    paintNightCastle(sheet, rectOf(cuts::backdrop));
    return sheet;
}

}  // namespace art
