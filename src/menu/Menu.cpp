#include "menu/Menu.h"

#include "interface/StillPicture.h"
#include "level/Level.h"
#include "level/drawing/TileCoverage.h"
#include "shell/ButtonPlate.h"
#include "shell/FrameCuts.h"
#include "shell/Globals.h"
#include "shell/Input.h"
#include "shell/TextFit.h"

#include <algorithm>
#include <string>

namespace {

const sf::Color levelButtonTint(70, 0, 0, 255);
const sf::Color keyBoxFill(192, 192, 192, 255);
const sf::Color faintStar(0, 0, 0, 70);

const char* const mainButtonStrings[3] = {"Play", "Options", "Quit"};
// The frame-rate plate's label, by GameWindow::matchDisplay.
const char* const frameRateNames[2] = {"Unlimited", "Match display"};
// Column 0 names the actions; the key cells of columns 1 and 2 are named when drawn.
const char* const tableStrings[3][5] = {
    {"Action", "Jump", "Left", "Right", "Crouch"},
    {"Primary", "", "", "", ""},
    {"Secondary", "", "", "", ""},
};

// Character sizes are the layout fraction truncated toward zero.
unsigned characterSize(double size) { return static_cast<unsigned>(size); }

// Font, string, size and outline first: every origin is taken from the bounds they give.
void setUpText(sf::Text& text, const char* string, unsigned size, float outline) {
    text.setString(string);
    // sf::Text keeps a pointer to the font, so the loaded assets must outlive the menu's texts.
    text.setFont(assets.fonts[Fnt::Caslon]);
    text.setCharacterSize(size);
    text.setFillColor(sf::Color::Red);
    text.setOutlineColor(sf::Color::White);
    text.setOutlineThickness(outline);
}

// Width and height do not depend on the current origin or position, so this can be repeated
// whenever the string changes, as drawLevelButton does.
void bottomCentreOrigin(sf::Text& text) {
    const sf::FloatRect bounds = text.getGlobalBounds();
    text.setOrigin(bounds.width / 2, bounds.height);
}

}  // namespace

Menu::Menu()
    : volumeKnob(0, 30),
      selectedColumn(-1),
      selectedRow(-1),
      waitingForKey(false),
      levelCount(3),
      screen(MenuScreen::Main) {
    setUpSounds();
    layOut();
}

void Menu::layOut() {
    ++layouts;
    setUpBackdrop();
    setUpButtonSprite();
    setUpScreenTexts();
    setUpVolumeBar();
    setUpBottomButtonTexts();
    setUpControlsTable();
    setUpKeyBoxes();
    setUpLevelsScreen();
    setUpLevelNumberText();
    setUpStarSprite();
    setUpFrameRate();
    fitButtonLabels();
}

// Each label keeps its design size where that fits its plate and is centred on the plate by its ink.
void Menu::fitButtonLabels() {
    for (int k = 1; k <= 3; ++k) buttonPlate::fitOnPlate(mainButtonTexts[k - 1], plateAt(mainButtonPoint(k)));
    buttonPlate::fitOnPlate(mainMenuText, plateAt(mainMenuButtonPoint()));
    buttonPlate::fitOnPlate(resetText, plateAt(resetButtonPoint()));
    buttonPlate::fitOnPlate(frameRateText, plateAt(frameRateButtonPoint()));
}

void Menu::setUpSounds() {
    buttonSound.setBuffer(assets.soundBuffers[Snd::Button]);
    musicSound.setBuffer(assets.soundBuffers[Snd::MenuMusic]);
    applyVolume();
}

void Menu::setUpBackdrop() {
    const float W = window.width, H = window.height;
    backdropSprite.setTexture(assets.textures[Tex::MenuArt]);
    backdropSprite.setTextureRect(rectOf(cuts::backdrop));
    const sf::FloatRect bounds = backdropSprite.getLocalBounds();
    backdropSprite.setScale(W / bounds.width, H / bounds.height);
    backdropSprite.setPosition(0, 0);
}

void Menu::setUpButtonSprite() {
    const float W = window.width, H = window.height;
    buttonSprite.setTexture(assets.textures[Tex::Panel]);
    buttonSprite.setTextureRect(rectOf(cuts::plate));
    buttonSprite.setScale(W / 960, H / 720);
    buttonSprite.setOrigin(0, 0);
}

