/*
 * Lays out, draws and takes input for the pause, death and completion overlays. The corner methods
 * derive button places from the window size, and label fitting, hit tests, focus and painting all
 * place plates through them, so what is drawn is what can be hit. An overlay's buttons share one
 * sprite that is moved from place to place, so it must be placed just before each use. The keep
 * methods set words and focus without drawing; the paint methods draw the state those left.
 */
#include "interface/LevelInterface.h"

#include "actors/Player.h"
#include "shell/ButtonPlate.h"
#include "shell/Globals.h"
#include "shell/Input.h"
#include "shell/TextFit.h"

namespace {

const sf::Color completionPlateColour(160, 80, 0, 255);
const sf::Color dimStar(0, 0, 0, 70);

// Pause buttons are numbered 2 to 4 from the top; the number is also the click's code.
constexpr int firstPauseButton = 2;
constexpr int lastPauseButton = 4;
// One past the last button, so 5 can't be taken for a button's code.
constexpr int pauseMiss = lastPauseButton + 1;
constexpr int completionButtons = 3;
constexpr int completionMiss = completionButtons;
constexpr int starCount = 3;
// By overlay (pause, death, completion): the code of the first button, and the code of a miss.
constexpr int firstCode[] = {firstPauseButton, 1, 0};
// Zero can mean a miss only on the death screen, whose button answers 1; on completion 0 is the
// first button, so a miss there is 3.
constexpr int overlayMiss[] = {pauseMiss, 0, completionMiss};

// The death screen names what its button will do: the last life restarts the level.
struct DeathWords {
    const char* title;
    const char* button;
};
constexpr DeathWords lastLifeWords{"You Lost", "Restart"};
constexpr DeathWords respawnWords{"You Died", "Respawn"};

}  // namespace

// Each label keeps its design size where that fits its plate and is centred on the plate by its
// ink. The death label takes the size at which both of its words fit, since it switches between them.
void LevelInterface::fitButtonLabels() {
    // pauseTexts[0] has no plate, so button 2 takes pauseTexts[1].
    for (int i = firstPauseButton; i <= lastPauseButton; ++i)
        buttonPlate::fitOnPlate(pauseTexts[i - 1], buttonPlate::place(menuButtonSprite, pauseButtonCorner(i)));
    const sf::FloatRect deathPlate = buttonPlate::place(menuButtonSprite, deathButtonCorner());
    deathTexts[1].setString(lastLifeWords.button);
    buttonPlate::fitOnPlate(deathTexts[1], deathPlate);
    deathTexts[1].setString(respawnWords.button);
    buttonPlate::fitOnPlate(deathTexts[1], deathPlate);
    for (int i = 0; i < completionButtons; ++i)
        buttonPlate::fitOnPlate(completionButtonTexts[i],
                                buttonPlate::place(completionButtonSprite, completionButtonCorner(i)));
}

bool LevelInterface::isHovered(sf::FloatRect bounds, int x, int y) const {
    const float px = static_cast<float>(x), py = static_cast<float>(y);
    // Closed rectangle: a point on any edge is inside.
    return !(bounds.left > px || bounds.top > py || px > bounds.left + bounds.width || py > bounds.top + bounds.height);
}

// Moves the shared sprite as well as testing it: the plate stands at topLeft afterwards whether or
// not the mouse is on it.
bool LevelInterface::placePlate(sf::Sprite& plate, sf::Vector2f topLeft, sf::Vector2i mouse) {
    return isHovered(buttonPlate::place(plate, topLeft), mouse.x, mouse.y);
}

// The sound plays only on a hit, so a caller can try plate after plate and stay silent on the
// misses.
bool LevelInterface::pressPlate(sf::Sprite& plate, sf::Vector2f topLeft, sf::Vector2i mouse) {
    if (!placePlate(plate, topLeft, mouse)) return false;
    buttonSound.play();
    return true;
}

void LevelInterface::drawPlate(sf::Sprite& plate, sf::Text& label, sf::Vector2f topLeft, bool lit, sf::Color normal) {
    buttonPlate::place(plate, topLeft);
    buttonPlate::draw(plate, label, lit, normal);
}

