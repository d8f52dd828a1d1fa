#pragma once
#include <string>

// Assets and saves are read only from regular files: a directory, a FIFO or a device in a file's
// place would make a reader fail in odd ways or wait forever, so each is named and treated as a
// missing file instead.

// Opens path for reading without ever blocking (a FIFO opens at once) and keeps the descriptor
// only when it is a regular file. Returns the descriptor, or -1 with what is there instead in
// problem ("missing", "a directory, not a file", "a link to a missing file", ...).
int openRegularFile(const std::string& path, std::string& problem);

// The same test for a file another library opens by its name: empty when path is a regular file
// (or a link to one), otherwise what openRegularFile would say.
std::string regularFileProblem(const std::string& path);

// Reads the whole of an open regular file into bytes; false when a read fails.
bool readWholeFile(int fd, std::string& bytes);
