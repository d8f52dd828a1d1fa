// Every screen at every window shape, from 5:4 to 32:9: each text inside the window with a margin,
// each label inside its plate or box, nothing off the window or over something else, and labels on
// lit plates that read, measured on the window's real pixels. The real window is made the size of
// each shape in turn (the X server lets a window be larger than its screen, and draws all of it).
#include "LevelInterfacePictures.h"
#include "interface/LevelInterface.h"
#include "level/Level.h"
#include "menu/Menu.h"
#include "shell/ButtonPlate.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <SFML/Graphics/View.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Shape {
    unsigned width, height;
};

// The sizes players run the game at, and the extremes of every shape from 5:4 to 32:9.
constexpr Shape shapes[] = {
    {1280, 720},  {1366, 768}, {1280, 800},  {1920, 1080}, {2560, 1440}, {1920, 1200},
    {1280, 1024}, {1024, 768}, {3440, 1440}, {3840, 1080}, {800, 600},   {3840, 2160},
};

constexpr float labelMargin = 4;       // pixels between a label's ink and its plate's or box's edge
constexpr float windowMargin = 0.02f;  // of the window's width, left and right; of its height, above and below
constexpr float slack = 0.5f;          // rounding of float layouts
// Contrast ratios run from 1 (same luminance) to 21 (black on white); 4.5 is the web guidelines'
// AA level for text of normal size.
constexpr double minimumContrast = 4.5;

// The real window at one shape for the life of the object; the layout is built from it.
class WindowShape {
public:
    // The layout code reads window.width and window.height, so both are set here by hand, and a
    // WindowShape has to exist before the Menu and Level objects that are to be laid out at its
    // shape.
    explicit WindowShape(Shape shape) {
        window.create(sf::VideoMode(shape.width, shape.height, 32), "Quenmoor", sf::Style::None);
        window.width = static_cast<float>(shape.width);
        window.height = static_cast<float>(shape.height);
    }
    // The same window made another size, as a player resizing it would.
    void resize(Shape shape) {
        window.setSize({shape.width, shape.height});
        // SFML keeps the old view when a window changes size, which would stretch the old picture
        // over the new area. A view as large as the new size puts one unit back on one pixel, as
        // the pixel checks need.
        window.setView(
            sf::View(sf::FloatRect(0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height))));
        window.width = static_cast<float>(shape.width);
        window.height = static_cast<float>(shape.height);
    }
    // Puts the globals back to the desktop's size and makes the window again, so that a later test
    // doesn't start with the last shape tried.
    ~WindowShape() {
        window.width = static_cast<float>(sf::VideoMode::getDesktopMode().width);
        window.height = static_cast<float>(sf::VideoMode::getDesktopMode().height);
        window.createWindow();
    }
    // A copy would run the destructor a second time and replace the window while the first object
    // still stands for its shape.
    WindowShape(const WindowShape&) = delete;
    WindowShape& operator=(const WindowShape&) = delete;
};

// One thing a screen draws. Pieces of one group may overlap (a label on its plate, a heart in its
// frame); a backdrop overlaps everything. A text with a room must keep its ink inside it.
struct Piece {
    std::string name;
    sf::FloatRect bounds;
    bool text = false;
    int group = 0;
    bool backdrop = false;
    // Read only when hasRoom is set; the text must then stay labelMargin inside it on all four
    // sides.
    sf::FloatRect room{};
    bool hasRoom = false;
};

// A plate with its label: the hover and contrast checks light each in turn.
struct Button {
    std::string name;
    sf::FloatRect plate;
    // Points into the Menu or LevelInterface that owns the text, so a Button must not outlive its
    // Screens. The contrast check changes the label's colours through it and puts them back.
    sf::Text* label;
};

struct ScreenPieces {
    std::vector<Piece> pieces;
    std::vector<Button> buttons;
    // Starts at 1 because backdrops are filed under 0. Pieces with the same number are never
    // tested against each other, so two things that must stay apart need a group() call each.
    int nextGroup = 1;

