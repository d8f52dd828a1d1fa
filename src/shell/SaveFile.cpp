#include "shell/SaveFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The helpers return the errno of the step that failed, 0 when every step succeeded.
namespace {

// The game goes on (and ends normally) without the file, so the player must at least be told.
bool reportFailure(const std::string& path, int error) {
    std::fprintf(stderr, "quenmoor: could not save %s: %s\n", path.c_str(), std::strerror(error));
    return false;
}

int createFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    return error.value();
}

// Root may write any file, so the owner's write bit is what says the player made it read-only.
int refusesReplacement(const std::string& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) return 0;  // a missing file is simply created
    if ((status.st_mode & S_IWUSR) == 0) return EACCES;
    return ::access(path.c_str(), W_OK) == 0 ? 0 : errno;
}

int writeAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;  // a regular file that takes no bytes has no room for them
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

int writeAndSync(const std::string& path, const void* data, std::size_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    int error = writeAll(fd, static_cast<const char*>(data), size);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    // Some file systems report a failed write only when the file is closed.
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

int renameOver(const std::string& temporary, const std::string& path) {
    return ::rename(temporary.c_str(), path.c_str()) == 0 ? 0 : errno;
}

// A rename lives in the folder's entries: until they reach the disk, a power cut may bring the old file back.
int syncFolder(const std::filesystem::path& folder) {
    const char* name = folder.empty() ? "." : folder.c_str();
    const int fd = ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

}  // namespace

bool readSaveFile(const std::string& path, void* data, std::size_t size) {
    // Input and output together: only an existing file that may be written opens.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!file.is_open()) return false;
    file.read(static_cast<char*>(data), static_cast<std::streamsize>(size));
    return true;
}

bool writeSaveFile(const std::string& path, const void* data, std::size_t size) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    const std::string temporary = path + ".tmp";
    if (const int error = createFolder(folder)) return reportFailure(path, error);
    if (const int error = refusesReplacement(path)) return reportFailure(path, error);
    int error = writeAndSync(temporary, data, size);
    if (error == 0) error = renameOver(temporary, path);
    if (error != 0) {
        ::unlink(temporary.c_str());  // unlink, unlike remove, never takes a folder in its place
        return reportFailure(path, error);
    }
    if (const int folderError = syncFolder(folder)) return reportFailure(path, folderError);
    return true;
}
