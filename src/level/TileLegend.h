#pragma once
// The tile legend as data: what each map character is and where the tile set holds its picture.
// Header-only so the map compiler checks maps against the very table the game draws from.
#include <cstring>

// The map characters with a role beyond their picture. Solid tiles are the run FirstSolid to
// LastSolid; decorations have no role and are known only by their entries in tileRects.
namespace Cell {
inline constexpr char Empty = ' ';
inline constexpr char FirstSolid = 'a', LastSolid = 'm';
inline constexpr char Diamond = 'p', Key = '+', ExtraLife = 'o';
inline constexpr char Shield = '7', SpeedBoost = '8', JumpBoost = '9';
inline constexpr char Obelisk = 's', Door = 'z';
inline constexpr char DeadlyGround = 'n', Saw = 't', LightningTrap = '1', FireTrap = '2', CeilingTrap = '3';
inline constexpr char EnemyStart = '4', TurnMarker = '5';
inline constexpr char Hazard = '0';  // written by traps at run time, never stored in a map
}  // namespace Cell

// In map files a '.' stands for an empty cell, so that trailing blanks stay visible.
inline constexpr char fileEmptyCell = '.';

constexpr bool isSolid(char cell) { return cell >= Cell::FirstSolid && cell <= Cell::LastSolid; }

struct TileRect {
    char cell;
    int left, top, width, height;  // texture pixels in the tile set
};

// Solid tiles 'a'..'m' and the decorations, each drawn from its cell's top-left corner.
inline constexpr TileRect tileRects[] = {
    {'a', 240, 720, 16, 16},   {'b', 240, 464, 32, 16},   {'c', 176, 672, 32, 32},    {'d', 512, 672, 16, 16},
    {'e', 512, 720, 16, 16},   {'f', 512, 544, 32, 32},   {'g', 512, 528, 16, 16},    {'h', 208, 672, 16, 16},
    {'i', 480, 720, 32, 32},   {'j', 208, 720, 32, 32},   {'k', 176, 528, 16, 16},    {'l', 176, 544, 32, 32},
    {'m', 176, 720, 16, 16},   {'A', 1392, 544, 16, 96},  {'B', 2247, 233, 49, 64},   {'C', 2326, 408, 40, 64},
    {'D', 1152, 208, 112, 16}, {'E', 1152, 464, 144, 80}, {'F', 1424, 656, 32, 32},   {'G', 1552, 535, 33, 42},
    {'H', 1152, 464, 48, 80},  {'K', 1424, 512, 32, 32},  {'M', 1152, 464, 144, 112}, {'N', 1312, 592, 48, 80},
    {'Q', 2361, 264, 32, 64},  {'S', 1312, 464, 52, 64},  {'T', 2361, 472, 32, 64},   {'V', 1392, 544, 16, 64},
    {'W', 2536, 474, 115, 84}, {'X', 2296, 313, 49, 64},  {'Z', 2247, 409, 49, 64},   {'v', 2247, 313, 49, 64},
};

// Deadly ground: its own tile, drawn 5 art pixels low.
inline constexpr TileRect deadlyGroundRect = {Cell::DeadlyGround, 2440, 365, 32, 32};

// Every other character a map may hold: empty, pick-ups, door, checkpoint, traps, enemy cells.
// Cell::Hazard is absent on purpose: traps write it at run time, a map never stores it.
inline constexpr char activeCells[] = {
    Cell::Empty,     Cell::Diamond,     Cell::Key,        Cell::ExtraLife,    Cell::Shield, Cell::SpeedBoost,
    Cell::JumpBoost, Cell::Obelisk,     Cell::Door,       Cell::DeadlyGround, Cell::Saw,    Cell::LightningTrap,
    Cell::FireTrap,  Cell::CeilingTrap, Cell::EnemyStart, Cell::TurnMarker,   '\0',
};

// The cells a trap makes deadly: rows top to top + depth - 1 and columns left to left + width - 1,
// counted from the trap's own cell.
struct TrapFootprint {
    char cell;
    int top, depth, left, width;
};
inline constexpr TrapFootprint trapFootprints[] = {
    {Cell::FireTrap, 0, 1, 0, 1},       // its own cell, while the flame is up
    {Cell::LightningTrap, 1, 5, 0, 1},  // the five cells under the bolt
    {Cell::CeilingTrap, 1, 3, 0, 2},    // a block two wide and three deep under the crusher
    {Cell::Saw, 1, 1, 0, 1},            // the cell under the blade
};

constexpr const TrapFootprint* findFootprint(char trap) {
    for (const TrapFootprint& footprint : trapFootprints)
        if (footprint.cell == trap) return &footprint;
    return nullptr;
}

// Calls visit(row, column) for each cell of the footprint of a trap at (r, c), row by row.
template <class Visit>
void forEachFootprintCell(const TrapFootprint& footprint, int r, int c, Visit visit) {
    for (int dr = footprint.top; dr < footprint.top + footprint.depth; ++dr)
        for (int dc = footprint.left; dc < footprint.left + footprint.width; ++dc) visit(r + dr, c + dc);
}

// Index of each character's entry in tileRects, -1 for none: the map drawing looks up every cell
// in view twice a frame.
struct TileIndex {
    signed char entry[256];
    constexpr TileIndex() : entry() {
        for (int i = 0; i < 256; ++i) entry[i] = -1;
        for (int i = 0; i < static_cast<int>(sizeof(tileRects) / sizeof(tileRects[0])); ++i)
            entry[static_cast<unsigned char>(tileRects[i].cell)] = static_cast<signed char>(i);
    }
};
inline constexpr TileIndex tileIndex{};

inline const TileRect* findTileRect(char cell) {
    const int entry = tileIndex.entry[static_cast<unsigned char>(cell)];
    return entry < 0 ? nullptr : &tileRects[entry];
}

inline bool isLegendCell(char cell) {
    return cell != '\0' && (findTileRect(cell) != nullptr || std::strchr(activeCells, cell) != nullptr);
}
