// Frame cost on the real window (run under Xvfb: its software renderer stands in for a weak
// machine). Run from the build folder: ./quenmoor_bench
#include "BenchScenes.h"
#include "menu/Menu.h"
#include "shell/Game.h"
#include "shell/Globals.h"

#include <benchmark/benchmark.h>
#include <SFML/OpenGL.hpp>

namespace {

constexpr float frameTime = frameTime60;

void reportMap(benchmark::State& state, const Level& level) {
    const MapPainter& painter = level.mapDrawing.chosen();
    state.counters["cells"] = level.mapDrawing.cellsVisited;
    state.counters["sprites"] = painter.spritesDrawn;
    state.counters["texts"] = painter.textsDrawn;
    state.counters["drawCalls"] = painter.drawCalls();
    state.counters["quads"] = painter.quads();
    state.counters["fill"] = bench::worldFill(level);
}

// The level at its busiest view (view:0, where the plain drawing is slowest) or its costliest one
// for the fast drawing (view:1).
std::unique_ptr<Level> sceneLevel(const benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    return state.range(2) == 0 ? bench::busiestLevel(index) : bench::costliestLevel(index);
}

// A whole running frame: input, clocks, map, player, enemies, HUD, finished on the screen.
void RunningFrame(benchmark::State& state) {
    auto level = sceneLevel(state);
    bench::useDrawPath(*level, static_cast<bench::DrawPath>(state.range(1)));
    const sf::FloatRect body = level->player.body;
    for (auto _ : state) {
        bench::holdPlayer(*level, body);
        window.clear();
        level->update(frameTime);
        glFinish();
    }
    reportMap(state, *level);
}

// The world's part of the frame alone: input, clocks, trap cycles, movement, collision, enemies.
void WorldLogic(benchmark::State& state) {
    auto level = sceneLevel(state);
    bench::useDrawPath(*level, static_cast<bench::DrawPath>(state.range(1)));
    const sf::FloatRect body = level->player.body;
    for (auto _ : state) {
        bench::holdPlayer(*level, body);
        level->simulateFrame(frameTime);
    }
}

// The world's drawing alone (background, map, player, enemies), finished on the screen.
void MapDrawing(benchmark::State& state) {
    auto level = sceneLevel(state);
    bench::useDrawPath(*level, static_cast<bench::DrawPath>(state.range(1)));
    level->update(frameTime);  // places the camera
    for (auto _ : state) {
        window.clear();
        bench::drawWorld(*level);
        glFinish();
    }
    reportMap(state, *level);
}

// A level's overlay over its costliest view, as a frame in that state draws it.
void OverlayFrame(benchmark::State& state) {
    auto level = bench::costliestLevel(static_cast<int>(state.range(0)));
    const auto overlay = static_cast<bench::Overlay>(state.range(1));
    const sf::FloatRect body = level->player.body;
    for (auto _ : state) {
        bench::holdPlayer(*level, body);
        bench::holdOverlay(*level, overlay);
        window.clear();
        level->update(frameTime);
        glFinish();
    }
    state.SetLabel(bench::overlayNames[state.range(1)]);
}

// The title (screen:0), options (1) and levels (2) screens.
void MenuFrame(benchmark::State& state) {
    Game game;
    game.menu.screen = static_cast<int>(state.range(0));
    for (auto _ : state) {
        window.clear();
        game.menu.update(game.levels.get());
        glFinish();
    }
}

// Start-up as the game does it, from loading the assets to the first presented frame.
void StartUp(benchmark::State& state) {
    for (auto _ : state) {
        AssetStore store;
        benchmark::DoNotOptimize(&store.textures[0]);
        Game game;
        game.pass(frameTime);
        glFinish();
    }
}

void StartUpAssets(benchmark::State& state) {
    for (auto _ : state) {
        AssetStore store;
        benchmark::DoNotOptimize(&store.textures[0]);
    }
}

void StartUpLevels(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        benchmark::DoNotOptimize(game.levels.get());
    }
}

// Plain and fast at the busiest view, fast at the costliest.
void levelScenes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"level", "fast", "view"});
    for (int64_t level = 0; level < 3; ++level) {
        b->Args({level, 0, 0});
        b->Args({level, 1, 0});
        b->Args({level, 1, 1});
    }
}

BENCHMARK(RunningFrame)->Apply(levelScenes)->Unit(benchmark::kMicrosecond);
BENCHMARK(WorldLogic)->Apply(levelScenes)->Unit(benchmark::kMicrosecond);
BENCHMARK(MapDrawing)->Apply(levelScenes)->Unit(benchmark::kMicrosecond);
BENCHMARK(OverlayFrame)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3}})
    ->ArgNames({"level", "overlay"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(MenuFrame)->DenseRange(0, 2)->ArgNames({"screen"})->Unit(benchmark::kMicrosecond);
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(StartUpAssets)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(StartUpLevels)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
