#include "shell/WavFile.h"

#include "shell/RegularFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The longest of the game's tracks is a few megabytes; a file far beyond that is not one of ours.
const std::uint64_t largestSoundFile = 256u << 20;

std::uint32_t le16(std::string_view b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8;
}

std::uint32_t le32(std::string_view b, std::size_t at) { return le16(b, at) | le16(b, at + 2) << 16; }

bool failWith(std::string& problem, const std::string& text) {
    problem = text;
    return false;
}

struct Format {
    std::uint32_t encoding = 0, channels = 0, rate = 0, bits = 0;
};

const std::uint32_t pcm = 1, extensible = 0xFFFE;

Format readFormat(std::string_view b, std::size_t at, std::uint32_t length) {
    Format f;
    if (length < 16) return f;
    f.encoding = le16(b, at);
    f.channels = le16(b, at + 2);
    f.rate = le32(b, at + 4);
    f.bits = le16(b, at + 14);
    // An extensible header names its real encoding in the first two bytes of its sub-format.
    if (f.encoding == extensible && length >= 26) f.encoding = le16(b, at + 24);
    return f;
}

// The file's samples are little-endian: on a little-endian machine they are the samples already.
void copySamples(const char* from, std::vector<sf::Int16>& to) {
    if constexpr (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__) {
        std::memcpy(to.data(), from, to.size() * sizeof(sf::Int16));
    } else {
        for (std::size_t i = 0; i < to.size(); ++i)
            to[i] = static_cast<sf::Int16>(std::uint8_t(from[2 * i]) | std::uint8_t(from[2 * i + 1]) << 8);
    }
}

bool playable(const Format& f) {
    return f.encoding == pcm && f.bits == 16 && f.channels >= 1 && f.channels <= 8 && f.rate >= 1 && f.rate <= 384000;
}

// Where a file's samples lie, and how they are laid out.
struct Layout {
    Format format;
    std::size_t dataAt = 0, count = 0;  // the first sample's byte, and how many there are
};

// Walks the chunks, each checked against the bytes really there before it is believed.
bool locate(std::string_view b, Layout& layout, std::string& problem) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return failWith(problem, "not a WAV file");
    Format& format = layout.format;
    bool haveFormat = false, haveData = false;
    std::size_t dataLength = 0;
    std::size_t at = 12;
    while (at + 8 <= b.size() && !(haveFormat && haveData)) {
        const std::string id(b.substr(at, 4));
        const std::uint32_t length = le32(b, at + 4);
        at += 8;
        if (length > b.size() - at)
            return failWith(problem, "cut short: its \"" + id + "\" chunk claims " + std::to_string(length) +
                                         " bytes but the file holds only " + std::to_string(b.size() - at) + " more");
        if (id == "fmt ") {
            format = readFormat(b, at, length);
            haveFormat = true;
        }
        if (id == "data") {
            layout.dataAt = at;
            dataLength = length;
            haveData = true;
        }
        at += length + (length & 1u);
    }
    if (!haveFormat || !haveData)
        return failWith(problem, haveFormat ? "no sound data in it" : "no format chunk in it");
    if (!playable(format))
        return failWith(problem, "an encoding the game does not play (format " + std::to_string(format.encoding) +
                                     ", " + std::to_string(format.bits) + " bits, " + std::to_string(format.channels) +
                                     " channels); it needs 16-bit PCM");
    layout.count = dataLength / (2 * format.channels) * format.channels;
    if (layout.count == 0) return failWith(problem, "no sound data in it");
    return true;
}

// Reads up to size bytes; false when a read fails.
bool readInto(int fd, char* into, std::size_t size, std::size_t& got) {
    got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, into + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// The file is read into the samples' own storage and its samples moved to the front, so a track
// is held once while it loads, not as the file's bytes and the samples side by side.
bool WavFile::read(const std::string& path, std::string& problem) {
    const int fd = openRegularFile(path, problem);
    if (fd < 0) return false;
    struct stat status;
    std::size_t got = 0;
    bool fine = ::fstat(fd, &status) == 0;
    if (fine && std::uint64_t(status.st_size) > largestSoundFile)
        fine = failWith(problem, "too large for a sound (" + std::to_string(status.st_size) + " bytes)");
    std::vector<sf::Int16> storage(fine ? (static_cast<std::size_t>(status.st_size) + 1) / 2 : 0);
    char* bytes = reinterpret_cast<char*>(storage.data());
    if (fine && !readInto(fd, bytes, static_cast<std::size_t>(status.st_size), got))
        fine = failWith(problem, std::strerror(errno));
    ::close(fd);
    Layout layout;
    if (!fine || !locate(std::string_view(bytes, got), layout, problem)) return false;
    if constexpr (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__) {
        std::memmove(bytes, bytes + layout.dataAt, layout.count * sizeof(sf::Int16));
        storage.resize(layout.count);
        samples = std::move(storage);
    } else {
        samples.resize(layout.count);
        copySamples(bytes + layout.dataAt, samples);
    }
    channelCount = layout.format.channels;
    sampleRate = layout.format.rate;
    return true;
}

bool WavFile::parse(const std::string& bytes, std::string& problem) {
    Layout layout;
    if (!locate(bytes, layout, problem)) return false;
    samples.resize(layout.count);
    copySamples(bytes.data() + layout.dataAt, samples);
    channelCount = layout.format.channels;
    sampleRate = layout.format.rate;
    return true;
}

bool WavFile::loadInto(sf::SoundBuffer& buffer) const {
    return buffer.loadFromSamples(samples.data(), samples.size(), channelCount, sampleRate);
}