// The overlay is shown to the focus before the mouse is followed, since the items' indices mean
// something only within one overlay.
void LevelInterface::followFocus(int overlay) {
    focus.show(overlay, 0);
    const sf::Vector2i mouse = input::mousePosition();
    focus.follow(mouse, itemUnder(focusItems(overlay), mouse));
}

// The first match wins, so a point on an edge two plates share goes to the earlier one; -1 means
// no plate is under the mouse.
int LevelInterface::itemUnder(const std::vector<FocusItem>& items, sf::Vector2i mouse) const {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (isHovered(items[i].bounds, mouse.x, mouse.y)) return static_cast<int>(i);
    return -1;
}

// The order matters: an item's position in the list plus firstCode is its button's code. The pause
// buttons carry different second values, while the completion buttons, side by side, all carry 0.
std::vector<FocusItem> LevelInterface::focusItems(int overlay) {
    std::vector<FocusItem> items;
    if (overlay == Overlay::Pause)
        for (int i = firstPauseButton; i <= lastPauseButton; ++i)
            items.push_back({buttonPlate::place(menuButtonSprite, pauseButtonCorner(i)), i, true});
    else if (overlay == Overlay::Death)
        items.push_back({buttonPlate::place(menuButtonSprite, deathButtonCorner()), 0, true});
    else
        for (int i = 0; i < completionButtons; ++i)
            items.push_back({buttonPlate::place(completionButtonSprite, completionButtonCorner(i)), 0, true});
    return items;
}

// The overlay indexes the code tables, so it must be 0, 1 or 2. Anything but Activate answers with
// the overlay's miss code, which callers can treat like a click beside the buttons.
int LevelInterface::focusCommand(int overlay, Command command) {
    focus.show(overlay, 0);
    const std::vector<FocusItem> items = focusItems(overlay);
    if (command == Command::Previous || command == Command::Next) focus.step(items, command == Command::Next ? 1 : -1);
    if (command == Command::Left || command == Command::Right)
        focus.stepInRow(items, command == Command::Right ? 1 : -1);
    if (command != Command::Activate) return overlayMiss[overlay];
    buttonSound.play();
    // On the pause menu, focus index 1 gives 1 + 2 = 3, the same code a click on the middle button
    // returns.
    return focus.index + firstCode[overlay];
}

// Here i is the button's number, 2 to 4, not an index from 0. In a 1280 by 720 window the left
// edge is 640 - 133.3 = 506.7 and the tops are 340, 460 and 580.
sf::Vector2f LevelInterface::pauseButtonCorner(int i) const {
    const float W = window.width, H = window.height;
    return {static_cast<float>(W / 2 - W / 9.6), static_cast<float>(H / 7.2 + i * H / 6)};
}

// The width is the sprite's scaled one, so the plate stays centred if its scale changes.
sf::Vector2f LevelInterface::deathButtonCorner() const {
    const float W = window.width, H = window.height;
    const float w = menuButtonSprite.getGlobalBounds().width;
    return {W / 2 - w / 2, static_cast<float>(H / 2 + H / 5.4)};
}

// At a width of 1280 the centres are 426.7, 640 and 853.3: one sixth of the window apart, the
// middle one at its centre.
float LevelInterface::completionButtonCentreX(int i) const {
    const float W = window.width;
    return W / 2 - W / 6 + i * W / 6;
}

sf::Vector2f LevelInterface::completionButtonCorner(int i) const {
    const float H = window.height;
    const sf::FloatRect plate = completionButtonSprite.getGlobalBounds();
    return {completionButtonCentreX(i) - plate.width / 2, H / 2 + H / 5 - plate.height / 2};
}

// At 1280 by 720 the points are 560, 640 and 720 across, all at half the height, 360.
sf::Vector2f LevelInterface::completionStarPoint(int i) const {
    const float W = window.width, H = window.height;
    return {W / 2 - W / 16 + i * W / 16, (H / 6) * 3};
}

