// Kept apart from the SFML code: the X headers define macros (None, Bool, Status) SFML also names.
#include "shell/VerticalSync.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <string>

namespace {

constexpr const char* swapControls[] = {"GLX_EXT_swap_control", "GLX_MESA_swap_control", "GLX_SGI_swap_control"};

bool offeredOn(Display* display) {
    const char* names = glXQueryExtensionsString(display, DefaultScreen(display));
    const std::string extensions = names ? std::string(" ") + names + " " : "";
    for (const char* name : swapControls)
        if (extensions.find(std::string(" ") + name + " ") != std::string::npos) return true;
    return false;
}

// The window's own connection when its context is current: a connection of our own would load
// the whole GL driver a second time, as long as opening the window itself.
bool askDisplay() {
    if (Display* current = glXGetCurrentDisplay()) return offeredOn(current);
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const bool offered = offeredOn(display);
    XCloseDisplay(display);
    return offered;
}

}  // namespace

bool verticalSyncOffered() {
    static const bool offered = askDisplay();
    return offered;
}
