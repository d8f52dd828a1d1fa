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

// A whole running frame: input, clocks, map, player, enemies, HUD, finished on the screen.
void RunningFrame(benchmark::State& state) {
    auto level = bench::busiestLevel(static_cast<int>(state.range(0)));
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
    auto level = bench::busiestLevel(static_cast<int>(state.range(0)));
    bench::useDrawPath(*level, static_cast<bench::DrawPath>(state.range(1)));
    const sf::FloatRect body = level->player.body;
    for (auto _ : state) {
        bench::holdPlayer(*level, body);
        level->simulateFrame(frameTime);
    }
}

// The world's drawing alone (background, map, player, enemies), finished on the screen.
void MapDrawing(benchmark::State& state) {
    auto level = bench::busiestLevel(static_cast<int>(state.range(0)));
    bench::useDrawPath(*level, static_cast<bench::DrawPath>(state.range(1)));
    level->update(frameTime);  // places the camera
    for (auto _ : state) {
        window.clear();
        bench::drawWorld(*level);
        glFinish();
    }
    reportMap(state, *level);
}

void TitleScreen(benchmark::State& state) {
    Game game;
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
        benchmark::DoNotOptimize(store.textures.data());
        Game game;
        game.pass(frameTime);
        glFinish();
    }
}

void StartUpAssets(benchmark::State& state) {
    for (auto _ : state) {
        AssetStore store;
        benchmark::DoNotOptimize(store.textures.data());
    }
}

void StartUpLevels(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        benchmark::DoNotOptimize(game.levels.get());
    }
}

const std::vector<std::vector<int64_t>> levelsAndPaths = {{0, 1, 2}, {0, 1}};

BENCHMARK(RunningFrame)->ArgsProduct(levelsAndPaths)->ArgNames({"level", "fast"})->Unit(benchmark::kMicrosecond);
BENCHMARK(WorldLogic)->ArgsProduct(levelsAndPaths)->ArgNames({"level", "fast"})->Unit(benchmark::kMicrosecond);
BENCHMARK(MapDrawing)->ArgsProduct(levelsAndPaths)->ArgNames({"level", "fast"})->Unit(benchmark::kMicrosecond);
BENCHMARK(TitleScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(StartUpAssets)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(StartUpLevels)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