void LevelInterface::drawPauseMenu() {
    followFocus(Overlay::Pause);
    paintPause(sf::BlendAlpha);
}

void LevelInterface::keepPauseMenu(const Player&) { followFocus(Overlay::Pause); }

void LevelInterface::paintPauseMenu(const Player&, const sf::BlendMode& backdrop) { paintPause(backdrop); }

// The given blend applies to the backdrop alone; plates and texts are drawn over it as usual. The
// focus must already be up to date, as nothing here moves it.
void LevelInterface::paintPause(const sf::BlendMode& backdrop) {
    window.draw(backdropSprite, backdrop);
    for (int i = firstPauseButton; i <= lastPauseButton; ++i) {
        // The focus counts from 0 and the buttons from 2, so index 0 lights button 2.
        drawPlate(menuButtonSprite, pauseTexts[i - 1], pauseButtonCorner(i), focus.index == i - firstPauseButton,
                  sf::Color::White);
    }
    window.draw(pauseTexts[0]);
}

int LevelInterface::pauseMenuClick() {
    for (int i = firstPauseButton; i <= lastPauseButton; ++i)
        if (pressPlate(menuButtonSprite, pauseButtonCorner(i), input::mousePosition())) return i;
    return pauseMiss;
}

void LevelInterface::drawDeath(const Player& player) {
    keepDeath(player);
    paintDeath();
}

// Must run before paintDeath, which draws whatever words and focus it finds. The level calls it
// even on frames whose picture is copied back.
void LevelInterface::keepDeath(const Player& player) {
    const DeathWords& words = player.lives == 1 ? lastLifeWords : respawnWords;
    // The label's size fits both its words; only its centring follows the word.
    deathTexts[1].setString(words.button);
    // The two words differ in width, so the centring has to come after the string is set.
    textFit::centreInk(deathTexts[1]);
    buttonPlate::label(deathTexts[0], words.title);
    followFocus(Overlay::Death);
}

void LevelInterface::paintDeath() {
    window.draw(deathTintSprite);
    drawPlate(menuButtonSprite, deathTexts[1], deathButtonCorner(), true,
              sf::Color::White);  // the one button has the focus
    window.draw(deathTexts[0]);
}

// Tests the click's own coordinates, where the other two menus ask for the current mouse position.
bool LevelInterface::deathMenuClick(int x, int y) { return pressPlate(menuButtonSprite, deathButtonCorner(), {x, y}); }

void LevelInterface::drawCompletion(int stars) {
    keepCompletion();
    paintCompletion(stars);
}

void LevelInterface::keepCompletion() { followFocus(Overlay::Completion); }

void LevelInterface::paintCompletion(int stars) {
    const float H = window.height;
    window.draw(completionPanelSprite);
    window.draw(completionTitle);
    // Earned stars are lit from the left; the rest are dark shapes.
    for (int i = 0; i < starCount; ++i) {
        starSprite.setPosition(completionStarPoint(i));
        // With 2 stars, i = 0 and 1 are lit and i = 2 is dim; 0 stars dims all three.
        starSprite.setColor(i < stars ? sf::Color::White : dimStar);
        window.draw(starSprite);
    }
    for (int i = 0; i < completionButtons; ++i) {
        // The same height the plate's corner is worked out from, so label and plate share a centre
        // point.
        completionButtonTexts[i].setPosition(completionButtonCentreX(i), H / 2 + H / 5);
        drawPlate(completionButtonSprite, completionButtonTexts[i], completionButtonCorner(i), focus.index == i,
                  completionPlateColour);
    }
}

// A result of 0 is the first button, so callers must compare with the miss code 3 rather than test
// for zero.
int LevelInterface::completionMenuClick() {
    for (int i = 0; i < completionButtons; ++i)
        if (pressPlate(completionButtonSprite, completionButtonCorner(i), input::mousePosition())) return i;
    return completionMiss;
}

// Each sound holds a volume of its own, so a change to the shared one has to be passed on here.
void LevelInterface::applyVolume() {
    buttonSound.setVolume(static_cast<float>(volume));
    typingSound.setVolume(static_cast<float>(volume));
}
