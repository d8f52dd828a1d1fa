#include "shell/EndingSignals.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t requested = 0;

const int endingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Only async-signal-safe calls here.
void noteEnding(int signal) {
    if (requested) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    requested = 1;
}

}  // namespace

void catchEndingSignals() {
    struct sigaction action = {};
    action.sa_handler = noteEnding;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // the window system's calls carry on as if nothing happened
    for (int signal : endingSignals) {
        // A signal ignored when we start (nohup, a job started in the background) stays ignored.
        struct sigaction before = {};
        sigaction(signal, nullptr, &before);
        if (before.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
    }
    std::signal(SIGPIPE, SIG_IGN);
}

bool endingRequested() { return requested != 0; }
