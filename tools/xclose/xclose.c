/* Sends a polite close request (WM_DELETE_WINDOW) to every top-level window whose name matches,
 * as a window manager's close button would. Debian 12's xdotool cannot do this.
 *
 *   xclose "Quenmoor"        exit 0 when at least one window was asked, 1 when none matched */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <string.h>

static int askToClose(Display* display, Window target) {
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = target;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    return XSendEvent(display, target, False, NoEventMask, &event) != 0;
}

static int visit(Display* display, Window window, const char* title) {
    int asked = 0;
    char* name = NULL;
    if (XFetchName(display, window, &name) && name) {
        if (strcmp(name, title) == 0) asked += askToClose(display, window);
        XFree(name);
    }
    Window root, parent, *children = NULL;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) asked += visit(display, children[i], title);
        if (children) XFree(children);
    }
    return asked;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: xclose WINDOW-NAME\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "xclose: cannot open the display\n");
        return 2;
    }
    const int asked = visit(display, DefaultRootWindow(display), argv[1]);
    XFlush(display);
    XCloseDisplay(display);
    return asked > 0 ? 0 : 1;
}
