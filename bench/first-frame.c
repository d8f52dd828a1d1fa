// Preloaded into the game by bench/startup: at the first frame the game presents, it writes the
// time since QUENMOOR_EXEC_NS (set just before the game was started) and the resident memory
// then, one line to standard error, and ends the process.
#define _GNU_SOURCE
#include <GL/glx.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static long statusKilobytes(const char* field) {
    FILE* status = fopen("/proc/self/status", "r");
    char line[256];
    long value = -1;
    while (status && fgets(line, sizeof line, status))
        if (strncmp(line, field, strlen(field)) == 0) value = atol(line + strlen(field) + 1);
    if (status) fclose(status);
    return value;
}

void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    void (*real)(Display*, GLXDrawable) = (void (*)(Display*, GLXDrawable))dlsym(RTLD_NEXT, "glXSwapBuffers");
    real(display, drawable);
    glFinish();
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const char* start = getenv("QUENMOOR_EXEC_NS");
    const double ms = start ? ((double)now.tv_sec * 1e9 + now.tv_nsec - atof(start)) / 1e6 : -1;
    fprintf(stderr, "first-frame ms %.1f rss-mb %.1f peak-mb %.1f\n", ms, statusKilobytes("VmRSS:") / 1024.0,
            statusKilobytes("VmHWM:") / 1024.0);
    _exit(0);
}
