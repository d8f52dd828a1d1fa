// The real game on one screen for a while, the title or a level, for bench/startup to read its
// resident memory with bench/first-frame.c preloaded (which ends it at the frame it is told).
// A level opens after a few title frames. First it says what of that memory its assets are:
//   DISPLAY=:N QUENMOOR_SETTLE_FRAMES=120 LD_PRELOAD=first-frame.so ./memory_bench [title|1|2|3]
#include "shell/Game.h"
#include "shell/Globals.h"

#include <cstdio>
#include <string>

#include <malloc.h>

namespace {

constexpr int titlePasses = 10;

double megabytes(double bytes) { return bytes / 1048576.0; }

void sayAssetMemory() {
    double textures = 0, samples = 0;
    for (const sf::Texture& texture : assets.textures.distinct())
        textures += 4.0 * texture.getSize().x * texture.getSize().y;
    assets.loadMusic();
    for (const sf::SoundBuffer& buffer : assets.soundBuffers) samples += 2.0 * buffer.getSampleCount();
    // OpenAL keeps a copy of its own of every buffer's samples.
    std::fprintf(stderr, "assets textures-mb %.1f samples-mb %.1f (and as much again in OpenAL)\n", megabytes(textures),
                 megabytes(samples));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string screen = argc > 1 ? argv[1] : "title";
    Game game;
    malloc_trim(0);  // as the game does once it is built
    sayAssetMemory();
    if (screen != "title") {
        // a player sees the title a moment before a level opens (the menu's passes fit the levels' texts)
        for (int pass = 0; pass < titlePasses; ++pass) game.pass(1e6f / 60);
        inLevel = true;
        game.currentLevel = std::stoi(screen) - 1;
    }
    for (;;) game.pass(1e6f / 60);
}
