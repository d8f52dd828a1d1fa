#pragma once
// The cell legend as data: one row per map character, holding everything the game, the proving
// code and the map tools know of it: its name, whether it blocks, what touching it does, its
// picture, its clock, the cells it makes deadly and the danger the proving code sees there.
// Header-only and free of the window, so the map compiler checks maps against the very table the
// game draws from, and the map generator reads its rows from this text (tools/mapgen/legend.py).
#include "level/WorldGeometry.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

// The map characters the code names. Tiles and decorations are known only by their rows.
namespace Cell {
inline constexpr char Empty = ' ';
inline constexpr char Diamond = 'p', Key = '+', ExtraLife = 'o';
inline constexpr char Shield = '7', SpeedBoost = '8', JumpBoost = '9';
inline constexpr char Obelisk = 's', Door = 'z';
inline constexpr char DeadlyGround = 'n', Saw = 't', LightningTrap = '1', FireTrap = '2', CeilingTrap = '3';
inline constexpr char EnemyStart = '4', TurnMarker = '5';
inline constexpr char Hazard = '0';  // written by traps at run time, never stored in a map
}  // namespace Cell

// In map files a '.' stands for an empty cell, so that trailing blanks stay visible.
inline constexpr char fileEmptyCell = '.';

// A tile either blocks the player's body or is only a picture in front of the wall.
enum class TileBody : bool { Decoration, Solid };
inline constexpr TileBody solidTile = TileBody::Solid, decorTile = TileBody::Decoration;

// What touching the cell does to the player (Player::touchCell); a solid cell without an effect blocks.
enum class Effect : std::uint8_t {
    None,
    Diamond,
    Key,
    ExtraLife,
    Shield,
    SpeedBoost,
    JumpBoost,
    Checkpoint,         // the respawn point moves here
    Door,               // opens with every key
    Deadly,             // kills, unless shielded
    DeadlyInItsFrames,  // kills while its clock shows a deadly frame
};

// How the map drawing shows the cell.
enum class Painted : std::uint8_t {
    Nothing,
    Tile,         // its rectangle of the tile set, through the tile coverage
    FromTileSet,  // its rectangle of the tile set, as a sprite of its own
    Sprite,       // the level's sprite for its kind (Scene::pictureOf), at its clock's frame when it has one
};

// What a trap writes over its footprint when a world step visits it.
enum class TrapRun : std::uint8_t {
    None,
    Always,   // deadly cells in every visit
    Strikes,  // deadly cells from its first deadly frame, cleared row by row from the bottom
};

// What the proving code sees in a cell, as bits so that a place may hold several.
namespace Danger {
enum Kind : std::uint8_t { Fire = 1, Lightning = 2, Crusher = 4, Saw = 8, Ground = 16, Guard = 32 };
}

struct TileRect {
    int left, top, width, height;  // texture pixels in the tile set
};

// The cells a trap makes deadly: rows top to top + depth - 1 and columns left to left + width - 1,
// counted from the trap's own cell; depth 0 for none.
struct TrapFootprint {
    int top, depth, left, width;
};

// One row of the legend. The chained setters below write the parts a row has; a row reads as
// kind(...).tile(...).clock(...).
struct CellKind {
    char cell = '\0';
    const char* name = "";  // for messages and reports
    Effect effect = Effect::None;
    TileBody body = TileBody::Decoration;
    bool inMaps = true;  // false: written at run time only, a map never holds it
    // The picture: drawn in pass 0 or 1 of the map visit (the second draws over the first), its
    // tile-set rectangle, moved down by shift window pixels, or up by lift world pixels before the camera.
    Painted painted = Painted::Nothing;
    TileRect rect{0, 0, 0, 0};
    int pass = 0;
    int shift = 0;
    int lift = 0;
    // The clock: frames a tick and the cycle after which it starts again at 0 (0: no clock); the
    // visit in the cell's pass wraps it. A trap's deadly frames run from deadlyFrom until
    // deadlyUntil, and its block clears a row every clearStep frames before that, bottom row first.
    double framesPerTick = 0;
    int cycle = 0;
    int deadlyFrom = -1, deadlyUntil = -1, clearStep = 0;
    TrapRun trap = TrapRun::None;
    TrapFootprint footprint{0, 0, 0, 0};
    // The danger kind the proving code sees, and whether it comes and goes with the clock.
    std::uint8_t danger = 0;
    bool timed = false;

