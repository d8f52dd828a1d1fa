// Instructions per running frame at a level's busiest view, counted by callgrind only around the
// frames (the start-up is not counted). Run it through bench/callgrind-frames.
//
//   frame_cost LEVEL(1-3) PATH(plain|fast|floor) FRAMES
//
// "floor" draws only the window-filling background, opaque and unblended: the least any frame
// that paints every pixel once costs on this renderer.
#include "BenchScenes.h"
#include "shell/Globals.h"

#include <valgrind/callgrind.h>
#include <SFML/OpenGL.hpp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: frame_cost LEVEL(1-3) plain|fast|floor FRAMES\n");
        return 2;
    }
    const int index = std::atoi(argv[1]) - 1;
    if (index < 0 || index > 2) return 2;
    const bool fast = std::strcmp(argv[2], "fast") == 0;
    const bool floor = std::strcmp(argv[2], "floor") == 0;
    const int frames = std::atoi(argv[3]);
    auto level = bench::busiestLevel(index);
    bench::useDrawPath(*level, fast ? bench::DrawPath::Fast : bench::DrawPath::Plain);
    const sf::FloatRect body = level->player.body;
    level->update(frameTime60);  // warm up: first-use costs are not a frame's
    glFinish();
    CALLGRIND_START_INSTRUMENTATION;
    for (int i = 0; i < frames; ++i) {
        bench::holdPlayer(*level, body);
        window.clear();
        if (floor)
            window.draw(level->backgroundSprite, sf::BlendNone);
        else
            level->update(frameTime60);
        glFinish();
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    if (floor) {
        std::printf("the background alone, %ux%u pixels\n", window.getSize().x, window.getSize().y);
        return 0;
    }
    std::printf("level %d %s: %d cells, %d sprites, %d draw calls per frame\n", index + 1, argv[2],
                level->mapDrawing.cellsVisited, level->mapDrawing.chosen().spritesDrawn,
                level->mapDrawing.chosen().drawCalls());
    return 0;
}
