#pragma once
// The one limited palette every picture is drawn from: cold stone, warm wood and torchlight,
// deep shadow, gold and cyan for treasure, red and orange for danger, green for power.
#include <SFML/Graphics/Color.hpp>

namespace pal {

inline const sf::Color clear(0, 0, 0, 0);
inline const sf::Color ink(20, 16, 28);  // outlines and the deepest shadow

inline const sf::Color stone0(34, 38, 54), stone1(52, 60, 80), stone2(78, 90, 112), stone3(114, 128, 150),
    stone4(164, 178, 196);
inline const sf::Color wood0(62, 38, 30), wood1(100, 62, 38), wood2(144, 94, 50), wood3(190, 134, 74);
inline const sf::Color red0(100, 22, 32), red1(172, 40, 38), orange(230, 104, 40), yellow(248, 196, 80),
    pale(255, 240, 176);
inline const sf::Color gold0(150, 98, 30), gold1(220, 168, 52);
inline const sf::Color cyan0(26, 88, 132), cyan1(52, 164, 208), cyan2(156, 234, 248);
inline const sf::Color green0(30, 92, 52), green1(64, 162, 72), green2(156, 224, 106);
inline const sf::Color skin0(170, 108, 80), skin1(228, 172, 130);
inline const sf::Color plum0(58, 30, 72), plum1(98, 52, 114), plum2(148, 88, 164);
inline const sf::Color night0(14, 18, 38), night1(30, 38, 76);
inline const sf::Color white(238, 238, 228);

// Four tones of one material, lit from the upper left.
struct Ramp {
    sf::Color dark, mid, light, glint;
};

inline const Ramp stoneRamp{stone1, stone2, stone3, stone4};
inline const Ramp darkStoneRamp{stone0, stone1, stone2, stone3};
inline const Ramp steelRamp{stone2, stone3, stone4, white};
inline const Ramp woodRamp{wood0, wood1, wood2, wood3};
inline const Ramp redRamp{red0, red1, orange, yellow};
inline const Ramp goldRamp{gold0, gold1, yellow, pale};
inline const Ramp cyanRamp{cyan0, cyan1, cyan2, white};
inline const Ramp greenRamp{green0, green1, green2, pale};
inline const Ramp skinRamp{skin0, skin0, skin1, skin1};
inline const Ramp plumRamp{plum0, plum1, plum2, plum2};
inline const Ramp hairRamp{ink, wood0, wood1, wood1};
inline const Ramp trouserRamp{stone0, stone1, stone2, stone2};

inline Ramp flat(sf::Color colour) { return {colour, colour, colour, colour}; }

// The same colours under a one-letter name, for pictures written as rows of text.
sf::Color fromKey(char key);

}  // namespace pal
