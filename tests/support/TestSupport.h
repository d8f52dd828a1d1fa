#pragma once
// Shared helpers of the in-process suites. The test binary starts in the build folder (the asset
// store loads Assets/ from there before main); tests that touch Saves/ move into a TempDir.
#include "menu/ControlSettings.h"
#include "menu/DisplaySettings.h"
#include "shell/Input.h"

#include <gtest/gtest.h>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Window/Event.hpp>
#include <cstdint>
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
    bool focused = false;                // the window's keyboard focus, as asked after a focus event

    ScriptedInput() { input::use(this); }
    ~ScriptedInput() override { input::use(nullptr); }

    bool keyDown(int code) const override { return keys.count(code) > 0; }
    bool leftButtonDown() const override { return leftButton; }
    sf::Vector2i mousePosition() const override { return mouse; }
    bool windowFocused() const override { return focused; }
};

// Events as the window delivers them: a press or release of the left button, or a move, at a
// point; a key press; any event that carries nothing more (focus lost or gained).
sf::Event mouseEvent(sf::Event::EventType type, sf::Vector2i at);
sf::Event keyPress(sf::Keyboard::Key code);
sf::Event plainEvent(sf::Event::EventType type);

// The globals a test may change (the settings, the volume, the window's size, whether a level is
// up), put back as they were when it ends.
class GlobalsRestorer {
public:
    GlobalsRestorer();
    ~GlobalsRestorer();
    GlobalsRestorer(const GlobalsRestorer&) = delete;
    GlobalsRestorer& operator=(const GlobalsRestorer&) = delete;

private:
    ControlSettings controls;
    std::int32_t savedVolume;
    float width, height;
    bool wasInLevel;
    DisplaySettings display;
    bool wasWindowed, wasMatched;  // the window as it was, opened again if a test switched it
};

// Every pixel the same; otherwise how many differ, and where.
::testing::AssertionResult samePixels(const sf::Image& a, const sf::Image& b);

// What the window holds now, read back before it is displayed.
sf::Image grabWindow();
// Keeps a picture for a person to look at as $QUENMOOR_SHOTS/<name>.png; without that variable
// nothing is written.
void keepShot(const sf::Image& image, const std::string& name);

// Runs body in a child process as a user without privileges (nobody, when the suite runs as
// root, who may read and write any file whatever its mode), and returns the status it exits
// with; -1 when the child could not drop its privileges, so a test fails instead of passing as
// root. body may only touch files: the child shares the window and the audio device.
int asUnprivilegedUser(const std::function<int()>& body);

// Where the named button is centred at the window's current size, as the game lays it out
// (ButtonCentres: main_play, back_to_main, level_2, pause_restart, ...).
sf::Vector2i buttonCentre(const std::string& name);

// Whole-file helpers.
std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);
std::string int32Bytes(int value);

}  // namespace test