    int group() { return nextGroup++; }
    void add(const std::string& name, sf::FloatRect bounds, int inGroup) {
        pieces.push_back({name, bounds, false, inGroup});
    }
    void addText(const std::string& name, const sf::Text& text, int inGroup) {
        pieces.push_back({name, text.getGlobalBounds(), true, inGroup});
    }
    void addBackdrop(const std::string& name, sf::FloatRect bounds) {
        pieces.push_back({name, bounds, false, 0, true});
    }
    // Plate and label share a fresh group, so they may overlap, and the plate becomes the label's
    // room. The bounds are copied at the call: the label's string, size and position have to be
    // final by then.
    void addLabelled(const std::string& name, sf::FloatRect plate, sf::Text& label) {
        const int g = group();
        add(name + " plate", plate, g);
        Piece text{name, label.getGlobalBounds(), true, g};
        text.room = plate;
        text.hasRoom = true;
        pieces.push_back(text);
        buttons.push_back({name, plate, &label});
    }
};

std::string describe(const sf::FloatRect& r) {
    std::ostringstream out;
    out << "(" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ")";
    return out.str();
}

bool inside(const sf::FloatRect& inner, const sf::FloatRect& outer, float marginX, float marginY) {
    // The margin shrinks the outer box and slack gives half a pixel back. In a window 1920 wide, a
    // text with the 2% margin (38.4 px) may start as far left as 37.9.
    return inner.left >= outer.left + marginX - slack && inner.top >= outer.top + marginY - slack &&
           inner.left + inner.width <= outer.left + outer.width - marginX + slack &&
           inner.top + inner.height <= outer.top + outer.height - marginY + slack;
}

bool overlap(const sf::FloatRect& a, const sf::FloatRect& b) {
    // Rectangles must cut into each other by more than slack on both axes. If one ends at x =
    // 100.4 and the next begins at 100, 100.5 < 100.4 fails and they count as apart; touching
    // edges do too.
    return a.left + slack < b.left + b.width && b.left + slack < a.left + a.width && a.top + slack < b.top + b.height &&
           b.top + slack < a.top + a.height;
}

// The bound keys with the widest names, so every box shows the worst case.
ControlSettings widestKeys() {
    std::vector<int> codes;
    for (int code = 0; code < static_cast<int>(keyNames.size()); ++code) codes.push_back(code);
    auto width = [](int code) {
        sf::Text text(keyName(code), assets.fonts[Fnt::Caslon], 60);
        return text.getLocalBounds().width;
    };
    // Widest first, and stable, so names of equal width stay in code order. The first eight codes
    // then fill the four actions with two slots each: action 0 takes entries 0 and 1, action 3
    // takes 6 and 7. No key is used twice, and keyNames must hold at least eight.
    std::stable_sort(codes.begin(), codes.end(), [&](int a, int b) { return width(a) > width(b); });
    ControlSettings widest;
    for (int action = 0; action < 4; ++action)
        for (int slot = 0; slot < 2; ++slot)
            widest.controls[action][slot] = codes[static_cast<std::size_t>(action * 2 + slot)];
    return widest;
}

// --- the screens, each as the pieces it draws

ScreenPieces mainScreen(Menu& menu) {
    ScreenPieces s;
    const char* names[] = {"Play", "Options", "Quit"};
    // mainButtonPoint counts the buttons from 1, while the names and mainButtonTexts count from 0,
    // hence k - 1.
    for (int k = 1; k <= 3; ++k)
        s.addLabelled(names[k - 1], buttonPlate::place(menu.buttonSprite, menu.mainButtonPoint(k)),
                      menu.mainButtonTexts[k - 1]);
    s.addText("title", menu.titleText, s.group());
    return s;
}

