#include "shell/RegularFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct KindName {
    mode_t kind;
    const char* name;
};

const KindName kindNames[] = {
    {S_IFDIR, "a directory, not a file"},        {S_IFIFO, "a FIFO, not a file"},
    {S_IFCHR, "a character device, not a file"}, {S_IFBLK, "a block device, not a file"},
    {S_IFSOCK, "a socket, not a file"},
};

std::string describeKind(mode_t mode) {
    for (const KindName& k : kindNames)
        if ((mode & S_IFMT) == k.kind) return k.name;
    return "not a regular file";
}

// Why open() found nothing usable: a link whose target is gone reads as missing to open().
std::string describeOpenFailure(const std::string& path, int error) {
    struct stat link;
    if (error == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
        return "a link to a missing file";
    if (error == ENOENT) return "missing";
    return std::strerror(error);
}

}  // namespace

int openRegularFile(const std::string& path, std::string& problem) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        problem = describeOpenFailure(path, errno);
        return -1;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0)
        problem = std::strerror(errno);
    else if (!S_ISREG(status.st_mode))
        problem = describeKind(status.st_mode);
    else {
        problem.clear();
        return fd;
    }
    ::close(fd);
    return -1;
}

std::string regularFileProblem(const std::string& path) {
    std::string problem;
    const int fd = openRegularFile(path, problem);
    if (fd >= 0) ::close(fd);
    return problem;
}

// Read straight into a string of the file's size, so a track of megabytes is neither copied
// chunk by chunk nor held twice while its string grows; a file that changes meanwhile is read as
// far as it goes.
bool readWholeFile(int fd, std::string& bytes) {
    struct stat status;
    const bool sized = ::fstat(fd, &status) == 0 && status.st_size > 0;
    bytes.assign(sized ? static_cast<std::size_t>(status.st_size) + 1 : 65536, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) bytes.resize(2 * bytes.size());
        const ssize_t n = ::read(fd, &bytes[filled], bytes.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    return true;
}
