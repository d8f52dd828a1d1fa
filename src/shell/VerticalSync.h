#pragma once

// Whether the display's OpenGL driver can wait for the display between frames (one of the GLX
// swap-control extensions SFML uses for vertical sync); asked of the X display once.
bool verticalSyncOffered();