    constexpr CellKind tile(TileBody b, TileRect r) const {
        CellKind k = *this;
        k.body = b, k.painted = Painted::Tile, k.rect = r;
        return k;
    }
    constexpr CellKind fromTileSet(TileRect r, int down) const {
        CellKind k = *this;
        k.painted = Painted::FromTileSet, k.rect = r, k.shift = down;
        return k;
    }
    constexpr CellKind sprite(int drawPass, int down = 0, int up = 0) const {
        CellKind k = *this;
        k.painted = Painted::Sprite, k.pass = drawPass, k.shift = down, k.lift = up;
        return k;
    }
    constexpr CellKind clock(double rate, int frames) const {
        CellKind k = *this;
        k.framesPerTick = rate, k.cycle = frames;
        return k;
    }
    constexpr CellKind deadly(int from, int until, int step = 0) const {
        CellKind k = *this;
        k.deadlyFrom = from, k.deadlyUntil = until, k.clearStep = step;
        return k;
    }
    constexpr CellKind writes(TrapRun run, TrapFootprint cells) const {
        CellKind k = *this;
        k.trap = run, k.footprint = cells;
        return k;
    }
    constexpr CellKind seen(std::uint8_t kind, bool comesAndGoes) const {
        CellKind k = *this;
        k.danger = kind, k.timed = comesAndGoes;
        return k;
    }
    constexpr CellKind notInMaps() const {
        CellKind k = *this;
        k.inMaps = false;
        return k;
    }

    constexpr bool solid() const { return body == TileBody::Solid; }
    constexpr bool animated() const { return cycle > 0; }
    constexpr bool hasFootprint() const { return footprint.depth > 0; }
    // Touching the cell itself can kill.
    constexpr bool kills() const { return effect == Effect::Deadly || effect == Effect::DeadlyInItsFrames; }
    // Something the item check proves reachable: a pick-up other than a key, or a checkpoint.
    constexpr bool item() const {
        return effect == Effect::Diamond || effect == Effect::ExtraLife || effect == Effect::Shield ||
               effect == Effect::SpeedBoost || effect == Effect::JumpBoost || effect == Effect::Checkpoint;
    }
};

constexpr CellKind kind(char cell, const char* name, Effect effect = Effect::None) {
    CellKind k;
    k.cell = cell, k.name = name, k.effect = effect;
    return k;
}

