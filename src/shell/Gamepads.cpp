#include "shell/Gamepads.h"

#include "menu/ControlSettings.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cstdlib>

namespace {

struct ButtonCommand {
    SDL_GameControllerButton button;
    Command command;
};

// In the menus and on the overlays; Start pauses and continues a level.
constexpr ButtonCommand buttonCommands[] = {
    {SDL_CONTROLLER_BUTTON_A, Command::Activate},       {SDL_CONTROLLER_BUTTON_B, Command::Back},
    {SDL_CONTROLLER_BUTTON_START, Command::Pause},      {SDL_CONTROLLER_BUTTON_DPAD_UP, Command::Previous},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Command::Next},   {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Command::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Command::Right},
};

// In a level: the button, and the left stick's axis and side past the dead zone, of each action.
struct ActionControls {
    int action;
    SDL_GameControllerButton button;
    SDL_GameControllerAxis axis;
    int side;
};

constexpr ActionControls actionControls[] = {
    {Action::Jump, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_AXIS_INVALID, 0},
    {Action::Left, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_AXIS_LEFTX, -1},
    {Action::Right, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_AXIS_LEFTX, 1},
    {Action::Crouch, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_AXIS_LEFTY, 1},
};

int sideOf(int value, int threshold) { return value > threshold ? 1 : value < -threshold ? -1 : 0; }

}  // namespace

Gamepads::Gamepads() {
    // The game handles its own signals; SDL would otherwise turn SIGINT and SIGTERM into events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL has no window of its own to hold the focus: its pads report whatever window has it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    started = SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) == 0;
}

Gamepads::~Gamepads() {
    for (const Pad& pad : pads) SDL_GameControllerClose(pad.controller);
    if (started) SDL_Quit();
}

std::vector<Command> Gamepads::poll() {
    std::vector<Command> commands;
    if (!started) return commands;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_CONTROLLERDEVICEADDED) open(event.cdevice.which);
        if (event.type == SDL_CONTROLLERDEVICEREMOVED) close(event.cdevice.which);
        if (event.type == SDL_CONTROLLERBUTTONDOWN)
            for (const ButtonCommand& entry : buttonCommands)
                if (entry.button == event.cbutton.button) commands.push_back(entry.command);
        if (event.type == SDL_CONTROLLERAXISMOTION) {
            const Command command = stickCommand(event.caxis.which, event.caxis.axis, event.caxis.value);
            if (command != Command::None) commands.push_back(command);
        }
    }
    return commands;
}

bool Gamepads::held(int action) const {
    for (const ActionControls& controls : actionControls) {
        if (controls.action != action) continue;
        for (const Pad& pad : pads) {
            if (SDL_GameControllerGetButton(pad.controller, controls.button)) return true;
            if (controls.axis != SDL_CONTROLLER_AXIS_INVALID &&
                sideOf(SDL_GameControllerGetAxis(pad.controller, controls.axis), deadZone) == controls.side)
                return true;
        }
    }
    return false;
}

void Gamepads::open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // The pads present at the start are announced once more; each is opened once.
    for (const Pad& pad : pads)
        if (pad.instance == instance) {
            SDL_GameControllerClose(controller);
            return;
        }
    pads.push_back(Pad{controller, instance, 0, 0});
}

void Gamepads::close(int instance) {
    const auto gone = std::find_if(pads.begin(), pads.end(), [&](const Pad& pad) { return pad.instance == instance; });
    if (gone == pads.end()) return;
    SDL_GameControllerClose(gone->controller);
    pads.erase(gone);
}

// One step per push: the stick must come back inside the dead zone before it steps again.
Command Gamepads::stickCommand(int instance, int axis, int value) {
    for (Pad& pad : pads) {
        if (pad.instance != instance) continue;
        const bool across = axis == SDL_CONTROLLER_AXIS_LEFTX;
        if (!across && axis != SDL_CONTROLLER_AXIS_LEFTY) return Command::None;
        int& pushed = across ? pad.pushedX : pad.pushedY;
        const int side = sideOf(value, menuPush);
        if (sideOf(value, deadZone) == 0) pushed = 0;
        if (side == 0 || side == pushed) return Command::None;
        pushed = side;
        if (across) return side < 0 ? Command::Left : Command::Right;
        return side < 0 ? Command::Previous : Command::Next;
    }
    return Command::None;
}
