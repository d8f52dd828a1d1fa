#include "interface/LevelInterface.h"

#include "actors/Player.h"
#include "shell/ButtonPlate.h"
#include "shell/Globals.h"
#include "shell/Input.h"

namespace {

const sf::Color completionPlateColour(160, 80, 0, 255);
const sf::Color dimStar(0, 0, 0, 70);

// Pause buttons are numbered 2 to 4 from the top; the number is also the click's code.
constexpr int firstPauseButton = 2;
constexpr int lastPauseButton = 4;
constexpr int pauseMiss = lastPauseButton + 1;
constexpr int completionButtons = 3;
constexpr int completionMiss = completionButtons;
constexpr int starCount = 3;

// The death screen names what its button will do: the last life restarts the level.
struct DeathWords {
    const char* title;
    const char* button;
};
constexpr DeathWords lastLifeWords{"You Lost", "Restart"};
constexpr DeathWords respawnWords{"You Died", "Respawn"};

}  // namespace

bool LevelInterface::isHovered(sf::FloatRect bounds, int x, int y) const {
    const float px = static_cast<float>(x), py = static_cast<float>(y);
    // Closed rectangle: a point on any edge is inside.
    return !(bounds.left > px || bounds.top > py || px > bounds.left + bounds.width || py > bounds.top + bounds.height);
}

bool LevelInterface::placePlate(sf::Sprite& plate, sf::Vector2f topLeft, sf::Vector2i mouse) {
    return isHovered(buttonPlate::place(plate, topLeft), mouse.x, mouse.y);
}

bool LevelInterface::pressPlate(sf::Sprite& plate, sf::Vector2f topLeft, sf::Vector2i mouse) {
    if (!placePlate(plate, topLeft, mouse)) return false;
    buttonSound.play();
    return true;
}

void LevelInterface::drawPlate(sf::Sprite& plate, sf::Vector2f topLeft, sf::Vector2i mouse, sf::Color normal) {
    buttonPlate::draw(plate, placePlate(plate, topLeft, mouse), normal);
}

sf::Vector2f LevelInterface::pauseButtonCorner(int i) const {
    const float W = window.width, H = window.height;
    return {static_cast<float>(W / 2 - W / 9.6), static_cast<float>(H / 7.2 + i * H / 6)};
}

sf::Vector2f LevelInterface::deathButtonCorner() const {
    const float W = window.width, H = window.height;
    const float w = menuButtonSprite.getGlobalBounds().width;
    return {W / 2 - w / 2, static_cast<float>(H / 2 + H / 5.4)};
}

float LevelInterface::completionButtonCentreX(int i) const {
    const float W = window.width;
    return W / 2 - W / 6 + i * W / 6;
}

sf::Vector2f LevelInterface::completionButtonCorner(int i) const {
    const float H = window.height;
    const sf::FloatRect plate = completionButtonSprite.getGlobalBounds();
    return {completionButtonCentreX(i) - plate.width / 2, H / 2 + H / 5 - plate.height / 2};
}

sf::Vector2f LevelInterface::completionStarPoint(int i) const {
    const float W = window.width, H = window.height;
    return {W / 2 - W / 16 + i * W / 16, (H / 6) * 3};
}

void LevelInterface::drawPauseMenu() {
    window.draw(backdropSprite);
    const sf::Vector2i mouse = input::mousePosition();
    for (int i = firstPauseButton; i <= lastPauseButton; ++i) {
        drawPlate(menuButtonSprite, pauseButtonCorner(i), mouse, sf::Color::White);
        window.draw(pauseTexts[i - 1]);
    }
    window.draw(pauseTexts[0]);
}

int LevelInterface::pauseMenuClick() {
    for (int i = firstPauseButton; i <= lastPauseButton; ++i)
        if (pressPlate(menuButtonSprite, pauseButtonCorner(i), input::mousePosition())) return i;
    return pauseMiss;
}

void LevelInterface::drawDeath(const Player& player) {
    const DeathWords& words = player.lives == 1 ? lastLifeWords : respawnWords;
    buttonPlate::label(deathTexts[1], words.button);
    buttonPlate::label(deathTexts[0], words.title);
    const sf::Vector2i mouse = input::mousePosition();
    window.draw(deathTintSprite);
    drawPlate(menuButtonSprite, deathButtonCorner(), mouse, sf::Color::White);
    window.draw(deathTexts[1]);
    window.draw(deathTexts[0]);
}

bool LevelInterface::deathMenuClick(int x, int y) { return pressPlate(menuButtonSprite, deathButtonCorner(), {x, y}); }

void LevelInterface::drawCompletion(int stars) {
    const float H = window.height;
    window.draw(completionPanelSprite);
    window.draw(completionTitle);
    // Earned stars are lit from the left; the rest are dark shapes.
    for (int i = 0; i < starCount; ++i) {
        starSprite.setPosition(completionStarPoint(i));
        starSprite.setColor(i < stars ? sf::Color::White : dimStar);
        window.draw(starSprite);
    }
    const sf::Vector2i mouse = input::mousePosition();
    for (int i = 0; i < completionButtons; ++i) {
        completionButtonTexts[i].setPosition(completionButtonCentreX(i), H / 2 + H / 5);
        drawPlate(completionButtonSprite, completionButtonCorner(i), mouse, completionPlateColour);
        window.draw(completionButtonTexts[i]);
    }
}

int LevelInterface::completionMenuClick() {
    for (int i = 0; i < completionButtons; ++i)
        if (pressPlate(completionButtonSprite, completionButtonCorner(i), input::mousePosition())) return i;
    return completionMiss;
}

void LevelInterface::applyVolume() {
    buttonSound.setVolume(static_cast<float>(volume));
    typingSound.setVolume(static_cast<float>(volume));
}
