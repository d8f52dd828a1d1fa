/*
 * Each reader lays the file's bytes over the record the caller had and returns the result. What
 * readSaveFile returns is ignored, because a failed read leaves that record untouched.
 */
#include "shell/SaveRecords.h"

#include "shell/SaveFile.h"

#include <algorithm>

namespace saveRecords {

std::int32_t readVolume(const std::string& path, std::int32_t had) {
    readSaveFile(path, &had, sizeof had);
    // A damaged file must not set an enormous or negative gain.
    return std::clamp(had, 0, loudest);
}

ControlSettings readControls(const std::string& path, const ControlSettings& had) {
    ControlSettings read = had;
    readSaveFile(path, &read, sizeof read);
    return read;
}

DisplaySettings readDisplay(const std::string& path, const DisplaySettings& had) {
    DisplaySettings read = had;
    readSaveFile(path, &read, sizeof read);
    // Whatever number the file holds becomes 0 or 1: a stored 7 reads as 1.
    read.windowed = read.windowed != 0;
    read.matchDisplay = read.matchDisplay != 0;
    return read;
}

std::int32_t readBestStars(const std::string& path, std::int32_t had) {
    readSaveFile(path, &had, sizeof had);
    // A stored 9 comes back as 3, a stored -1 as 0.
    return std::clamp(had, 0, mostStars);
}

}  // namespace saveRecords
