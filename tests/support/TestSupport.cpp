/*
 * Gives tests a private working folder, fake window events, restored globals, picture checks, a
 * child without root rights and whole-file helpers. Two classes work by scope: the constructor
 * saves the present state and the destructor puts it back, so a test holds them as locals. The
 * working folder, the globals and the window belong to the whole process.
 */
#include "support/TestSupport.h"

#include "shell/ButtonCentres.h"
#include "shell/Globals.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <SFML/Graphics/Texture.hpp>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace test {

namespace fs = std::filesystem;

TempDir::TempDir(bool withSaves, bool withAssets) : previous(fs::current_path()) {
    static std::atomic<int> counter{0};
    // The process id separates test binaries running at once, and the counter separates folders
    // within one process.
    dir = fs::temp_directory_path() / ("quenmoor-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a folder left by an earlier run may carry the same name.
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (withSaves) fs::create_directories(dir / "Saves");
    if (withAssets) fs::create_directory_symlink(fs::path(QUENMOOR_BUILD_DIR) / "Assets", dir / "Assets");
    fs::current_path(dir);
}

TempDir::~TempDir() {
    // Leave the folder before deleting it, so the process is not left standing in a removed
    // directory.
    fs::current_path(previous);
    std::error_code ignored;
    // A test may have made the folder read-only, which would block removing its entries. Errors go
    // into a variable because a destructor must not throw.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
    // Removes the Assets link itself; remove_all does not follow symlinks, so the build's files
    // stay.
    fs::remove_all(dir, ignored);
}

sf::Event mouseEvent(sf::Event::EventType type, sf::Vector2i at) {
    sf::Event event;
    event.type = type;
    // The event's data is a union, so the member filled in must be the one that belongs to the
    // type.
    if (type == sf::Event::MouseMoved)
        event.mouseMove = {at.x, at.y};
    else
        event.mouseButton = {sf::Mouse::Left, at.x, at.y};
    return event;
}

sf::Event keyPress(sf::Keyboard::Key code) {
    sf::Event event;
    event.type = sf::Event::KeyPressed;
    // The four flags are alt, control, shift and system, so the key arrives without modifiers.
    event.key = {code, false, false, false, false};
    return event;
}

sf::Event plainEvent(sf::Event::EventType type) {
    sf::Event event;
    event.type = type;
    return event;
}

GlobalsRestorer::GlobalsRestorer()
    : controls(controlSettings),
      savedVolume(volume),
      width(window.width),
      height(window.height),
      wasInLevel(inLevel),
      display(displaySettings),
      wasWindowed(window.windowed),
      wasMatched(window.matchDisplay) {}

GlobalsRestorer::~GlobalsRestorer() {
    displaySettings = display;
    window.matchDisplay = wasMatched;
    // The window is opened again only if its mode changed, and after the display settings are
    // back.
    if (window.windowed != wasWindowed) {
        window.windowed = wasWindowed;
        window.createWindow();
    }
    window.applyFramePacing();
    controlSettings = controls;
    volume = savedVolume;
    // Set after createWindow, so the saved size has the last word.
    window.width = width;
    window.height = height;
    inLevel = wasInLevel;
}

::testing::AssertionResult samePixels(const sf::Image& a, const sf::Image& b) {
    if (a.getSize() != b.getSize())
        return ::testing::AssertionFailure() << "sizes differ: " << a.getSize().x << "x" << a.getSize().y << " and "
                                             << b.getSize().x << "x" << b.getSize().y;
    // Four bytes a pixel; the sizes must already match, or this would read past the smaller image.
    if (std::memcmp(a.getPixelsPtr(), b.getPixelsPtr(), std::size_t(4) * a.getSize().x * a.getSize().y) == 0)
        return ::testing::AssertionSuccess();
    int count = 0;
    // Starts inside out, so the first differing pixel sets all four edges. Differences at (3,5)
    // and (7,2) report x 3..7, y 2..5.
    unsigned left = ~0u, top = ~0u, right = 0, bottom = 0;
    for (unsigned y = 0; y < a.getSize().y; ++y)
        for (unsigned x = 0; x < a.getSize().x; ++x)
            if (a.getPixel(x, y) != b.getPixel(x, y)) {
                ++count;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    return ::testing::AssertionFailure() << count << " pixels differ, in x " << left << ".." << right << ", y " << top
                                         << ".." << bottom;
}

int asUnprivilegedUser(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        const uid_t nobody = 65534;
        // Groups go first and the user last, because after setuid the process may no longer change
        // its groups.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            ::_exit(255);
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    // 255 is reserved for the failed drop, so body must not return it. Only the low eight bits
    // survive: 256 would read as 0.
    return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}

sf::Image grabWindow() {
    sf::Texture texture;
    texture.create(window.getSize().x, window.getSize().y);
    texture.update(window);
    return texture.copyToImage();
}

void keepShot(const sf::Image& image, const std::string& name) {
    const char* folder = std::getenv("QUENMOOR_SHOTS");
    if (!folder || !*folder) return;
    fs::create_directories(folder);
    EXPECT_TRUE(image.saveToFile((fs::path(folder) / (name + ".png")).string())) << name;
}

sf::Vector2i buttonCentre(const std::string& name) {
    // One layout for each window size the suite uses.
    static std::map<std::pair<float, float>, ButtonCentres> laidOut;
    const std::pair<float, float> size{window.width, window.height};
    auto found = laidOut.find(size);
    // A layout is built once for each exact size and then reused.
    if (found == laidOut.end()) found = laidOut.emplace(size, ButtonCentres()).first;
    return found->second[name];
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    // A file that cannot be opened gives an empty string, the same as an empty file.
    out << in.rdbuf();
    return out.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string int32Bytes(int value) {
    std::string bytes(4, '\0');
    // Lowest byte first: 258 becomes 02 01 00 00. The unsigned cast makes -1 four FF bytes.
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((static_cast<unsigned>(value) >> (8 * i)) & 0xFF);
    return bytes;
}

}  // namespace test
