#include "shell/WavFile.h"

#include "shell/RegularFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The longest of the game's tracks is a few megabytes; a file far beyond that is not one of ours.
const std::uint64_t largestSoundFile = 256u << 20;

std::uint32_t le16(const std::string& b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8;
}

std::uint32_t le32(const std::string& b, std::size_t at) { return le16(b, at) | le16(b, at + 2) << 16; }

bool failWith(std::string& problem, const std::string& text) {
    problem = text;
    return false;
}

struct Format {
    std::uint32_t encoding = 0, channels = 0, rate = 0, bits = 0;
};

const std::uint32_t pcm = 1, extensible = 0xFFFE;

Format readFormat(const std::string& b, std::size_t at, std::uint32_t length) {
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

}  // namespace

bool WavFile::read(const std::string& path, std::string& problem) {
    const int fd = openRegularFile(path, problem);
    if (fd < 0) return false;
    struct stat status;
    std::string bytes;
    bool fine = ::fstat(fd, &status) == 0;
    if (fine && std::uint64_t(status.st_size) > largestSoundFile)
        fine = failWith(problem, "too large for a sound (" + std::to_string(status.st_size) + " bytes)");
    else if (fine && !readWholeFile(fd, bytes))
        fine = failWith(problem, std::strerror(errno));
    ::close(fd);
    return fine && parse(bytes, problem);
}

// Walks the chunks, each checked against the bytes really there before it is believed.
bool WavFile::parse(const std::string& b, std::string& problem) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return failWith(problem, "not a WAV file");
    Format format;
    bool haveFormat = false;
    std::size_t dataAt = 0, dataLength = 0;
    bool haveData = false;
    std::size_t at = 12;
    while (at + 8 <= b.size() && !(haveFormat && haveData)) {
        const std::string id = b.substr(at, 4);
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
            dataAt = at;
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
    const std::size_t frames = dataLength / (2 * format.channels);
    if (frames == 0) return failWith(problem, "no sound data in it");
    samples.resize(frames * format.channels);
    copySamples(b.data() + dataAt, samples);
    channelCount = format.channels;
    sampleRate = format.rate;
    return true;
}

bool WavFile::loadInto(sf::SoundBuffer& buffer) const {
    return buffer.loadFromSamples(samples.data(), samples.size(), channelCount, sampleRate);
}