void Menu::setUpScreenTexts() {
    const float W = window.width, H = window.height;
    for (int k = 0; k < 3; ++k)
        setUpText(mainButtonTexts[k], mainButtonStrings[k], characterSize(H / 13.5), H / 13.5 / 40);
    setUpText(titleText, "Quenmoor", characterSize(H / 5.4), H / 5.4 / 40);
    buttonPlate::centre(titleText);
    titleText.setPosition(W / 2, H / 5.4);

    setUpText(optionsTitleText, "Options", characterSize(H / 9), 5);
    bottomCentreOrigin(optionsTitleText);
    optionsTitleText.setPosition(W / 2, H / 9);

    setUpText(volumeText, "Volume: ", characterSize(H / 18), H / 540);
    const sf::FloatRect bounds = volumeText.getGlobalBounds();
    volumeText.setOrigin(0, bounds.height);
    volumeText.setPosition(W / 2 - 2 * bounds.width, H / 3.857);
}

void Menu::setUpVolumeBar() {
    const float W = window.width, H = window.height;
    const float x0 = volumeBarLeft();
    const float y0 = H / 3.857;
    // One volume step is W / 480 wide, so the full 100 steps span 200 pixels in a 960 window.
    // dragVolume divides by the same step.
    volumeBar.setSize(sf::Vector2f(100 * W / 480, H / 90));
    volumeBar.setFillColor(sf::Color::Black);
    volumeBar.setOrigin(0, H / 180);
    volumeBar.setPosition(x0, y0);
    // Taller than the bar so it is easier to grab: with H at 720 the bar is 8 pixels high and this
    // area 32, reaching 16 above and below the centre line.
    volumeArea = sf::FloatRect(x0, y0 - 2 * H / 90, 100 * W / 480, 4 * H / 90);
    volumeFill.setFillColor(sf::Color::Red);
    volumeFill.setOrigin(0, H / 180);
    volumeFill.setPosition(x0, y0);
    volumeKnob.setRadius(H / 108);
    // The origin equals the radius, so the knob's position is its centre.
    volumeKnob.setOrigin(H / 108, H / 108);
    volumeKnob.setFillColor(sf::Color::White);
    placeVolumeMarks();
}

void Menu::setUpBottomButtonTexts() {
    const float H = window.height;
    setUpText(mainMenuText, "Main menu", characterSize(H / 13.5), H / 13.5 / 40);
    setUpText(resetText, "Reset Settings", characterSize(H / 16.5), H / 16.5 / 40);
}

void Menu::setUpControlsTable() {
    const float W = window.width, H = window.height;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 5; ++r)
            setUpText(controlsTexts[c][r], tableStrings[c][r], characterSize(H / 18), H / 18 / 20);
    // Read only after the loop above, since it measures the "Action" cell.
    const float A = tableLeft();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 5; ++r) {
            controlsTexts[c][r].setOrigin(0, 0);
            // Column 1 starts at A, with the others W / 3.84 to either side: 250 pixels in a 960
            // window.
            controlsTexts[c][r].setPosition(A - W / 3.84 + c * W / 3.84, H / 2.842 + r * H / 10.8);
        }
}

void Menu::setUpKeyBoxes() {
    const float W = window.width, H = window.height;
    const float A = tableLeft();
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 4; ++r) {
            sf::RectangleShape& box = keyBoxes[c][r];
            box.setSize(sf::Vector2f(W / 7.384, H / 18));
            box.setFillColor(keyBoxFill);
            box.setOutlineColor(sf::Color::Red);
            box.setOutlineThickness(H / 18 / 20);
            box.setOrigin(0, 0);
            // Box row r lies behind text row r + 1, because text row 0 holds the headings. At 960
            // by 720 a box starts 15 pixels left of its key name and about 6.7 below the text's
            // position.
            box.setPosition(A + c * W / 3.84 - W / 64, H / 2.25 + r * H / 10.8 + H / 108);
        }
}