ScreenPieces optionsScreen(Menu& menu) {
    ScreenPieces s;
    s.addText("Options title", menu.optionsTitleText, s.group());
    s.addText("Volume label", menu.volumeText, s.group());
    // The knob slides on the bar, so the two share a group and their overlap isn't reported.
    const int bar = s.group();
    s.add("volume bar", menu.volumeBar.getGlobalBounds(), bar);
    s.add("volume knob", menu.volumeKnob.getGlobalBounds(), bar);
    s.addLabelled("Main menu", buttonPlate::place(menu.buttonSprite, menu.mainMenuButtonPoint()), menu.mainMenuText);
    s.addLabelled("Reset Settings", buttonPlate::place(menu.buttonSprite, menu.resetButtonPoint()), menu.resetText);
    // controlsTexts is indexed column first. Column 0 gives its heading and the four actions, row
    // 0 of columns 1 and 2 gives the other headings, and the key names start at [1][1], which is
    // why box [c][r] goes with text [c + 1][r + 1].
    for (int r = 0; r < 5; ++r) s.addText("table action " + std::to_string(r), menu.controlsTexts[0][r], s.group());
    for (int c = 1; c < 3; ++c) s.addText("table header " + std::to_string(c), menu.controlsTexts[c][0], s.group());
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 4; ++r) {
            const std::string name = "key box " + std::to_string(c) + "," + std::to_string(r);
            const sf::RectangleShape& box = menu.keyBoxes[c][r];
            const int g = s.group();
            s.add(name, box.getGlobalBounds(), g);
            sf::Text& key = menu.controlsTexts[c + 1][r + 1];
            Piece text{name + " " + key.getString().toAnsiString(), key.getGlobalBounds(), true, g};
            text.room = {box.getPosition(), box.getSize()};  // the box's face, inside its border
            text.hasRoom = true;
            s.pieces.push_back(text);
        }
    return s;
}

ScreenPieces levelsScreen(Menu& menu) {
    ScreenPieces s;
    s.addText("Levels title", menu.levelsTitleText, s.group());
    for (int i = 0; i < menu.levelCount; ++i) {
        const std::string name = "level " + std::to_string(i + 1);
        const int g = s.group();
        // The levels share one button sprite, one number and one lock, so the bounds have to be
        // copied before the next level is placed. The lock and all three stars are listed for
        // every level, whatever its state, so each possible look is checked.
        menu.placeLevelButton(i);
        const sf::FloatRect button = menu.levelButtonSprite.getGlobalBounds();
        s.add(name + " button", button, g);
        Piece number{name + " number", menu.levelNumberText.getGlobalBounds(), true, g};
        number.room = button;
        number.hasRoom = true;
        s.pieces.push_back(number);
        s.add(name + " lock", menu.lockSprite.getGlobalBounds(), g);
        const sf::Vector2f centre = menu.levelButtonCentre(i);
        for (int j = 0; j < 3; ++j) {
            menu.starSprite.setPosition(menu.levelStarPoint(centre, j));
            s.add(name + " star " + std::to_string(j), menu.starSprite.getGlobalBounds(), g);
        }
    }
    s.addLabelled("Main menu", buttonPlate::place(menu.buttonSprite, menu.mainMenuButtonPoint()), menu.mainMenuText);
    return s;
}

ScreenPieces hudScreen(LevelInterface& ui) {
    ScreenPieces s;
    for (int slot = 0; slot < 5; ++slot) {
        const int g = s.group();
        // The same two sprites serve all five slots. They are moved to the slot and measured
        // there, so each slot is checked however many hearts the player has.
        const sf::Vector2f at(LevelInterface::heartSlotX(slot), LevelInterface::rowIconY(0));
        ui.heartFrameSprite.setPosition(at);
        ui.heartSprite.setPosition(at);
        s.add("heart frame " + std::to_string(slot), ui.heartFrameSprite.getGlobalBounds(), g);
        s.add("heart " + std::to_string(slot), ui.heartSprite.getGlobalBounds(), g);
    }
    s.add("diamond icon", ui.diamondSprite.getGlobalBounds(), s.group());
    s.addText("diamond count", ui.diamondCountText, s.group());
    s.add("key icon", ui.keySprite.getGlobalBounds(), s.group());
    s.addText("key count", ui.keysText, s.group());
    const sf::Sprite* icons[] = {&ui.speedBoostIcon, &ui.jumpBoostIcon, &ui.shieldIcon};
    for (int row = 3; row <= 5; ++row) {
        s.add("power-up icon " + std::to_string(row), icons[row - 3]->getGlobalBounds(), s.group());
        // One text shows the time of all three power-ups, so it is moved to the row before it is
        // measured. Its string is the one the last drawing left, which is why the HUD must be
        // drawn first.
        ui.boostTimeText.setPosition(LevelInterface::rowTextX(), LevelInterface::rowTextY(row));
        s.addText("power-up time " + std::to_string(row), ui.boostTimeText, s.group());
    }
    return s;
}

