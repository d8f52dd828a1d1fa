#pragma once
#include <cstddef>
#include <string>

// Small binary save files under Saves/.

// Reads up to size bytes of an existing, writable file into data; returns false (data untouched)
// when the file cannot be opened for reading and writing. A short file fills only the leading bytes.
bool readSaveFile(const std::string& path, void* data, std::size_t size);

// Replaces the file with size bytes of data without ever leaving a torn file: the bytes go to a
// temporary file beside it, which is flushed and renamed over the old one. Creates the folder if
// it is missing. Returns false (the old file untouched) when anything fails.
bool writeSaveFile(const std::string& path, const void* data, std::size_t size);