void Menu::setUpLevelsScreen() {
    const float W = window.width, H = window.height;
    setUpText(levelsTitleText, "Levels", characterSize(H / 5.4), H / 5.4 / 40);
    buttonPlate::centre(levelsTitleText);
    levelsTitleText.setPosition(W / 2, H / 15.4286);

    levelButtonSprite.setTexture(assets.textures[Tex::LevelButton]);
    levelButtonSprite.setTextureRect(rectOf(cuts::levelButton));
    levelButtonSprite.setOrigin(27.5f, 27.5f);
    levelButtonSprite.setScale(W / 480, W / 480);
    // Only a starting position: drawing and clicking both move the button to a level's centre
    // before using it.
    levelButtonSprite.setPosition(W / 2, H / 2);
    levelButtonSprite.setColor(levelButtonTint);

    // The true resets the texture rectangle, so the lock shows its whole texture.
    lockSprite.setTexture(assets.textures[Tex::Lock], true);
    lockSprite.setOrigin(7.5f, 7.5f);
    lockSprite.setScale(W / 174.5454, W / 174.5454);
    lockSprite.setPosition(W / 2, H / 2);
}

void Menu::setUpLevelNumberText() {
    const float W = window.width;
    levelNumberText.setString("1");
    // Bold changes the glyph widths, so the style has to be set before the origin is measured.
    levelNumberText.setStyle(sf::Text::Bold);
    levelNumberText.setFont(assets.fonts[Fnt::Caslon]);
    levelNumberText.setCharacterSize(characterSize(W / 13.714));
    levelNumberText.setFillColor(sf::Color::Red);
    bottomCentreOrigin(levelNumberText);
}

void Menu::setUpStarSprite() {
    const float W = window.width;
    starSprite.setTexture(assets.textures[Tex::Star]);
    starSprite.setTextureRect(rectOf(cuts::star));
    // The origin is in unscaled coordinates, hence local bounds, which leave the scale out.
    const sf::FloatRect bounds = starSprite.getLocalBounds();
    starSprite.setOrigin(bounds.width / 2, bounds.height / 2);
    starSprite.setScale(W / 960, W / 960);
}

// A plate right of the volume bar, as far from the edge as "Reset Settings" is on the left.
void Menu::setUpFrameRate() {
    const float H = window.height;
    const sf::Vector2f plate = frameRateButtonPoint();
    setUpText(frameRateTitleText, "Frame rate", characterSize(H / 18), H / 540);
    bottomCentreOrigin(frameRateTitleText);
    frameRateTitleText.setPosition(plate.x + window.width / 9.6, plate.y - H / 36);
    setUpText(frameRateText, frameRateNames[window.matchDisplay], characterSize(H / 21.6), H / 21.6 / 40);
}

void Menu::update(Level* levels) {
    // A press ends with the first frame that finds the button up, so the next one picks a key box again.
    if (!input::leftButtonDown()) pressUsed = false;
    const sf::SoundSource::Status music = musicSound.getStatus();
    // The music does not loop: this restarts it once it ends and resumes it after a click paused it.
    if (music == sf::SoundSource::Stopped || music == sf::SoundSource::Paused) musicSound.play();
    showFocus();
    const sf::Vector2i mouse = input::mousePosition();
    focus.follow(mouse, itemUnder(focusItems(levels), mouse));
    // A screen stands still between a focus move, a click and a key: drawn once, then copied back.
    if (plainPicture) {
        drawScreen(levels);
        return;
    }
    const StillPicture::Key key = pictureKey(levels);
    if (!stillPicture().show(this, key)) {
        drawScreen(levels);
        stillPicture().keep(this, key);
    }
    stillPicture().endFrame();
}

void Menu::drawScreen(Level* levels) {
    // Nothing is drawn under the backdrop, and an opaque one replaces the cleared window.
    window.draw(backdropSprite, !plainPicture && backdropIsOpaque() ? sf::BlendNone : sf::BlendAlpha);
    switch (screen) {
        case MenuScreen::Main:
            drawMainScreen();
            break;
        case MenuScreen::Options:
            drawOptionsScreen();
            break;
        case MenuScreen::Levels:
            drawLevelsScreen(levels);
            break;
        default:
            break;
    }
}

