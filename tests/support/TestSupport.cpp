#include "support/TestSupport.h"

#include "shell/Globals.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <SFML/Graphics/Texture.hpp>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace test {

namespace fs = std::filesystem;

TempDir::TempDir(bool withSaves, bool withAssets) : previous(fs::current_path()) {
    static std::atomic<int> counter{0};
    dir = fs::temp_directory_path() / ("quenmoor-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (withSaves) fs::create_directories(dir / "Saves");
    if (withAssets) fs::create_directory_symlink(fs::path(QUENMOOR_BUILD_DIR) / "Assets", dir / "Assets");
    fs::current_path(dir);
}

TempDir::~TempDir() {
    fs::current_path(previous);
    std::error_code ignored;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir, ignored);
}

namespace {

// The child's whole output, or nothing when it could not be started.
std::string runLogged(const std::string& command, const fs::path& log) {
    const std::string line = command + " >'" + log.string() + "' 2>&1";
    if (std::system(line.c_str()) == -1) return "";
    return readFile(log);
}

}  // namespace

bool runsUnprivileged() {
    if (::geteuid() != 0) return true;
    const ::testing::TestInfo& info = *::testing::UnitTest::GetInstance()->current_test_info();
    const std::string test = std::string(info.test_suite_name()) + "." + info.name();
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const fs::path log = fs::temp_directory_path() / ("quenmoor-unprivileged-" + std::to_string(::getpid()) + ".log");
    const char* const droppers[] = {"setpriv --reuid=65534 --regid=65534 --clear-groups", "runuser -u nobody --"};
    std::string tried;
    for (const char* dropper : droppers) {
        const std::string output = runLogged(std::string("cd '") + QUENMOOR_BUILD_DIR + "' && " + dropper + " '" +
                                                 self + "' --gtest_filter='" + test + "'",
                                             log);
        tried += std::string("\n--- ") + dropper + ":\n" + output;
        // The child must have run exactly this test, and not skipped it.
        if (output.find("[==========] 1 test from") == std::string::npos) continue;
        fs::remove(log);
        if (output.find("[  PASSED  ] 1 test.") == std::string::npos ||
            output.find("[  SKIPPED ]") != std::string::npos)
            ADD_FAILURE() << test << " failed as an unprivileged user:\n" << output;
        return false;
    }
    fs::remove(log);
    ADD_FAILURE() << "running as root, and neither setpriv nor runuser could run " << test
                  << " as an unprivileged user:" << tried;
    return false;
}

::testing::AssertionResult samePixels(const sf::Image& a, const sf::Image& b) {
    if (a.getSize() != b.getSize())
        return ::testing::AssertionFailure() << "sizes differ: " << a.getSize().x << "x" << a.getSize().y << " and "
                                             << b.getSize().x << "x" << b.getSize().y;
    if (std::memcmp(a.getPixelsPtr(), b.getPixelsPtr(), std::size_t(4) * a.getSize().x * a.getSize().y) == 0)
        return ::testing::AssertionSuccess();
    int count = 0;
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

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string int32Bytes(int value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((static_cast<unsigned>(value) >> (8 * i)) & 0xFF);
    return bytes;
}

}  // namespace test
