#include "shell/SaveFile.h"

#include "shell/RegularFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

// The helpers return the errno of the step that failed, 0 when every step succeeded.
namespace {

namespace fs = std::filesystem;

// The game goes on (and ends normally) without the file, so the player must at least be told.
bool reportFailure(const std::string& path, const std::string& reason) {
    std::fprintf(stderr, "quenmoor: could not save %s: %s\n", path.c_str(), reason.c_str());
    return false;
}

bool reportFailure(const std::string& path, int error) { return reportFailure(path, std::strerror(error)); }

// A settings file kept elsewhere through a link (as dotfile managers do) must stay that link, so
// the file replaced is the one at the end of the links. At most as many links as the system follows.
bool followLinks(fs::path& file) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(file, error))) return true;
        const fs::path target = fs::read_symlink(file, error);
        if (error) return false;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return false;
}

bool isDanglingLink(const fs::path& path) {
    std::error_code error;
    return fs::is_symlink(fs::symlink_status(path, error)) && !fs::exists(fs::status(path, error));
}

std::string createFolder(const fs::path& folder) {
    if (folder.empty()) return "";
    if (isDanglingLink(folder)) return folder.string() + " is a link to a missing folder";
    std::error_code error;
    fs::create_directories(folder, error);
    return error ? error.message() : "";
}

// Root may write any file, so the owner's write bit is what says the player made it read-only.
int refusesReplacement(const std::string& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) return 0;  // a missing file is simply created
    if ((status.st_mode & S_IWUSR) == 0) return EACCES;
    return ::access(path.c_str(), W_OK) == 0 ? 0 : errno;
}

// A replaced file keeps its permissions; a new one gets the usual ones, less the umask.
mode_t modeFor(const std::string& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) == 0) return status.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0644 & ~mask;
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

// mkostemp makes a file of a name nobody had (O_CREAT|O_EXCL), so a planted file or link of the
// same name can neither be written through nor block the save.
int writeTemporary(std::string& temporary, const void* data, std::size_t size, mode_t mode) {
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        temporary.clear();  // nothing was made, so nothing to remove
        return error;
    }
    int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
    if (error == 0) error = writeAll(fd, static_cast<const char*>(data), size);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    // Some file systems report a failed write only when the file is closed.
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

// Temporary files are named <file>.tmp-XXXXXX, the Xs made unique by mkostemp.
const std::string temporaryMark = ".tmp-";

// A save cut off by a crash or a kill leaves its temporary file behind; the next save of the same
// file clears them. Only regular files of exactly that pattern go, never what a link points to.
void removeStaleTemporaries(const fs::path& file) {
    const std::string prefix = file.filename().string() + temporaryMark;
    std::error_code error;
    fs::directory_iterator entry(file.parent_path().empty() ? "." : file.parent_path(), error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
            fs::is_regular_file(entry->symlink_status(error)))
            ::unlink(entry->path().c_str());
    }
}

// A rename lives in the folder's entries: until they reach the disk, a power cut may bring the old file back.
int syncFolder(const fs::path& folder) {
    const char* name = folder.empty() ? "." : folder.c_str();
    const int fd = ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

std::size_t readUpTo(int fd, char* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

}  // namespace

bool readSaveFile(const std::string& path, void* data, std::size_t size) {
    std::string problem;
    const int fd = openRegularFile(path, problem);
    if (fd < 0) {
        // A file never written is the usual first run, not a fault.
        if (problem != "missing")
            std::fprintf(stderr, "quenmoor: could not read %s: %s\n", path.c_str(), problem.c_str());
        return false;
    }
    readUpTo(fd, static_cast<char*>(data), size);
    ::close(fd);
    return true;
}

bool writeSaveFile(const std::string& path, const void* data, std::size_t size) {
    fs::path file = path;
    if (!followLinks(file)) return reportFailure(path, ELOOP);
    const fs::path folder = file.parent_path();
    if (const std::string problem = createFolder(folder); !problem.empty()) return reportFailure(path, problem);
    if (const int error = refusesReplacement(file)) return reportFailure(path, error);
    std::string temporary = file.string() + temporaryMark + "XXXXXX";
    int error = writeTemporary(temporary, data, size, modeFor(file));
    if (error == 0 && ::rename(temporary.c_str(), file.c_str()) != 0) error = errno;
    if (error != 0) {
        if (!temporary.empty()) ::unlink(temporary.c_str());  // unlink, unlike remove, never takes a folder
        return reportFailure(path, error);
    }
    removeStaleTemporaries(file);
    if (const int folderError = syncFolder(folder))
        std::fprintf(stderr, "quenmoor: saved %s, but could not flush its folder to the disk: %s\n", path.c_str(),
                     std::strerror(folderError));
    return true;
}
