// Instructions per frame of chosen scenes, counted by callgrind only around the frames (building
// a scene is not counted): one dump per scene, named after it. Run it through bench/callgrind-frames.
//
//   frame_cost FRAMES SCENE...
//   frame_cost --rank LEVEL(1-3) COUNT     the costliest views for the fast drawing, one a line
//   frame_cost --busiest LEVEL(1-3)        the busiest view
//
// A scene is `floor`, a menu screen (`title`, `options`, `levels`), or LEVEL:WHAT[@X,Y] with WHAT
// one of plain, fast (a running frame), pause, story, death, completion, and the camera at X,Y;
// without one, plain frames are seen from the level's busiest view, the others from its costliest.
// A scene named with "-first" at its end (2:death@X,Y-first, options-first) draws every frame as the first of its
// screen: a still picture kept from the frame before is let go.
// "floor" draws only the window-filling background, opaque and unblended: the least any frame
// that paints every pixel once costs on this renderer.
#include "BenchScenes.h"
#include "interface/StillPicture.h"
#include "shell/Game.h"
#include "shell/Globals.h"

#include <valgrind/callgrind.h>
#include <SFML/OpenGL.hpp>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

constexpr const char* levelWhats[] = {"plain", "fast", "pause", "story", "death", "completion"};
constexpr const char* menuScreens[] = {"title", "options", "levels"};  // by MenuScreen value

struct LevelScene {
    int index = -1;
    int what = -1;  // in levelWhats
    bool placed = false;
    sf::Vector2f camera;
};

int find(const std::string& name, const char* const* names, int count) {
    for (int i = 0; i < count; ++i)
        if (name == names[i]) return i;
    return -1;
}

bool parseLevelScene(const std::string& scene, LevelScene& parsed) {
    const std::size_t colon = scene.find(':'), at = scene.find('@');
    if (colon == std::string::npos) return false;
    parsed.index = std::atoi(scene.substr(0, colon).c_str()) - 1;
    parsed.what = find(scene.substr(colon + 1, at - colon - 1), levelWhats, 6);
    if (at != std::string::npos) {
        parsed.placed = std::sscanf(scene.c_str() + at + 1, "%f,%f", &parsed.camera.x, &parsed.camera.y) == 2;
        if (!parsed.placed) return false;
    }
    return parsed.index >= 0 && parsed.index <= 2 && parsed.what >= 0;
}

// How the scene's frames are drawn: as they come, or each as the first of its screen.
struct Measured {
    std::string name;  // the dump's
    int frames;
    bool fresh;
};

// Runs the frames with the instructions counted, then dumps them under the scene's name.
void measure(const Measured& run, const std::function<void()>& frame) {
    // Warm up: first-use costs are not a frame's, and a screen that stands still is drawn whole
    // and then copied in its first two frames; a steady frame is the one after.
    for (int i = 0; i < (run.fresh ? 1 : 3); ++i) {
        if (run.fresh) stillPicture().endFrame();
        window.clear();
        frame();
    }
    glFinish();
    CALLGRIND_START_INSTRUMENTATION;
    for (int i = 0; i < run.frames; ++i) {
        // the frame before ended; one more end with nothing shown lets its picture go
        if (run.fresh) stillPicture().endFrame();
        window.clear();
        frame();
        glFinish();
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS_AT(run.name.c_str());
}

void report(const std::string& scene, const Level& level) {
    const MapPainter& painter = level.mapDrawing.chosen();
    std::printf("%s: camera %.0f,%.0f, %d cells, %d sprites, %d quads, %d draw calls, %.2f windows filled\n",
                scene.c_str(), level.cameraX, level.cameraY, level.mapDrawing.cellsVisited, painter.spritesDrawn,
                painter.quads(), painter.drawCalls(),
                painter.fill / (static_cast<double>(window.getSize().x) * window.getSize().y));
}

bool runLevelScene(const std::string& scene, const Measured& run) {
    LevelScene parsed;
    if (!parseLevelScene(scene, parsed)) return false;
    const bool plain = parsed.what == 0;
    auto level = parsed.placed ? bench::levelAt(parsed.index, parsed.camera)
                 : plain       ? bench::busiestLevel(parsed.index)
                               : bench::costliestLevel(parsed.index);
    bench::useDrawPath(*level, plain ? bench::DrawPath::Plain : bench::DrawPath::Fast);
    const sf::FloatRect body = level->player.body;
    const bool overlay = parsed.what >= 2;
    const auto shown = static_cast<bench::Overlay>(parsed.what - 2);
    measure(run, [&] {
        bench::holdPlayer(*level, body);
        if (overlay) bench::holdOverlay(*level, shown);
        level->update(frameTime60);
    });
    report(run.name, *level);
    return true;
}

bool runScene(const std::string& name, int frames) {
    const std::string first = "-first";
    const bool fresh = name.size() > first.size() && name.compare(name.size() - first.size(), first.size(), first) == 0;
    const std::string scene = fresh ? name.substr(0, name.size() - first.size()) : name;
    const Measured run{name, frames, fresh};
    if (scene == "floor") {
        auto level = bench::busiestLevel(0);
        measure(run, [&] { window.draw(level->backgroundSprite, sf::BlendNone); });
        std::printf("floor: the background alone, %ux%u pixels\n", window.getSize().x, window.getSize().y);
        return true;
    }
    const int screen = find(scene, menuScreens, 3);
    if (screen < 0) return runLevelScene(scene, run);
    Game game;
    game.menu.screen = screen;
    measure(run, [&] { game.menu.update(game.levels.get()); });
    std::printf("%s: the menu's screen\n", name.c_str());
    return true;
}

int rank(int index, int count) {
    if (index < 0 || index > 2) return 2;
    auto level = bench::busiestLevel(index);
    if (count < 0) {
        std::printf("%.0f,%.0f\n", level->cameraX, level->cameraY);
        return 0;
    }
    for (const bench::ViewCost& view : bench::costliestViews(*level, count))
        std::printf("%.0f,%.0f %.0f %.0f %d %d\n", view.camera.x, view.camera.y, view.score(), view.fill, view.quads,
                    view.drawCalls);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--rank") return rank(std::atoi(argv[2]) - 1, std::atoi(argv[3]));
    if (argc == 3 && std::string(argv[1]) == "--busiest") return rank(std::atoi(argv[2]) - 1, -1);
    if (argc < 3) {
        std::fprintf(stderr, "usage: frame_cost FRAMES SCENE... | --rank LEVEL COUNT | --busiest LEVEL\n");
        return 2;
    }
    const int frames = std::atoi(argv[1]);
    for (int i = 2; i < argc; ++i)
        if (!runScene(argv[i], frames)) {
            std::fprintf(stderr, "frame_cost: not a scene: %s\n", argv[i]);
            return 2;
        }
    return 0;
}
