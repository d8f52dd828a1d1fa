// Preloaded into the game by bench/startup: at the first frame the game presents, it writes the
// time since QUENMOOR_EXEC_NS (set just before the game was started) and the resident memory
// then, one line to standard error. With QUENMOOR_SETTLE_FRAMES=N it goes on to the Nth frame
// (what loads after the first frame has loaded) and writes the resident memory again, by kind;
// then it ends the process.
#define _GNU_SOURCE
#include <GL/glx.h>
#include <dlfcn.h>
#include <malloc.h>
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

// Resident kilobytes by what the mapping is: the GL driver's LLVM, the rest of the driver, other
// files (the game and its libraries), and memory of no file (the heap, stacks, the driver's
// buffers and textures).
enum { llvm, driver, files, anonymous, kinds };

static int kindOf(const char* name) {
    if (strstr(name, "libLLVM")) return llvm;
    if (strstr(name, "_dri.so") || strstr(name, "libGL") || strstr(name, "libglapi")) return driver;
    if (strncmp(name, "/SYSV", 5) == 0) return driver;  // the window's picture, shared with the X server
    if (name[0] == '/') return files;
    return anonymous;
}

static void residentByKind(double megabytes[kinds]) {
    FILE* maps = fopen("/proc/self/smaps", "r");
    char line[1024], name[1024] = "";
    for (int k = 0; k < kinds; ++k) megabytes[k] = 0;
    while (maps && fgets(line, sizeof line, maps)) {
        unsigned long from, to, kilobytes;
        int end = 0;
        if (sscanf(line, "%lx-%lx %*s %*s %*s %*s %n", &from, &to, &end) == 2 && end > 0) {
            snprintf(name, sizeof name, "%s", line + end);
            name[strcspn(name, "\n")] = 0;
        } else if (sscanf(line, "Rss: %lu kB", &kilobytes) == 1) {
            megabytes[kindOf(name)] += kilobytes / 1024.0;
        }
    }
    if (maps) fclose(maps);
}

static double sinceExec(void) {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const char* start = getenv("QUENMOOR_EXEC_NS");
    return start ? ((double)now.tv_sec * 1e9 + now.tv_nsec - atof(start)) / 1e6 : -1;
}

void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    static long frames = 0;
    void (*real)(Display*, GLXDrawable) = (void (*)(Display*, GLXDrawable))dlsym(RTLD_NEXT, "glXSwapBuffers");
    real(display, drawable);
    glFinish();
    const char* settle = getenv("QUENMOOR_SETTLE_FRAMES");
    const long last = settle ? atol(settle) : 1;
    if (++frames == 1)
        fprintf(stderr, "first-frame ms %.1f rss-mb %.1f peak-mb %.1f\n", sinceExec(),
                statusKilobytes("VmRSS:") / 1024.0, statusKilobytes("VmHWM:") / 1024.0);
    if (frames < last) return;
    if (last > 1) {
        double mb[kinds];
        residentByKind(mb);
        const struct mallinfo2 heap = mallinfo2();
        fprintf(stderr,
                "settled rss-mb %.1f llvm-mb %.1f driver-mb %.1f files-mb %.1f anonymous-mb %.1f malloc-mb %.1f\n",
                statusKilobytes("VmRSS:") / 1024.0, mb[llvm], mb[driver], mb[files], mb[anonymous],
                (heap.uordblks + heap.hblkhd) / 1048576.0);
    }
    fflush(stderr);
    _exit(0);
}
