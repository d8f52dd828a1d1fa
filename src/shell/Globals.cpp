// All globals with constructors live in this one file, so their construction order is the
// order below (across files C++ leaves it unspecified).
#include "shell/Globals.h"

#include "menu/SettingsFiles.h"
#include "shell/DisplayCheck.h"
#include "shell/ImageDecoding.h"

#include "BuiltinMapRows.inc"

#include <malloc.h>

namespace {

TileMap mapFromRows(const char* const* rows, int count) { return TileMap(rows, rows + count); }

}  // namespace

// Blocks of a megabyte or more (file bytes, decoded images, samples, the driver's textures) get
// mappings of their own, handed back whole when freed: glibc otherwise raises that limit with each
// such block freed, and later ones stay resident in a heap (a thread's own heap included) after
// they are freed.
const int largeBlocksMapped = mallopt(M_MMAP_THRESHOLD, 1 << 20);
ControlSettings controlSettings;  // constant-initialised: ready before any constructor runs
std::int32_t volume = 10;
bool inLevel = false;
std::optional<bool> windowedThisRun;  // constant-initialised, so whatever main.cpp set before stays

// Tried just before the window opens: SFML aborts the process when there is no display.
const bool displayReached = requireDisplay();
// Decodes the art on a thread of its own while the window opens; the asset store takes it over.
ImageDecoding artDecoding;
// Read before the window opens, so a game remembered in a window never flashes full screen.
DisplaySettings displaySettings = loadDisplay();
GameWindow window;
std::vector<std::string> keyNames = makeKeyNames();
AssetStore assets(&artDecoding);
Gamepads gamepads;
TileMap level1Map = mapFromRows(level1Rows, level1RowCount);
TileMap level3Map = mapFromRows(level3Rows, level3RowCount);
TileMap level2Map = mapFromRows(level2Rows, level2RowCount);