// Every map character, one row each. The tiles come first, in the order the tile coverage reads
// them. A new tile or trap is one row here (and its picture).
// clang-format off
inline constexpr CellKind cellKinds[] = {
    kind('a', "floor").tile(solidTile, {240, 720, 16, 16}),
    kind('b', "planks").tile(solidTile, {240, 464, 32, 16}),
    kind('c', "wall").tile(solidTile, {176, 672, 32, 32}),
    kind('d', "ceiling").tile(solidTile, {512, 672, 16, 16}),
    kind('e', "rubble").tile(solidTile, {512, 720, 16, 16}),
    kind('f', "pillar").tile(solidTile, {512, 544, 32, 32}),
    kind('g', "capital").tile(solidTile, {512, 528, 16, 16}),
    kind('h', "carved block").tile(solidTile, {208, 672, 16, 16}),
    kind('i', "floor's right end").tile(solidTile, {480, 720, 32, 32}),
    kind('j', "floor's left end").tile(solidTile, {208, 720, 32, 32}),
    kind('k', "ledge").tile(solidTile, {176, 528, 16, 16}),
    kind('l', "foundation").tile(solidTile, {176, 544, 32, 32}),
    kind('m', "wall footing").tile(solidTile, {176, 720, 16, 16}),
    kind('A', "chain with a lantern").tile(decorTile, {1392, 544, 16, 96}),
    kind('B', "banner").tile(decorTile, {2247, 233, 49, 64}),
    kind('C', "candelabra").tile(decorTile, {2326, 408, 40, 64}),
    kind('D', "beam").tile(decorTile, {1152, 208, 112, 16}),
    kind('E', "gallery's top").tile(decorTile, {1152, 464, 144, 80}),
    kind('F', "cobweb").tile(decorTile, {1424, 656, 32, 32}),
    kind('G', "shield trophy").tile(decorTile, {1552, 535, 33, 42}),
    kind('H', "gallery window").tile(decorTile, {1152, 464, 48, 80}),
    kind('K', "vent").tile(decorTile, {1424, 512, 32, 32}),
    kind('M', "window gallery").tile(decorTile, {1152, 464, 144, 112}),
    kind('N', "alcove").tile(decorTile, {1312, 592, 48, 80}),
    kind('Q', "wall torch").tile(decorTile, {2361, 264, 32, 64}),
    kind('S', "portrait").tile(decorTile, {1312, 464, 52, 64}),
    kind('T', "narrow window").tile(decorTile, {2361, 472, 32, 64}),
    kind('V', "chain").tile(decorTile, {1392, 544, 16, 64}),
    kind('W', "fireplace").tile(decorTile, {2536, 474, 115, 84}),
    kind('X', "armour").tile(decorTile, {2296, 313, 49, 64}),
    kind('Z', "statue").tile(decorTile, {2247, 409, 49, 64}),
    kind('v', "bookshelf").tile(decorTile, {2247, 313, 49, 64}),
    kind(Cell::Empty, "empty"),
    kind(Cell::Diamond, "diamond", Effect::Diamond).sprite(0).clock(0.003, 5),
    kind(Cell::Key, "key", Effect::Key).sprite(0).clock(0.005, 12),
    kind(Cell::ExtraLife, "extra life", Effect::ExtraLife).sprite(1),
    kind(Cell::Shield, "shield", Effect::Shield).sprite(1),
    kind(Cell::SpeedBoost, "speed power-up", Effect::SpeedBoost).sprite(1),
    kind(Cell::JumpBoost, "jump power-up", Effect::JumpBoost).sprite(1),
    kind(Cell::Obelisk, "checkpoint", Effect::Checkpoint).sprite(0, 0, 130).clock(0.003, 13),
    kind(Cell::Door, "door", Effect::Door).sprite(0, -80),
    kind(Cell::DeadlyGround, "deadly ground", Effect::Deadly).fromTileSet({2440, 365, 32, 32}, 5 * pixelScale)
        .seen(Danger::Ground, false),
    // The flame is up in frames 4 and 5.
    kind(Cell::FireTrap, "fire trap", Effect::DeadlyInItsFrames).sprite(0, -85).clock(0.002, 9).deadly(4, 6)
        .writes(TrapRun::None, {0, 1, 0, 1}).seen(Danger::Fire, true),
    // The bolt makes the five cells below deadly as it strikes and clears them when it has passed.
    kind(Cell::LightningTrap, "lightning trap").sprite(0).clock(0.002, 12).deadly(3, 10)
        .writes(TrapRun::Strikes, {1, 5, 0, 1}).seen(Danger::Lightning, true),
    // The crusher's block, two wide and three deep, falls at 1, then clears from the bottom row up.
    kind(Cell::CeilingTrap, "ceiling trap", Effect::Deadly).sprite(1).clock(0.0025, 14).deadly(1, 9, 2)
        .writes(TrapRun::Strikes, {1, 3, 0, 2}).seen(Danger::Crusher, true),
    // The cell under a saw is deadly in every frame the saw is in view.
    kind(Cell::Saw, "saw", Effect::Deadly).sprite(1).clock(0.003, 16)
        .writes(TrapRun::Always, {1, 1, 0, 1}).seen(Danger::Saw, false),
    kind(Cell::EnemyStart, "guard's start"),
    kind(Cell::TurnMarker, "guard's turn"),
    kind(Cell::Hazard, "trap's reach", Effect::Deadly).notInMaps(),
};
// clang-format on

