#pragma once
#include <cstddef>
#include <string>

// Small binary save files under Saves/.

// Reads up to size bytes of an existing, writable file into data; returns false (data untouched)
// when the file cannot be opened for reading and writing. A short file fills only the leading bytes.
bool readSaveFile(const std::string& path, void* data, std::size_t size);

// Replaces the file with size bytes of data without ever leaving a torn file: the bytes go to a
// temporary file beside it, which is flushed, renamed over the old one, and the folder flushed so
// the new name lasts. Creates the folder if it is missing. An existing file the game could not
// write in place (no write bit for its owner, which holds for root too, or not writable by us) is
// left as it is. When anything fails it returns false, the old file untouched and no temporary
// file left, after one line on standard error:
//   quenmoor: could not save <path>: <the system's reason>
bool writeSaveFile(const std::string& path, const void* data, std::size_t size);
