#include "level/Level.h"
#include "level/RouteSearch.h"
#include "shell/Globals.h"
#include <chrono>
#include <cstdio>
#include <cstdlib>
int main(int argc, char** argv) {
    int n = argc > 1 ? std::atoi(argv[1]) : 1;
    float ft = argc > 2 ? std::atof(argv[2]) : 16667;
    const TileMap* maps[] = {&level1Map, &level2Map, &level3Map};
    sf::Vector2f starts[] = {{100, 2200}, {100, 1100}, {100, 180}};
    Level level(*maps[n - 1], starts[n - 1], n - 1);
    level.ui.storyDone = true;
    RouteGrid grid(level.pristineMap, level.mapWidth);
    RouteGoal goal;
    for (int r = 0; r < level.mapRows; ++r)
        for (int c = 0; c < level.mapWidth; ++c)
            if (cellAt(level.pristineMap, level.mapWidth, r, c) == '+') goal.visits.push_back({r, c});
    if (getenv("FIELD")) {
        int tr, tc, r0, r1, c0, c1;
        sscanf(getenv("FIELD"), "%d,%d,%d,%d,%d,%d", &tr, &tc, &r0, &r1, &c0, &c1);
        auto f = grid.costTo({{tc, tr}});
        for (int r = r0; r <= r1; ++r) {
            printf("%3d ", r);
            for (int c = c0; c <= c1; ++c) {
                int v = f[r * grid.columns + c];
                if (v >= RouteGrid::unreachable) printf("   ."); else printf("%4d", v);
            }
            printf("\n");
        }
        return 0;
    }
    RouteSearch search(level, grid, ft);
    auto t0 = std::chrono::steady_clock::now();
    RouteLimits lim; if (getenv("W")) lim.weight = atof(getenv("W")); if (getenv("MAXF")) lim.maxFrames = atol(getenv("MAXF"));
    RouteResult r = search.find(LevelSnapshot::take(level), goal, lim);
    auto t1 = std::chrono::steady_clock::now();
    int frames = 0;
    for (auto& run : r.script) frames += run.frames;
    std::printf("found=%d frames=%d sim=%ld nodes=%ld %.1fs\n", r.found, frames, r.framesSimulated, r.nodes,
                std::chrono::duration<double>(t1 - t0).count());
    std::printf("%s", writeScript(r.script).c_str());
}
