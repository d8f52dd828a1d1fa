// screensheet out.png [--each DIR] [--plain]
// A contact sheet of every screen the game shows, at the window's size (the desktop's, so run it
// under an X server whose screen is the size to look at): the main menu, the options with the
// widest key names bound, the levels, a level's HUD, each story panel finished, the pause menu,
// the death screens and the completion screen, each with the mouse over one of its buttons so the
// lit look shows too. --each also writes every screen at full size into DIR, named after it;
// --plain keeps the mouse away, so that no button is lit (for comparing two builds' pictures).
// Each screen is shown in its second frame, as a player sees it once it stands.
#include "level/BuiltinLevels.h"
#include "level/Level.h"
#include "menu/Menu.h"
#include "shell/Globals.h"
#include "shell/Input.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The mouse where each screen puts it; the keyboard is never down.
class PointedMouse : public input::Source {
public:
    sf::Vector2i at{-10000, -10000};
    bool keyDown(int) const override { return false; }
    bool leftButtonDown() const override { return false; }
    sf::Vector2i mousePosition() const override { return at; }
};

struct Screen {
    std::string name;
    sf::Vector2f mouse;  // as shares of the window's width and height
    std::function<void()> draw;
};

sf::Image grab() {
    sf::Texture texture;
    texture.create(window.getSize().x, window.getSize().y);
    texture.update(window);
    return texture.copyToImage();
}

// The bound keys with the widest names, so every key box shows the worst case.
void bindWidestKeys() {
    std::vector<int> codes;
    codes.reserve(keyNames.size());
    for (int code = 0; code < static_cast<int>(keyNames.size()); ++code) codes.push_back(code);
    auto width = [](int code) { return sf::Text(keyName(code), assets.fonts[Fnt::Caslon], 60).getLocalBounds().width; };
    std::stable_sort(codes.begin(), codes.end(), [&](int a, int b) { return width(a) > width(b); });
    for (int action = 0; action < 4; ++action)
        for (int slot = 0; slot < 2; ++slot)
            controlSettings.controls[action][slot] = codes[static_cast<std::size_t>(action * 2 + slot)];
}

constexpr float frame60 = 16667;
constexpr unsigned tileWidth = 640, columns = 3, captionHeight = 28;

sf::Image sheet(const std::vector<std::pair<std::string, sf::Image>>& shots) {
    const float scale = static_cast<float>(tileWidth) / window.width;
    const unsigned tileHeight = static_cast<unsigned>(window.height * scale) + captionHeight;
    const unsigned rows = static_cast<unsigned>((shots.size() + columns - 1) / columns);
    sf::RenderTexture target;
    target.create(tileWidth * columns, tileHeight * rows);
    target.clear(sf::Color(40, 40, 40));
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const float x = static_cast<float>((i % columns) * tileWidth),
                    y = static_cast<float>((i / columns) * tileHeight);
        sf::Texture texture;
        texture.loadFromImage(shots[i].second);
        texture.setSmooth(true);
        sf::Sprite shot(texture);
        shot.setScale(scale, scale);
        shot.setPosition(x, y);
        target.draw(shot);
        sf::Text caption(shots[i].first, assets.fonts[Fnt::Caslon], 20);
        caption.setPosition(x + 8, y + static_cast<float>(tileHeight - captionHeight));
        target.draw(caption);
    }
    target.display();
    return target.getTexture().copyToImage();
}

struct Options {
    std::string out, eachDir;
    bool plain = false;
};

bool parse(int argc, char** argv, Options& options) {
    if (argc < 2) return false;
    options.out = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--each" && i + 1 < argc)
            options.eachDir = argv[++i];
        else if (option == "--plain")
            options.plain = true;
        else
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: screensheet out.png [--each DIR] [--plain]\n";
        return 2;
    }
    PointedMouse mouse;
    input::use(&mouse);
    bindWidestKeys();
    Menu menu;
    std::vector<Level> levels;
    levels.reserve(3);  // a level points into itself: it must not move
    for (int i = 0; i < 3; ++i) levels.emplace_back(builtinLevel(i).map, builtinLevel(i).start, i);
    levels[0].bestStars = 2;
    Level& level = levels[0];
    Player& player = level.player;
    player.diamonds = 42;
    player.keys = 2;
    player.speedBoostTime = player.jumpBoostTime = player.shieldTime = 12.7f;

    auto menuScreen = [&](int screen) {
        return [&, screen] {
            menu.screen = screen;
            menu.update(levels.data());
        };
    };
    auto story = [&](int index) {
        return [&, index] {
            LevelInterface& ui = levels[static_cast<std::size_t>(index)].ui;
            window.draw(ui.backdropSprite);
            ui.storyTexts[index].setString(ui.storyStrings[index]);
            window.draw(ui.storyTexts[index]);
        };
    };
    auto playing = [&](const std::function<void()>& set) {
        return [&, set] {
            level.ui.storyDone = true;
            level.ui.storyTime = 0;
            level.ui.paused = false;
            player.dead = false;
            level.completed = false;
            set();
            level.update(frame60);
        };
    };
    const std::vector<Screen> screens = {
        {"main", {0.5f, 0.44f}, menuScreen(MenuScreen::Main)},
        {"options", {0.5f, 0.93f}, menuScreen(MenuScreen::Options)},
        {"levels", {0.1042f, 0.5f}, menuScreen(MenuScreen::Levels)},
        {"hud", {-1, -1}, playing([] {})},
        {"story1", {-1, -1}, story(0)},
        {"story2", {-1, -1}, story(1)},
        {"story3", {-1, -1}, story(2)},
        {"pause", {0.5f, 0.5f}, playing([&] { level.ui.paused = true; })},
        {"death", {0.5f, 0.73f}, playing([&] {
             player.dead = true;
             player.lives = 3;
         })},
        {"lastlife", {-1, -1}, playing([&] {
             player.dead = true;
             player.lives = 1;
         })},
        {"completion", {0.6667f, 0.7f}, playing([&] {
             level.completed = true;
             level.stars = 2;
         })},
    };
    std::vector<std::pair<std::string, sf::Image>> shots;
    for (const Screen& screen : screens) {
        const sf::Vector2f at = options.plain ? sf::Vector2f(-1, -1) : screen.mouse;
        mouse.at = {static_cast<int>(at.x * window.width), static_cast<int>(at.y * window.height)};
        // The second frame: a screen that stands still shows the picture its first one kept.
        for (int frame = 0; frame < 2; ++frame) {
            window.clear();
            screen.draw();
        }
        shots.emplace_back(screen.name, grab());
        if (!options.eachDir.empty()) shots.back().second.saveToFile(options.eachDir + "/" + screen.name + ".png");
    }
    for (Level& each : levels) each.stopTheme();
    input::use(nullptr);
    return sheet(shots).saveToFile(options.out) ? 0 : 1;
}
