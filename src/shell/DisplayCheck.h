#pragma once

// SFML aborts the whole process when it cannot reach a display, so the display the window will
// open on is tried first. Without one this prints a line saying what is missing and what to do,
// and ends the program with status 1. Returns true when the display can be reached.
bool requireDisplay();
