// Kept apart from the SFML code: the X headers define macros (None, Bool, Status) SFML also names.
#include "shell/VerticalSync.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <string>

namespace {

constexpr const char* swapControls[] = {"GLX_EXT_swap_control", "GLX_MESA_swap_control", "GLX_SGI_swap_control"};

bool askDisplay() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const char* names = glXQueryExtensionsString(display, DefaultScreen(display));
    const std::string extensions = names ? std::string(" ") + names + " " : "";
    XCloseDisplay(display);
    for (const char* name : swapControls)
        if (extensions.find(std::string(" ") + name + " ") != std::string::npos) return true;
    return false;
}

}  // namespace

bool verticalSyncOffered() {
    static const bool offered = askDisplay();
    return offered;
}