ScreenPieces storyScreen(LevelInterface& ui, int index) {
    ScreenPieces s;
    s.addBackdrop("backdrop", ui.backdropSprite.getGlobalBounds());
    // The story entries in Screens::all() draw nothing, so the full string is put in here. The
    // check then covers the finished story, not a half typed one.
    ui.storyTexts[index].setString(ui.storyStrings[index]);
    s.addText("story " + std::to_string(index + 1), ui.storyTexts[index], s.group());
    return s;
}

ScreenPieces pauseScreen(LevelInterface& ui) {
    ScreenPieces s;
    s.addBackdrop("backdrop", ui.backdropSprite.getGlobalBounds());
    s.addText("Pause title", ui.pauseTexts[0], s.group());
    // pauseButtonCorner numbers its buttons from 2 and pauseTexts[0] is the title, so button i
    // carries text i - 1: corner 2 goes with pauseTexts[1].
    for (int i = 2; i <= 4; ++i)
        s.addLabelled(ui.pauseTexts[i - 1].getString().toAnsiString(),
                      buttonPlate::place(ui.menuButtonSprite, ui.pauseButtonCorner(i)), ui.pauseTexts[i - 1]);
    return s;
}

ScreenPieces deathScreen(LevelInterface& ui) {
    ScreenPieces s;
    s.addBackdrop("tint", ui.deathTintSprite.getGlobalBounds());
    // The words are part of the name because they change with the lives left, so a failure shows
    // which title didn't fit.
    s.addText("death title " + ui.deathTexts[0].getString().toAnsiString(), ui.deathTexts[0], s.group());
    s.addLabelled(ui.deathTexts[1].getString().toAnsiString(),
                  buttonPlate::place(ui.menuButtonSprite, ui.deathButtonCorner()), ui.deathTexts[1]);
    return s;
}

ScreenPieces completionScreen(LevelInterface& ui) {
    ScreenPieces s;
    s.addBackdrop("panel", ui.completionPanelSprite.getGlobalBounds());
    s.addText("completion title", ui.completionTitle, s.group());
    for (int i = 0; i < 3; ++i) {
        ui.starSprite.setPosition(ui.completionStarPoint(i));
        s.add("star " + std::to_string(i), ui.starSprite.getGlobalBounds(), s.group());
    }
    for (int i = 0; i < 3; ++i) {
        // The labels are placed here too, at seven tenths of the height: 540 + 216 = 756 in a
        // window 1080 high. That is the line the completion buttons' centres lie on.
        ui.completionButtonTexts[i].setPosition(ui.completionButtonCentreX(i), window.height / 2 + window.height / 5);
        s.addLabelled(ui.completionButtonTexts[i].getString().toAnsiString(),
                      buttonPlate::place(ui.completionButtonSprite, ui.completionButtonCorner(i)),
                      ui.completionButtonTexts[i]);
    }
    return s;
}

// --- what every screen must hold

