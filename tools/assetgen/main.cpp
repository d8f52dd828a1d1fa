// assetgen <folder>: draws every picture and synthesizes every sound the game loads, writing them
// to <folder>/Art and <folder>/sfx under the names the asset catalogue gives, and the desktop
// icons to icons/ beside <folder>.
// assetgen --contact-sheet <file.png> <folder>: one picture of the textures in <folder>/Art with
// every rectangle the game cuts from them outlined, for judging the art.
#include "Art.h"
#include "Audio.h"
#include "ContactSheet.h"

#include "shell/AssetCatalogue.h"

#include <array>
#include <filesystem>
#include <future>
#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

// Every picture and sound is made on its own thread: they share nothing, so the bytes are the
// same as made one after another, and the build waits only for the slowest (the music).
bool writeArt(const fs::path& folder) {
    const auto makers = artMakers();
    std::set<std::string> written;
    std::vector<std::pair<fs::path, std::future<bool>>> jobs;
    for (int index = 0; index < Tex::Count; ++index) {
        const std::string file = catalogue::textureFiles[index];
        if (!written.insert(file).second) continue;
        const fs::path path = folder / file;
        jobs.emplace_back(path, std::async(std::launch::async, [maker = makers[index], path] {
                              return maker().image.saveToFile(path.string());
                          }));
    }
    bool ok = true;
    for (auto& [path, job] : jobs) ok = (job.get() || fail("cannot write " + path.string())) && ok;
    return ok;
}

bool writeSounds(const fs::path& folder) {
    const auto makers = soundMakers();
    std::vector<std::future<synth::Samples>> sounds;
    sounds.reserve(makers.size());
    for (SoundMaker maker : makers) sounds.push_back(std::async(std::launch::async, maker));
    bool ok = true;
    for (int index = 0; index < Snd::Count; ++index) {
        const fs::path path = folder / catalogue::soundFiles[index];
        ok = (synth::writeWav(path.string(), sounds[index].get()) || fail("cannot write " + path.string())) && ok;
    }
    return ok;
}

constexpr int iconSizes[] = {32, 64, 128};

bool writeIcons(const fs::path& folder) {
    for (int size : iconSizes) {
        const fs::path path = folder / ("quenmoor-" + std::to_string(size) + ".png");
        if (!art::icon(size).image.saveToFile(path.string())) return fail("cannot write " + path.string());
    }
    return true;
}

// The install takes the icons from the folder that holds Assets/.
fs::path iconFolderBeside(const fs::path& out) {
    fs::path assets = fs::absolute(out).lexically_normal();
    if (assets.filename().empty()) assets = assets.parent_path();
    return assets.parent_path() / "icons";
}

int usage() {
    std::cerr << "usage: assetgen <output folder>   (writes <folder>/Art/*.png, <folder>/sfx/*.wav, "
                 "<folder>/../icons/*.png)\n"
                 "       assetgen --contact-sheet <file.png> <assets folder>\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--contact-sheet") return writeContactSheet(argv[2], argv[3]) ? 0 : 1;
    if (argc != 2) return usage();
    const fs::path out = argv[1], icons = iconFolderBeside(out);
    const bool ok = makeFolder(out / "Art") && makeFolder(out / "sfx") && makeFolder(icons) && writeArt(out / "Art") &&
                    writeSounds(out / "sfx") && writeIcons(icons);
    return ok ? 0 : 1;
}
