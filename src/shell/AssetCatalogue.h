#pragma once
// Every asset file by its fixed index. The game loads these paths; tools/assetgen writes them.

namespace Tex {
enum : int {
    MenuArt = 0,  // 0000.png: menu and pause backdrop crop
    TileSet = 1,  // 0000.png again, its own entry: the level tile set
    Panel = 2,    // background.png: button plates, tints, panels
    Idle = 3,
    Run = 4,
    Jump = 5,
    Fall = 6,
    Crouch = 7,
    CrouchWalk = 8,
    HeartFrame = 9,
    Heart = 10,
    Background = 11,  // 123.png: the level background
    Diamond = 12,
    Life = 13,  // weapon_free.png: the extra life
    Obelisk = 14,
    Door = 15,
    Key = 16,
    Saw = 17,
    FireTrap = 18,
    LightningTrap = 19,
    CeilingTrap = 20,
    Star = 21,
    Enemy = 22,
    LevelButton = 23,
    Lock = 24,
    Gui = 25,     // GUI_1x.png: speed and jump power-up icons
    Shield = 26,  // shield.png: the bubble over the player
    ShieldPickup = 27,
    Count = 28
};
}

namespace Fnt {
enum : int { Caslon = 0, Count = 1 };
}

namespace Snd {
enum : int {
    Footstep = 0,
    Diamond = 1,
    Key = 2,
    Hit = 3,
    Life = 4,
    LevelCompleted = 5,
    Button = 6,
    MenuMusic = 7,
    Theme = 8,
    Boost = 9,
    ShieldHum = 10,
    KeyPress = 11,
    Count = 12
};
}

namespace catalogue {

inline constexpr const char* artFolder = "Assets/Art/";
inline constexpr const char* fontFolder = "Assets/Fonts/";
inline constexpr const char* soundFolder = "Assets/sfx/";

inline constexpr const char* textureFiles[Tex::Count] = {
    "0000.png",     "0000.png",          "background.png",  "_Idle.png",  "_Run.png",     "_Jump.png",
    "_Fall.png",    "_Crouch.png",       "_CrouchWalk.png", "border.png", "heart.png",    "123.png",
    "Diamond5.png", "weapon_free.png",   "Obelisk.png",     "door.png",   "key-blue.png", "Saw.png",
    "FireTrap.png", "LightningTrap.png", "CeilingTrap.png", "Star.png",   "s.png",        "buttons_4x.png",
    "Slaves.png",   "GUI_1x.png",        "shield.png",      "29.png",
};

inline constexpr const char* fontFiles[Fnt::Count] = {"CaslonAntique.ttf"};

inline constexpr const char* soundFiles[Snd::Count] = {
    "footstep.wav",       "Fruit collect 1.wav", "Big Egg collect 1.wav", "Hit.wav",   "Bubble 1.wav",
    "levelCompleted.wav", "button.wav",          "menuMusic.wav",         "theme.wav", "boosts.wav",
    "ShieldElectric.wav", "keyPress.wav",
};

}  // namespace catalogue
