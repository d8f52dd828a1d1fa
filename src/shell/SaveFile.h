#pragma once
#include <cstddef>
#include <string>

// Small binary save files under Saves/.

// Reads up to size bytes of an existing regular file into data; returns false (data untouched)
// when there is none. A short file fills only the leading bytes. Read-only files are read. A
// missing file is silent; anything else in its place (a folder, a FIFO, a link to nothing, a file
// we may not read) is named on standard error:
//   quenmoor: could not read <path>: <what is there>
bool readSaveFile(const std::string& path, void* data, std::size_t size);

// Replaces the file with size bytes of data without ever leaving a torn file: the bytes go to a
// new temporary file of a unique name beside it (never an existing file or link), which is
// flushed, renamed over the old one, and the folder flushed so the new name lasts. A file that is
// a link stays a link: the file it points to is the one replaced, in its own folder. Creates the
// folder if it is missing. An existing file the game could not write in place (no write bit for
// its owner, which holds for root too, or not writable by us) is left as it is. When anything
// fails before the rename it returns false, the old file untouched and no temporary file left,
// after one line on standard error:
//   quenmoor: could not save <path>: <the reason>
// A folder that cannot be flushed after the rename leaves the new file in place: that is a
// warning, and the save counts as made.
bool writeSaveFile(const std::string& path, const void* data, std::size_t size);