std::vector<int> Menu::pictureKey(const Level* levels) const {
    std::vector<int> key = {screen,      focus.index,         volume,  selectedColumn,
                            selectedRow, window.matchDisplay, layouts, levelCount};
    for (int i = 0; i < levelCount; ++i) key.push_back(levels[i].bestStars);
    for (const auto& keys : controlSettings.controls)
        for (const std::int32_t code : keys) key.push_back(code);
    return key;
}

void Menu::drawMainScreen() {
    for (int k = 1; k <= 3; ++k) drawButton(mainButtonPoint(k), focused(k - 1), mainButtonTexts[k - 1]);
    window.draw(titleText);
}

void Menu::drawOptionsScreen() {
    window.draw(optionsTitleText);
    window.draw(volumeText);
    // The focused bar is framed: Left and Right then move its knob.
    volumeBar.setOutlineColor(sf::Color::White);
    volumeBar.setOutlineThickness(focused(OptionsItem::Volume) ? window.height / 360 : 0);
    window.draw(volumeBar);
    window.draw(volumeFill);
    window.draw(volumeKnob);
    drawButton(mainMenuButtonPoint(), focused(OptionsItem::MainMenu), mainMenuText);
    drawButton(resetButtonPoint(), focused(OptionsItem::Reset), resetText);
    window.draw(frameRateTitleText);
    if (frameRateText.getString() != frameRateNames[window.matchDisplay]) {
        frameRateText.setString(frameRateNames[window.matchDisplay]);
        buttonPlate::fitOnPlate(frameRateText, plateAt(frameRateButtonPoint()));
    }
    drawButton(frameRateButtonPoint(), focused(OptionsItem::FrameRate), frameRateText);
    fillKeyCells();
    for (const auto& column : controlsTexts)
        for (const sf::Text& cell : column) window.draw(cell);
}

// Draws the key boxes and names each box's key; "|" marks the box waiting for a key.
void Menu::fillKeyCells() {
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 4; ++r) {
            // The focused box is lit as a plate is.
            const bool lit = focused(OptionsItem::FirstKeyBox + 2 * r + c);
            keyBoxes[c][r].setFillColor(lit ? buttonPlate::litTint() : keyBoxFill);
            window.draw(keyBoxes[c][r]);
            const bool waiting = c == selectedColumn && r == selectedRow;
            const std::string& name = waiting ? "|" : keyName(controlSettings.controls[r][c]);
            if (controlsTexts[c + 1][r + 1].getString() != name) nameKeyCell(c, r, name);
        }
}

// A key name starts at the design's inset from its box's left edge and is centred on the box's
// height; a long one shrinks until it fits inside the box's face with the label margin.
void Menu::nameKeyCell(int c, int r, const std::string& name) {
    const float H = window.height, margin = textFit::labelMargin;
    sf::Text& cell = controlsTexts[c + 1][r + 1];
    setUpText(cell, name.c_str(), characterSize(H / 18), H / 18 / 20);
    const sf::RectangleShape& box = keyBoxes[c][r];
    const float left = box.getPosition().x + window.width / 64;
    const float right = box.getPosition().x + box.getSize().x - margin;
    textFit::shrinkToFit(cell, {right - left, box.getSize().y - 2 * margin});
    const sf::FloatRect ink = cell.getLocalBounds();
    cell.setOrigin(ink.left, ink.top + ink.height / 2);
    cell.setPosition(left, box.getPosition().y + box.getSize().y / 2);
}

void Menu::drawLevelsScreen(Level* levels) {
    window.draw(levelsTitleText);
    for (int i = 0; i < levelCount; ++i) drawLevelButton(levels, i);
    drawButton(mainMenuButtonPoint(), focused(levelCount), mainMenuText);
}

void Menu::placeLevelButton(int i) {
    const sf::Vector2f centre = levelButtonCentre(i);
    levelNumberText.setString(std::to_string(i + 1));
    bottomCentreOrigin(levelNumberText);
    levelNumberText.setPosition(centre);
    levelButtonSprite.setPosition(centre);
    lockSprite.setPosition(centre);
}

