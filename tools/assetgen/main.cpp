// assetgen <folder>: draws every picture and synthesizes every sound the game loads, writing them
// to <folder>/Art and <folder>/sfx under the names the asset catalogue gives.
#include "Art.h"
#include "Audio.h"

#include "shell/AssetCatalogue.h"

#include <array>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

using ArtMaker = Canvas (*)();
using SoundMaker = synth::Samples (*)();

std::array<ArtMaker, Tex::Count> artMakers() {
    std::array<ArtMaker, Tex::Count> makers{};
    makers[Tex::MenuArt] = art::tileSet;  // the same file as the tile set
    makers[Tex::TileSet] = art::tileSet;
    makers[Tex::Panel] = art::buttonPlate;
    makers[Tex::Idle] = art::idleStrip;
    makers[Tex::Run] = art::runStrip;
    makers[Tex::Jump] = art::jumpStrip;
    makers[Tex::Fall] = art::fallStrip;
    makers[Tex::Crouch] = art::crouchStrip;
    makers[Tex::CrouchWalk] = art::crouchWalkStrip;
    makers[Tex::HeartFrame] = art::heartFrame;
    makers[Tex::Heart] = art::heart;
    makers[Tex::Background] = art::levelBackground;
    makers[Tex::Diamond] = art::diamondStrip;
    makers[Tex::Life] = art::lifeSheet;
    makers[Tex::Obelisk] = art::obeliskStrip;
    makers[Tex::Door] = art::door;
    makers[Tex::Key] = art::keyStrip;
    makers[Tex::Saw] = art::sawStrip;
    makers[Tex::FireTrap] = art::fireTrapStrip;
    makers[Tex::LightningTrap] = art::lightningStrip;
    makers[Tex::CeilingTrap] = art::ceilingTrapStrip;
    makers[Tex::Star] = art::star;
    makers[Tex::Enemy] = art::enemyStrip;
    makers[Tex::LevelButton] = art::levelButton;
    makers[Tex::Lock] = art::lock;
    makers[Tex::Gui] = art::powerUpIcons;
    makers[Tex::Shield] = art::shieldBubble;
    makers[Tex::ShieldPickup] = art::shieldPickup;
    return makers;
}

std::array<SoundMaker, Snd::Count> soundMakers() {
    std::array<SoundMaker, Snd::Count> makers{};
    makers[Snd::Footstep] = audio::footstep;
    makers[Snd::Diamond] = audio::diamondChime;
    makers[Snd::Key] = audio::keyChime;
    makers[Snd::Hit] = audio::hit;
    makers[Snd::Life] = audio::lifeBubble;
    makers[Snd::LevelCompleted] = audio::levelCompleted;
    makers[Snd::Button] = audio::buttonClick;
    makers[Snd::MenuMusic] = audio::menuMusic;
    makers[Snd::Theme] = audio::theme;
    makers[Snd::Boost] = audio::boost;
    makers[Snd::ShieldHum] = audio::shieldHum;
    makers[Snd::KeyPress] = audio::keyPress;
    return makers;
}

bool fail(const std::string& what) {
    std::cerr << "assetgen: " << what << '\n';
    return false;
}

bool makeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return !error || fail("cannot create " + folder.string() + ": " + error.message());
}

bool writeArt(const fs::path& folder) {
    const auto makers = artMakers();
    std::set<std::string> written;
    for (int index = 0; index < Tex::Count; ++index) {
        const std::string file = catalogue::textureFiles[index];
        if (!written.insert(file).second) continue;
        const fs::path path = folder / file;
        if (!makers[index]().image.saveToFile(path.string())) return fail("cannot write " + path.string());
    }
    return true;
}

bool writeSounds(const fs::path& folder) {
    const auto makers = soundMakers();
    for (int index = 0; index < Snd::Count; ++index) {
        const fs::path path = folder / catalogue::soundFiles[index];
        if (!synth::writeWav(path.string(), makers[index]())) return fail("cannot write " + path.string());
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: assetgen <output folder>   (writes <folder>/Art/*.png and <folder>/sfx/*.wav)\n";
        return 2;
    }
    const fs::path out = argv[1];
    const bool ok = makeFolder(out / "Art") && makeFolder(out / "sfx") && writeArt(out / "Art") && writeSounds(out / "sfx");
    return ok ? 0 : 1;
}
