#pragma once
// The tile legend as data: what each map character is and where the tile set holds its picture.
// Header-only so the map compiler checks maps against the very table the game draws from.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

// The map characters with a role beyond their picture. Solid tiles and decorations are known
// only by their rows in tileRects.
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

struct TileRect {
    char cell;
    TileBody body;
    int left, top, width, height;  // texture pixels in the tile set
};

// The solid tiles and the decorations, each drawn from its cell's top-left corner. A new tile is
// one row here (and its picture in the tile set).
inline constexpr TileBody solidTile = TileBody::Solid, decorTile = TileBody::Decoration;
inline constexpr TileRect tileRects[] = {
    {'a', solidTile, 240, 720, 16, 16},  {'b', solidTile, 240, 464, 32, 16},    {'c', solidTile, 176, 672, 32, 32},
    {'d', solidTile, 512, 672, 16, 16},  {'e', solidTile, 512, 720, 16, 16},    {'f', solidTile, 512, 544, 32, 32},
    {'g', solidTile, 512, 528, 16, 16},  {'h', solidTile, 208, 672, 16, 16},    {'i', solidTile, 480, 720, 32, 32},
    {'j', solidTile, 208, 720, 32, 32},  {'k', solidTile, 176, 528, 16, 16},    {'l', solidTile, 176, 544, 32, 32},
    {'m', solidTile, 176, 720, 16, 16},  {'A', decorTile, 1392, 544, 16, 96},   {'B', decorTile, 2247, 233, 49, 64},
    {'C', decorTile, 2326, 408, 40, 64}, {'D', decorTile, 1152, 208, 112, 16},  {'E', decorTile, 1152, 464, 144, 80},
    {'F', decorTile, 1424, 656, 32, 32}, {'G', decorTile, 1552, 535, 33, 42},   {'H', decorTile, 1152, 464, 48, 80},
    {'K', decorTile, 1424, 512, 32, 32}, {'M', decorTile, 1152, 464, 144, 112}, {'N', decorTile, 1312, 592, 48, 80},
    {'Q', decorTile, 2361, 264, 32, 64}, {'S', decorTile, 1312, 464, 52, 64},   {'T', decorTile, 2361, 472, 32, 64},
    {'V', decorTile, 1392, 544, 16, 64}, {'W', decorTile, 2536, 474, 115, 84},  {'X', decorTile, 2296, 313, 49, 64},
    {'Z', decorTile, 2247, 409, 49, 64}, {'v', decorTile, 2247, 313, 49, 64},
};

// Deadly ground: its own tile, drawn 5 art pixels low; not solidTile, it kills.
inline constexpr TileRect deadlyGroundRect = {Cell::DeadlyGround, decorTile, 2440, 365, 32, 32};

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

// The cells whose picture runs through frames on a clock of their own: frames a tick, the cycle
// after which the clock starts again at 0, the map visit's pass that wraps it (the second pass draws
// over the first), and for a trap the frames in which it kills, from and until.
struct CellAnimation {
    char cell;
    double framesPerTick;
    int cycle;
    int pass;
    int deadlyFrom = -1, deadlyUntil = -1;
};
inline constexpr CellAnimation cellAnimations[] = {
    {Cell::Diamond, 0.003, 5, 0},
    {Cell::Obelisk, 0.003, 13, 0},
    {Cell::Key, 0.005, 12, 0},
    {Cell::FireTrap, 0.002, 9, 0, 4, 6},    // the flame is up in frames 4 and 5
    {Cell::CeilingTrap, 0.0025, 14, 1, 1},  // the block falls at 1, then clears row by row (LevelDraw.cpp)
    {Cell::LightningTrap, 0.002, 12, 0, 3, 10},
    {Cell::Saw, 0.003, 16, 1},
};

// Each character's row in cellAnimations, -1 for none: a world step asks for every cell in view.
struct AnimationIndex {
    std::int16_t entry[256];
    constexpr AnimationIndex() : entry() {
        for (int i = 0; i < 256; ++i) entry[i] = -1;
        for (std::size_t i = 0; i < std::size(cellAnimations); ++i)
            entry[static_cast<unsigned char>(cellAnimations[i].cell)] = static_cast<std::int16_t>(i);
    }
};
inline constexpr AnimationIndex animationIndex{};

constexpr const CellAnimation* findAnimation(char cell) {
    const int i = animationIndex.entry[static_cast<unsigned char>(cell)];
    return i < 0 ? nullptr : &cellAnimations[i];
}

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

// A table of tiles indexed by character: the map drawing looks up every cell in view twice a
// frame, and collision asks whether a cell is solid for every cell the body touches.
template <std::size_t Rows>
class TileLegend {
public:
    constexpr explicit TileLegend(const TileRect (&table)[Rows]) : rows(table), entry() {
        for (int i = 0; i < 256; ++i) entry[i] = -1;
        for (std::size_t i = 0; i < Rows; ++i)
            entry[static_cast<unsigned char>(rows[i].cell)] = static_cast<std::int16_t>(i);
    }
    constexpr const TileRect* find(char cell) const {
        const int i = entry[static_cast<unsigned char>(cell)];
        return i < 0 ? nullptr : &rows[i];
    }
    constexpr bool solid(char cell) const {
        const TileRect* tile = find(cell);
        return tile && tile->body == TileBody::Solid;
    }

private:
    const TileRect (&rows)[Rows];
    std::int16_t entry[256];
};
inline constexpr TileLegend tileLegend{tileRects};

inline const TileRect* findTileRect(char cell) { return tileLegend.find(cell); }
constexpr bool isSolid(char cell) { return tileLegend.solid(cell); }

inline bool isLegendCell(char cell) {
    return cell != '\0' && (findTileRect(cell) != nullptr || std::strchr(activeCells, cell) != nullptr);
}