void Menu::drawLevelButton(const Level* levels, int i) {
    const sf::Vector2f centre = levelButtonCentre(i);
    placeLevelButton(i);
    const bool unlocked = isUnlocked(levels, i);
    const bool lit = unlocked && focused(i);
    // Lit like a plate, so the hover shows as clearly.
    buttonPlate::draw(levelButtonSprite, levelNumberText, lit, levelButtonTint);
    if (unlocked)
        drawStars(levels[i], centre);
    else
        window.draw(lockSprite);
}

void Menu::drawStars(const Level& level, sf::Vector2f centre) {
    for (int j = 0; j < 3; ++j) {
        starSprite.setPosition(levelStarPoint(centre, j));
        starSprite.setColor(j < level.bestStars ? sf::Color::White : faintStar);
        window.draw(starSprite);
    }
}

// All four edges count as inside: a rectangle at 10 with width 5 accepts 10 through 15. Where two
// rectangles touch, both match, and the click loops take the first.
bool Menu::isHovered(sf::FloatRect rect, int x, int y) const {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    return rect.left <= fx && fx <= rect.left + rect.width && rect.top <= fy && fy <= rect.top + rect.height;
}

// k runs from 1 to 3. At 960 by 720 the first plate goes to (380, 286.7) and each next one 120
// lower.
sf::Vector2f Menu::mainButtonPoint(int k) const {
    const float W = window.width, H = window.height;
    return sf::Vector2f(W / 2 - W / 9.6, H / 4.32 + (H / 6) * k);
}

sf::Vector2f Menu::mainMenuButtonPoint() const {
    const float W = window.width, H = window.height;
    return sf::Vector2f(W / 2 - W / 9.6, H - H / 9);
}

sf::Vector2f Menu::resetButtonPoint() const {
    const float W = window.width, H = window.height;
    return sf::Vector2f(W / 34.133, H - H / 9);
}

sf::Vector2f Menu::frameRateButtonPoint() const {
    const float W = window.width, H = window.height;
    return sf::Vector2f(W - W / 34.133 - W / 4.8, H / 3.857 - H / 24);
}

// i counts from 0: in a 960 window the centres lie at x 100, 250 and 400.
sf::Vector2f Menu::levelButtonCentre(int i) const {
    const float W = window.width, H = window.height;
    return sf::Vector2f(W / 9.6 + (W / 6.4) * i, H / 2);
}

// The three stars sit along the lower part of their level button.
sf::Vector2f Menu::levelStarPoint(sf::Vector2f centre, int j) const {
    const float s = window.width / 480;
    const sf::FloatRect button = levelButtonSprite.getLocalBounds();
    return {centre.x + (j - 1) * (button.width / 5) * s, centre.y + (button.height / 3) * s};
}

void Menu::drawButton(sf::Vector2f point, bool lit, sf::Text& label) {
    buttonPlate::place(buttonSprite, point);
    buttonPlate::draw(buttonSprite, label, lit, sf::Color::White);
}

sf::FloatRect Menu::plateAt(sf::Vector2f point) { return buttonPlate::place(buttonSprite, point); }

// A level opens once the one before it has been completed.
bool Menu::isUnlocked(const Level* levels, int i) { return i == 0 || levels[i - 1].bestStars > 0; }

// A: every column of the controls table is placed from the width of "Action".
float Menu::tableLeft() const { return window.width / 2 - controlsTexts[0][0].getGlobalBounds().width / 2; }

// Where the design's bar would cover its label (a narrow window), it starts where it would on the
// nearest wider window, just clear of the label.
float Menu::volumeBarLeft() const {
    const float W = window.width;
    const sf::FloatRect label = volumeText.getGlobalBounds();
    const float design = W / 2 - optionsTitleText.getGlobalBounds().width + W / 9.6;
    return std::max(design, label.left + label.width + textFit::labelMargin);
}

// Shows the volume without changing the sounds, which is applyVolume's part. At volume 10 in a 960
// window the fill is 20 pixels long and the knob sits at its right end; at 0 the fill is empty and
// the knob sits on the bar's left end.
void Menu::placeVolumeMarks() {
    const float W = window.width, H = window.height;
    volumeFill.setSize(sf::Vector2f(volume * W / 480, H / 90));
    volumeKnob.setPosition(volumeBarLeft() + volume * W / 480, H / 3.857);
}
