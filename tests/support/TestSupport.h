#pragma once
// Shared helpers of the in-process suites. The test binary starts in the build folder (the asset
// store loads Assets/ from there before main); tests that touch Saves/ move into a TempDir.
#include "shell/Input.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace test {

// A temporary working directory holding a link to the build's Assets/; restores the old one.
class TempDir {
public:
    explicit TempDir(bool withSaves = true, bool withAssets = true);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return dir; }
    std::filesystem::path file(const std::string& relative) const { return dir / relative; }

private:
    std::filesystem::path previous;
    std::filesystem::path dir;
};

// Keyboard and mouse as a test script says; installed for its lifetime.
class ScriptedInput : public input::Source {
public:
    std::set<int> keys;
    bool leftButton = false;
    sf::Vector2i mouse{-10000, -10000};  // far outside every button

    ScriptedInput() { input::use(this); }
    ~ScriptedInput() override { input::use(nullptr); }

    bool keyDown(int code) const override { return keys.count(code) > 0; }
    bool leftButtonDown() const override { return leftButton; }
    sf::Vector2i mousePosition() const override { return mouse; }
};

// What the window holds now, read back before it is displayed.
sf::Image grabWindow();

// Runs body in a child process as a user without privileges (nobody, when the suite runs as
// root, who may read and write any file whatever its mode), and returns the status it exits
// with; -1 when the child could not drop its privileges, so a test fails instead of passing as
// root. body may only touch files: the child shares the window and the audio device.
int asUnprivilegedUser(const std::function<int()>& body);

// Whole-file helpers.
std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);
std::string int32Bytes(int value);

}  // namespace test
