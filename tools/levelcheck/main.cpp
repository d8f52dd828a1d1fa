#include "level/Level.h"
#include "level/LevelDriver.h"
#include "level/LevelSnapshot.h"
#include "shell/Globals.h"
#include <chrono>
#include <cstdio>
int main() {
    Level level(level1Map, {100, 2200}, 0);
    level.ui.storyDone = true;
    LevelDriver driver(level, 16667);
    driver.held = 1u << Action::Right;
    auto t0 = std::chrono::steady_clock::now();
    int n = 0;
    for (int i = 0; i < 20000; ++i) { driver.held = (i / 100) % 2 ? 2u : 4u; level.simulateFrame(16667); ++n; if (level.player.dead) break; }
    auto t1 = std::chrono::steady_clock::now();
    std::printf("%d frames %.2f us/frame x=%f dead=%d\n", n, std::chrono::duration<double, std::micro>(t1 - t0).count() / n, level.player.body.left, level.player.dead);
    LevelSnapshot s = LevelSnapshot::take(level);
    t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 10000; ++i) { s = LevelSnapshot::take(level); s.restore(level); }
    t1 = std::chrono::steady_clock::now();
    std::printf("take+restore %.2f us, %zu changes\n", std::chrono::duration<double, std::micro>(t1 - t0).count() / 10000, s.mapChanges.size());
}
