#pragma once

// Logging out, shutting down, Ctrl+C and closing the terminal end the game the way closing its
// window does: the handlers only note the request, and the loop ends at the end of its pass, so
// the settings are written and the game exits 0. A second such signal, while the first is still
// being acted on, ends the process at once. A reader gone from standard output (quenmoor | head)
// is not fatal either: the key-code trace just goes nowhere.
void catchEndingSignals();

// Whether an ending signal has arrived.
bool endingRequested();
