#pragma once
#include "shell/Command.h"

#include <SDL2/SDL_gamecontroller.h>
#include <vector>

// Every game pad plugged in, read through SDL's game-controller layer, which maps hundreds of
// pads (and the pads of handheld PCs) to one layout: A, B, X, Y, Start, Back, d-pad, sticks. SFML
// keeps the window; SDL starts only its game-controller and event parts. Pads may come and go.
class Gamepads {
public:
    // Past this share of a stick's travel (out of 32767) it counts as pushed.
    static constexpr int deadZone = 9000;
    // A stick steps a menu's focus once per push past this, and again after coming back.
    static constexpr int menuPush = 20000;

    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Opens the pads that came and closes the pads that went since the last call, and returns
    // what the buttons pressed and the sticks pushed meanwhile ask of the screen shown.
    std::vector<Command> poll();
    // An action is held on some pad: the d-pad or the left stick for Left, Right and Crouch
    // (down), A for Jump.
    bool held(int action) const;
    int count() const { return static_cast<int>(pads.size()); }

private:
    struct Pad {
        SDL_GameController* controller;
        int instance;
        int pushedX;  // -1, 0, 1: where the left stick was last pushed, for the menus
        int pushedY;
    };
    std::vector<Pad> pads;
    bool started;

    void open(int deviceIndex);
    void close(int instance);
    Command stickCommand(int instance, int axis, int value);
};
