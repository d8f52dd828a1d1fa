#include "shell/DisplayCheck.h"

#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>

namespace {

Display* probe = nullptr;
void (*saveOnLoss)() = nullptr;

// Xlib ends the process if this returns, and nothing of the window system may be touched any
// more, so the saving happens here and the exit skips every destructor.
int displayLost(Display* display) {
    if (saveOnLoss) saveOnLoss();
    std::fprintf(stderr, "quenmoor: lost the connection to the display \"%s\"; the settings were saved\n",
                 DisplayString(display));
    std::_Exit(1);
}

}  // namespace

bool requireDisplay() {
    probe = XOpenDisplay(nullptr);
    if (probe) return true;
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0')
        std::fputs(
            "quenmoor: no display to open the game's window on (DISPLAY is not set); "
            "start it from a graphical session\n",
            stderr);
    else
        std::fprintf(stderr,
                     "quenmoor: cannot open the display \"%s\"; start the game from a graphical session, "
                     "or set DISPLAY to a running X server\n",
                     name);
    std::exit(1);
}

void releaseDisplayProbe() {
    if (probe) XCloseDisplay(probe);
    probe = nullptr;
}

void watchDisplay(void (*save)()) {
    saveOnLoss = save;
    XSetIOErrorHandler(displayLost);
}
