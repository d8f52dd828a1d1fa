/*
 * Probes the X server with a throwaway connection and, if that fails, words the error by whether
 * DISPLAY names anything.
 */
#include "shell/DisplayCheck.h"

#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>

bool requireDisplay() {
    if (Display* display = XOpenDisplay(nullptr)) {
        XCloseDisplay(display);
        return true;
    }
    const char* name = std::getenv("DISPLAY");
    // An empty DISPLAY counts as unset, so the second message always has a name to quote.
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