std::vector<std::string> faults(const ScreenPieces& screen) {
    std::vector<std::string> found;
    const sf::FloatRect whole(0, 0, window.width, window.height);
    const float marginX = windowMargin * window.width, marginY = windowMargin * window.height;
    for (const Piece& p : screen.pieces) {
        // One window message per piece at most: a text is held to the margin first, and the test
        // against the bare window is left for pieces that aren't text. The room is tested apart
        // from this, so a label can be reported for both.
        if (p.text && !inside(p.bounds, whole, marginX, marginY))
            found.push_back(p.name + " " + describe(p.bounds) + " leaves the window's margin");
        else if (!inside(p.bounds, whole, 0, 0))
            found.push_back(p.name + " " + describe(p.bounds) + " leaves the window");
        if (p.hasRoom && !inside(p.bounds, p.room, labelMargin, labelMargin))
            found.push_back(p.name + " " + describe(p.bounds) + " is not inside " + describe(p.room) + " with " +
                            std::to_string(static_cast<int>(labelMargin)) + " px to spare");
    }
    for (std::size_t a = 0; a < screen.pieces.size(); ++a)
        for (std::size_t b = a + 1; b < screen.pieces.size(); ++b) {
            const Piece &p = screen.pieces[a], &q = screen.pieces[b];
            // Backdrops lie under everything and a group's pieces belong together, so such pairs
            // are skipped. As b starts after a, each pair is compared once.
            if (p.backdrop || q.backdrop || p.group == q.group) continue;
            if (overlap(p.bounds, q.bounds))
                found.push_back(p.name + " " + describe(p.bounds) + " overlaps " + q.name + " " + describe(q.bounds));
        }
    return found;
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminance(sf::Color c) {
    // Undoes the sRGB curve, as the weights below apply to linear light. A channel runs from 0 to
    // 1, so black gives luminance 0 and white gives 1.
    auto channel = [](sf::Uint8 v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The order of the arguments doesn't matter. Equal luminances give 1, and black against white
// gives 1.05 / 0.05 = 21.
double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    // nth_element reorders the values, which is why they are taken by copy. With an even count
    // this is the upper of the two middle values: 1, 2, 3, 4 gives 3.
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// The label against the plate behind it: the pixels the label changes, with it and without it.
double labelContrast(const std::function<void()>& draw, sf::Text& label, sf::FloatRect plate) {
    const sf::Image with = uitest::drawn(draw);
    const sf::Color fill = label.getFillColor(), outline = label.getOutlineColor();
    // Only the colours change between the two drawings, so the pixels that differ are the label's.
    // This relies on draw not setting the colours itself. They are restored before anything is
    // measured, so later drawings show the label again.
    label.setFillColor(sf::Color::Transparent);
    label.setOutlineColor(sf::Color::Transparent);
    const sf::Image without = uitest::drawn(draw);
    label.setFillColor(fill);
    label.setOutlineColor(outline);
    std::vector<double> ink, behind;
    const sf::IntRect area = uitest::toPixels(plate);
    // getPixel does no range check, so the area is clipped to the window for a plate that sticks
    // out.
    for (int y = std::max(area.top, 0); y < std::min(area.top + area.height, static_cast<int>(window.height)); ++y)
        for (int x = std::max(area.left, 0); x < std::min(area.left + area.width, static_cast<int>(window.width));
             ++x) {
            const sf::Color a = with.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
            const sf::Color b = without.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
            // Pixels that hardly change are plate showing between the letters, and counting them
            // would pull both medians together. Medians are used below because blended edge pixels
            // would shift a mean.
            if (uitest::near(a, b, 8)) continue;
            ink.push_back(luminance(a));
            behind.push_back(luminance(b));
        }
    if (ink.empty()) return 0;  // a label that draws nothing on its plate cannot be read
    return contrast(median(ink), median(behind));
}

// How far a plate's look moves when lit: the contrast of its mean luminance lit and unlit.
double litChange(const std::function<void()>& draw, sf::FloatRect plate, test::ScriptedInput& input) {
    auto meanLuminance = [&](const sf::Image& image) {
        double sum = 0;
        int count = 0;
        const sf::IntRect area = uitest::toPixels(plate);
        // Two pixels are left out along each side so the plate's edge doesn't count. Nothing is
        // clipped here, so the plate must lie inside the window. A plate too small to leave any
        // pixels gives 0.
        for (int y = area.top + 2; y < area.top + area.height - 2; ++y)
            for (int x = area.left + 2; x < area.left + area.width - 2; ++x, ++count)
                sum += luminance(image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)));
        return count ? sum / count : 0;
    };
    // The first drawing is taken as unlit, so the pointer must be off the plate on entry. It goes
    // back there afterwards, so the next measurement starts from the same state.
    const sf::Vector2i away = input.mouse;
    const double unlit = meanLuminance(uitest::drawn(draw));
    input.mouse = {static_cast<int>(plate.left + plate.width / 2), static_cast<int>(plate.top + plate.height / 2)};
    const double lit = meanLuminance(uitest::drawn(draw));
    input.mouse = away;
    return contrast(unlit, lit);
}

// --- the fixture: every screen of one shape, built from the window of that shape

struct Screens {
    test::ScriptedInput input;
    // Copied before the constructor's body puts the widest keys into the global, so the destructor
    // can restore what was there.
    ControlSettings savedControls = controlSettings;
    Menu menu;
    Level levels[3] = {
        Level(TileMap{"......", "......", "aaaaaa"}, {10.f, 10.f}, 0),
        Level(TileMap{"......", "......", "aaaaaa"}, {10.f, 10.f}, 1),
        Level(TileMap{"......", "......", "aaaaaa"}, {10.f, 10.f}, 2),
    };
    // These refer to level 0, whose interface and player serve all the in-level screens. They must
    // be declared after levels, as members are built in order of declaration.
    LevelInterface& ui = levels[0].ui;
    Player& player = levels[0].player;

    Screens() {
        // The checks below change a label's colours between two drawings: the reference drawing
        // paints every piece each time (the screen pictures suite shows the game's is the same).
        menu.plainPicture = true;
        controlSettings = widestKeys();
        levels[0].bestStars = 3;
        levels[1].bestStars = 0;
        player.diamonds = 999;
        player.keys = 3;
        player.speedBoostTime = player.jumpBoostTime = player.shieldTime = 12.7f;
        ui.storyTime = 0;
    }
    ~Screens() { controlSettings = savedControls; }

    void drawMenu(int screen) {
        menu.screen = screen;
        menu.update(levels);
    }
    void drawDeath(int lives) {
        player.lives = lives;
        ui.drawDeath(player);
    }

    // The closures hold the Screens they came from and must not outlive it. draw has to run before
    // pieces, because drawing sets strings that pieces measures.
    struct Named {
        std::string name;
        std::function<void()> draw;
        std::function<ScreenPieces()> pieces;
    };
    std::vector<Named> all() {
        return {
            {"main", [this] { drawMenu(MenuScreen::Main); }, [this] { return mainScreen(menu); }},
            {"options", [this] { drawMenu(MenuScreen::Options); }, [this] { return optionsScreen(menu); }},
            {"levels", [this] { drawMenu(MenuScreen::Levels); }, [this] { return levelsScreen(menu); }},
            {"HUD", [this] { ui.drawHud(player); }, [this] { return hudScreen(ui); }},
            {"story 1", [] {}, [this] { return storyScreen(ui, 0); }},
            {"story 2", [] {}, [this] { return storyScreen(ui, 1); }},
            {"story 3", [] {}, [this] { return storyScreen(ui, 2); }},
            {"pause", [this] { ui.drawPauseMenu(); }, [this] { return pauseScreen(ui); }},
            {"death", [this] { drawDeath(3); }, [this] { return deathScreen(ui); }},
            {"last life", [this] { drawDeath(1); }, [this] { return deathScreen(ui); }},
            {"completion", [this] { ui.drawCompletion(2); }, [this] { return completionScreen(ui); }},
        };
    }
};

std::string shapeName(Shape shape) { return std::to_string(shape.width) + "x" + std::to_string(shape.height); }

// Draws every screen once at every shape (which fills what is set while drawing: key names,
// counters, death words), then checks it.
template <class Check>
void forEveryScreenAtEveryShape(Check check) {
    for (const Shape shape : shapes) {
        SCOPED_TRACE(shapeName(shape));
        // Built before Screens and destroyed after it, so the menu and levels are laid out for
        // this shape and are gone before the window is made again. Both are new for each shape, so
        // nothing carries over.
        const WindowShape sized(shape);
        Screens screens;
        for (auto& screen : screens.all()) {
            SCOPED_TRACE(screen.name);
            screen.draw();
            check(screens, screen);
        }
    }
}

TEST(Layout, EveryScreenFitsAtEveryShape) {
    forEveryScreenAtEveryShape([](Screens&, Screens::Named& screen) {
        // ADD_FAILURE doesn't stop the test, so one run lists all faults of all shapes.
        for (const std::string& fault : faults(screen.pieces())) ADD_FAILURE() << fault;
    });
}

TEST(Layout, LitLabelsReadOnTheirPlates) {
    forEveryScreenAtEveryShape([](Screens& screens, Screens::Named& screen) {
        // The loop binds to a member of the temporary that pieces() returns, which keeps the whole
        // temporary alive to the end of the loop. The stories and the HUD have no buttons and pass
        // straight through.
        for (const Button& button : screen.pieces().buttons) {
            screens.input.mouse = {static_cast<int>(button.plate.left + button.plate.width / 2),
                                   static_cast<int>(button.plate.top + button.plate.height / 2)};
            const double ratio = labelContrast(screen.draw, *button.label, button.plate);
            // Far outside any window, so no plate is lit by the pointer when the next one is
            // measured.
            screens.input.mouse = {-10000, -10000};
            EXPECT_GE(ratio, minimumContrast) << button.name << " lit";
        }
    });
}

TEST(Layout, LevelButtonsLightAsClearlyAsPlates) {
    const WindowShape sized({1280, 800});
    Screens screens;
    auto drawLevels = [&] { screens.drawMenu(MenuScreen::Levels); };
    // Level 2, open: the screen opens with the focus on level 1, so level 2 is drawn plain first.
    screens.menu.placeLevelButton(1);
    const double level = litChange(drawLevels, screens.menu.levelButtonSprite.getGlobalBounds(), screens.input);
    const double plate = litChange(
        drawLevels, buttonPlate::place(screens.menu.buttonSprite, screens.menu.mainMenuButtonPoint()), screens.input);
    // Both values are ratios that start at 1 for no change. If a plate changes by 1.5, a level
    // button has to reach 1.35.
    EXPECT_GE(level, plate * 0.9) << "a lit plate changes by " << plate;
}

std::vector<Piece> everyPiece(Screens& screens) {
    std::vector<Piece> all;
    for (auto& screen : screens.all()) {
        screen.draw();
        for (Piece& piece : screen.pieces().pieces) {
            // The screen's name goes in front because pieces such as "Main menu" occur on several
            // screens. The order follows Screens::all(), so lists from two Screens can be compared
            // index by index.
            piece.name = screen.name + ": " + piece.name;
            all.push_back(piece);
        }
    }
    return all;
}

// A window resized while the game runs only has to lay the screens out again: they come out as
// if they had been built at the new size, a story half typed included.
TEST(Layout, LayingOutAgainMatchesBuildingAtTheNewSize) {
    const Shape from{1920, 1080}, to{1280, 1024};
    WindowShape sized(from);
    Screens resized;
    resized.ui.storyShown = "You entered ruins of an old castle,\nseeking for treasures,\nwanting to uncover mysteries";
    resized.ui.storyRevealed = static_cast<int>(resized.ui.storyShown.size());
    // Draws everything at the old size first, so that positions and strings from that size are in
    // place and would show up below if laying out again missed them.
    everyPiece(resized);
    sized.resize(to);
    resized.menu.layOut();
    for (Level& level : resized.levels) level.ui.layOut();
    const std::vector<Piece> after = everyPiece(resized);
    // The typed part must still be the beginning of the story as it is broken into lines at the
    // new size, or typing would go on from text that doesn't match.
    EXPECT_EQ(resized.ui.storyShown, resized.ui.storyStrings[0].substr(0, resized.ui.storyShown.size()));

    // Saves the widest keys as its own controls, since the first Screens is still alive. It is
    // destroyed first, so the original settings come back last.
    Screens built;
    const std::vector<Piece> expected = everyPiece(built);
    ASSERT_EQ(after.size(), expected.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(after[i].name, expected[i].name);
        // Compared as printed text, which has six significant digits, so rounding differences
        // smaller than that don't fail the test.
        EXPECT_EQ(describe(after[i].bounds), describe(expected[i].bounds));
    }
}

// The check must see the faults it exists for: each planted one is found, and named.
TEST(Layout, PlantedFaultsAreFound) {
    const struct {
        const char* fault;
        Shape shape;
        const char* screen;
        const char* named;
        std::function<void(Screens&)> plant;
    } cases[] = {
        {"a key name at the design's size",
         {1920, 1080},
         "options",
         "key box",
         [](Screens& s) {
             sf::Text& cell = s.menu.controlsTexts[1][1];
             // At 1080 high this is 60 px with an outline of 3, on the first key box, which holds
             // the widest name of all.
             cell.setCharacterSize(static_cast<unsigned>(window.height / 18));
             cell.setOutlineThickness(window.height / 18 / 20);
         }},
        {"the first story's long line unbroken",
         {1280, 800},
         "story 1",
         "story 1",
         [](Screens& s) {
             std::string& story = s.ui.storyStrings[0];
             // Removes the breaks made for this window, then breaks the story at three phrases
             // instead. Those words must occur in the story: without a match, replace throws
             // out_of_range.
             for (char& c : story)
                 if (c == '\n') c = ' ';
             story.replace(story.find(" seeking"), 1, "\n");
             story.replace(story.find(" wanting"), 1, "\n");
             story.replace(story.find(" But"), 1, "\n");
             s.ui.storyTexts[0].setCharacterSize(static_cast<unsigned>(window.height / 10));
             s.ui.storyTexts[0].setOutlineThickness(window.height / 10 / 40);
         }},
        {"Reset Settings where the formula puts it at 5:4",
         {1280, 1024},
         "options",
         "Reset Settings",
         [](Screens& s) {
             const float W = window.width, H = window.height;
             sf::Text& reset = s.menu.resetText;
             reset.setCharacterSize(static_cast<unsigned>(H / 16.5));
             reset.setOutlineThickness(H / 16.5f / 40);
             reset.setOrigin(reset.getLocalBounds().width / 2, s.menu.mainMenuText.getLocalBounds().height / 2);
             // At 1280 x 1024 this is about x = 37.5 + 133.3 = 170.8 and y = 1024 - 94.8 = 929.2,
             // with letters of 62 px.
             reset.setPosition(W / 34.133f + W / 9.6f, H - H / 10.8f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const WindowShape sized(c.shape);
        Screens screens;
        for (auto& screen : screens.all()) {
            if (screen.name != c.screen) continue;
            screen.draw();
            EXPECT_TRUE(faults(screen.pieces()).empty()) << "the screen is sound before the fault is planted";
            // Planted after drawing and before measuring, because another drawing could set the
            // text again. The screen has just been found without faults, so what turns up now
            // comes from the plant.
            c.plant(screens);
            const std::vector<std::string> found = faults(screen.pieces());
            // One message with the name in it is enough. An overlap message names both pieces, so
            // it counts whichever of them comes first.
            EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const std::string& f) {
                return f.find(c.named) != std::string::npos;
            })) << "the check misses it";
        }
    }
}

}  // namespace
