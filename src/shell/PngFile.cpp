/*
 * Turns a PNG file into RGBA pixels: read loads the bytes, and decode checks the claimed size
 * before libpng sees them. When either fails, the result is false and problem holds the reason.
 */
#include "shell/PngFile.h"

#include "shell/RegularFile.h"

#include <png.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <unistd.h>

namespace {

// Most significant byte first, as PNG stores numbers: 00 00 20 00 gives 8192. The caller ensures
// four bytes exist from at.
std::uint32_t be32(const std::string& b, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | std::uint8_t(b[at + i]);
    return value;
}

}  // namespace

bool PngFile::read(const std::string& path, unsigned largestSide, std::string& problem) {
    const int fd = openRegularFile(path, problem);
    if (fd < 0) return false;
    std::string bytes;
    const bool whole = readWholeFile(fd, bytes);
    // Worded before close, which may change errno.
    if (!whole) problem = std::strerror(errno);
    ::close(fd);
    return whole && decode(bytes, largestSide, problem);
}

// The size the header claims is believed before anything else is (its checksum included), so a
// few bytes claiming gigabytes are refused as what they claim.
bool PngFile::decode(const std::string& bytes, unsigned largestSide, std::string& problem) {
    // Signature, chunk length and type fill 16 bytes; width and height end at 24. Bytes that don't
    // match are left to libpng to judge.
    if (bytes.size() >= 24 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 && bytes.compare(12, 4, "IHDR") == 0) {
        const std::uint32_t w = be32(bytes, 16), h = be32(bytes, 20);
        if (w > largestSide || h > largestSide) {
            problem = "too large for a texture: " + std::to_string(w) + "x" + std::to_string(h) + " (at most " +
                      std::to_string(largestSide) + " a side here)";
            tooLarge = true;
            return false;
        }
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        problem = std::string("not a PNG image the game can read (") + image.message + ")";
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    pixels.resize(PNG_IMAGE_SIZE(image));
    // A stride of 0 means rows packed without gaps. libpng frees its own state here, on failure
    // too.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        problem = std::string("a damaged PNG image (") + image.message + ")";
        // Drops rows decoded before the damage; width and height are set only on success.
        pixels.clear();
        return false;
    }
    width = image.width;
    height = image.height;
    return true;
}
