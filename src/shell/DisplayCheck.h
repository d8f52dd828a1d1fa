#pragma once

// SFML aborts the whole process when it cannot reach a display, so the display the window will
// open on is tried first. Without one this prints a line saying what is missing and what to do,
// and ends the program with status 1. Returns true when the display can be reached.
//
// The connection it opens stays open until releaseDisplayProbe(): an X server resets when its
// last client leaves, and a reset between the probe and the window's own connection would make
// SFML abort after all.
bool requireDisplay();

// Closes the probe's connection, once the window has its own.
void releaseDisplayProbe();

// Once the window is open: if the connection to the display is lost (the server ends, or the
// window is killed), save() runs, one line names the display, and the program exits with status 1.
void watchDisplay(void (*save)());