// The legend indexed by character, from any table of rows: the map drawing looks up every cell in
// view twice a frame, and collision every cell the body touches. A character without a row reads
// as the blank row: nothing drawn, nothing done.
template <std::size_t Rows>
class TileLegend {
public:
    constexpr explicit TileLegend(const CellKind (&table)[Rows]) : rows(table), entry() {
        for (int i = 0; i < 256; ++i) entry[i] = -1;
        for (std::size_t i = 0; i < Rows; ++i)
            entry[static_cast<unsigned char>(rows[i].cell)] = static_cast<std::int16_t>(i);
    }
    constexpr const CellKind* find(char cell) const {
        const int i = entry[static_cast<unsigned char>(cell)];
        return i < 0 ? nullptr : &rows[i];
    }
    constexpr const CellKind& of(char cell) const {
        const CellKind* row = find(cell);
        return row ? *row : blank;
    }
    constexpr bool solid(char cell) const { return of(cell).solid(); }
    // A character a map may hold.
    constexpr bool inMaps(char cell) const {
        const CellKind* row = find(cell);
        return cell != '\0' && row && row->inMaps;
    }

private:
    static constexpr CellKind blank{};
    const CellKind (&rows)[Rows];
    std::int16_t entry[256];
};
inline constexpr TileLegend tileLegend{cellKinds};

constexpr const CellKind& cellKind(char cell) { return tileLegend.of(cell); }
constexpr bool isSolid(char cell) { return tileLegend.solid(cell); }
constexpr bool isLegendCell(char cell) { return tileLegend.inMaps(cell); }
// The row's place in cellKinds: the tile coverage keeps one entry per row.
constexpr int rowOf(const CellKind& kind) { return static_cast<int>(&kind - cellKinds); }

// The row of a tile or decoration, drawn from its cell's top-left corner; null for any other cell.
constexpr const CellKind* findTile(char cell) {
    const CellKind* row = tileLegend.find(cell);
    return row && row->painted == Painted::Tile ? row : nullptr;
}
constexpr const TileRect* findTileRect(char cell) {
    const CellKind* row = findTile(cell);
    return row ? &row->rect : nullptr;
}

// Each character's row among those that pass a test (a CellKind member), -1 for none: a lookup
// that costs a world step no more than a glance at a byte for every cell in view.
struct CharIndex {
    std::int16_t entry[256];
    constexpr explicit CharIndex(bool (CellKind::*test)() const) : entry() {
        for (int i = 0; i < 256; ++i) entry[i] = -1;
        for (std::size_t i = 0; i < std::size(cellKinds); ++i)
            if ((cellKinds[i].*test)())
                entry[static_cast<unsigned char>(cellKinds[i].cell)] = static_cast<std::int16_t>(i);
    }
    constexpr const CellKind* find(char cell) const {
        const int i = entry[static_cast<unsigned char>(cell)];
        return i < 0 ? nullptr : &cellKinds[i];
    }
};

// The row of a cell whose picture runs through frames on a clock of its own; null for none.
inline constexpr CharIndex animationIndex{&CellKind::animated};
constexpr const CellKind* findAnimation(char cell) { return animationIndex.find(cell); }

// The cells a trap makes deadly; null for a cell without any.
constexpr const TrapFootprint* findFootprint(char trap) {
    const CellKind* row = tileLegend.find(trap);
    return row && row->hasFootprint() ? &row->footprint : nullptr;
}

// The rows that pass a test, listed at compile time, for whatever walks only those.
struct RowList {
    const CellKind* rows[std::size(cellKinds)]{};
    std::size_t count = 0;
    constexpr const CellKind* const* begin() const { return rows; }
    constexpr const CellKind* const* end() const { return rows + count; }
};
template <class Test>
constexpr RowList rowsWhere(Test test) {
    RowList list{};
    for (const CellKind& kind : cellKinds)
        if (test(kind)) list.rows[list.count++] = &kind;
    return list;
}

// Calls visit(row, column) for each cell of the footprint of a trap at (r, c), row by row.
template <class Visit>
void forEachFootprintCell(const TrapFootprint& footprint, int r, int c, Visit visit) {
    for (int dr = footprint.top; dr < footprint.top + footprint.depth; ++dr)
        for (int dc = footprint.left; dc < footprint.left + footprint.width; ++dc) visit(r + dr, c + dc);
}
