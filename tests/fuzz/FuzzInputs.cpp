// libFuzzer over what the game and the level checker read from outside:
// - the replay and script texts: any bytes are either read or refused with a line and a reason,
//   never a crash, a hang or undefined behaviour; what is read is written back and reads again as
//   the same script;
// - the save files (the volume, the keys, the display choices, a level's progress), read from a
//   real file in a folder of the target's own: whatever bytes the file holds, and whatever stands
//   in its place (a read-only file, a link, a folder, a link to nothing, a FIFO), the record read
//   is one the game can use, and anything but a file leaves the record as it was.
// An input whose first byte is 1 to 4 is a save file: the second byte chooses what stands in its
// place and the rest are its bytes. Any other input is a text.
#include "proving/text/ReplayText.h"
#include "shell/SaveRecords.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void fuzzText(const std::string& text) {
    TextError error;
    const std::optional<Replay> replay = parseReplay(text, &error);
    if (!replay) {
        if (error.line <= 0 || error.reason.empty()) std::abort();
        return;
    }
    const std::optional<Replay> again = parseReplay(writeReplay(*replay, "fuzzed"));
    if (!again || writeScript(again->script) != writeScript(replay->script)) std::abort();
}

// What stands where the game looks for the file.
enum class Stand : int { File, ReadOnlyFile, LinkToFile, Folder, LinkToNothing, Fifo, Count };

bool holdsAFile(Stand stand) {
    return stand == Stand::File || stand == Stand::ReadOnlyFile || stand == Stand::LinkToFile;
}

// The folder every save file is put in, made once and removed when the run ends.
const fs::path& folder() {
    static const fs::path made = [] {
        std::string name = (fs::temp_directory_path() / "quenmoor-fuzz-saves.XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) std::abort();
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(folder(), ignored);
        });
        return fs::path(name);
    }();
    return made;
}

// Puts the bytes, or something else, where the reader will look; returns that path.
std::string plant(Stand stand, const std::string& bytes) {
    const fs::path path = folder() / "Save.dat", target = folder() / "Target.dat";
    std::error_code ignored;
    fs::remove_all(path, ignored);
    fs::remove_all(target, ignored);
    const auto write = [&bytes](const fs::path& file) { std::ofstream(file, std::ios::binary) << bytes; };
    switch (stand) {
        case Stand::File:
            write(path);
            break;
        case Stand::ReadOnlyFile:
            write(path);
            fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, ignored);
            break;
        case Stand::LinkToFile:
            write(target);
            fs::create_symlink(target.filename(), path, ignored);
            break;
        case Stand::Folder:
            fs::create_directory(path, ignored);
            break;
        case Stand::LinkToNothing:
            fs::create_symlink(target.filename(), path, ignored);
            break;
        default:
            if (::mkfifo(path.c_str(), 0600) != 0) std::abort();
            break;
    }
    return path.string();
}

// The record as it was, with the file's leading bytes over it: what a file gives before the
// reader makes it safe.
template <typename Record>
Record overlaid(Record had, const std::string& bytes) {
    std::memcpy(&had, bytes.data(), std::min(bytes.size(), sizeof had));
    return had;
}

template <typename Record>
bool same(const Record& a, const Record& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void fuzzSave(int which, Stand stand, const std::string& bytes) {
    const std::string path = plant(stand, bytes);
    const bool file = holdsAFile(stand);
    switch (which) {
        case 1: {
            const std::int32_t had = 10, read = saveRecords::readVolume(path, had);
            if (read < 0 || read > saveRecords::loudest) std::abort();
            const std::int32_t stored = overlaid(had, bytes);
            if (read != (file ? std::clamp(stored, 0, saveRecords::loudest) : had)) std::abort();
            break;
        }
        case 2: {
            const ControlSettings had, read = saveRecords::readControls(path, had);
            if (!same(read, file ? overlaid(had, bytes) : had))
                std::abort();  // every code kept: unknown ones are never pressed
            break;
        }
        case 3: {
            const DisplaySettings had{1, 0}, read = saveRecords::readDisplay(path, had);
            if ((read.windowed != 0 && read.windowed != 1) || (read.matchDisplay != 0 && read.matchDisplay != 1))
                std::abort();
            const DisplaySettings stored = file ? overlaid(had, bytes) : had;
            if (read.windowed != (stored.windowed != 0) || read.matchDisplay != (stored.matchDisplay != 0))
                std::abort();
            break;
        }
        default: {
            const std::int32_t had = 2, read = saveRecords::readBestStars(path, had);
            if (read < 0 || read > saveRecords::mostStars) std::abort();
            if (read != (file ? std::clamp(overlaid(had, bytes), 0, saveRecords::mostStars) : had)) std::abort();
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (size >= 2 && data[0] >= 1 && data[0] <= 4) {
        const Stand stand = static_cast<Stand>(data[1] % static_cast<int>(Stand::Count));
        fuzzSave(data[0], stand, input.substr(2));
        return 0;
    }
    fuzzText(input);
    return 0;
}
