#pragma once
// Every picture of the game, one function per file under Assets/Art/.
#include "Canvas.h"

namespace art {

Canvas tileSet();           // 0000.png: tiles, decorations, the menu and pause backdrop
Canvas buttonPlate();       // background.png
Canvas idleStrip();         // _Idle.png
Canvas runStrip();          // _Run.png
Canvas jumpStrip();         // _Jump.png
Canvas fallStrip();         // _Fall.png
Canvas crouchStrip();       // _Crouch.png
Canvas crouchWalkStrip();   // _CrouchWalk.png
Canvas heartFrame();        // border.png
Canvas heart();             // heart.png
Canvas levelBackground();   // 123.png
Canvas diamondStrip();      // Diamond5.png
Canvas lifeSheet();         // weapon_free.png
Canvas obeliskStrip();      // Obelisk.png
Canvas door();              // door.png
Canvas keyStrip();          // key-blue.png
Canvas sawStrip();          // Saw.png
Canvas fireTrapStrip();     // FireTrap.png
Canvas lightningStrip();    // LightningTrap.png
Canvas ceilingTrapStrip();  // CeilingTrap.png
Canvas star();              // Star.png
Canvas enemyStrip();        // s.png
Canvas levelButton();       // buttons_4x.png
Canvas lock();              // Slaves.png
Canvas powerUpIcons();      // GUI_1x.png
Canvas shieldBubble();      // shield.png
Canvas shieldPickup();      // 29.png

// icons/quenmoor-<pixels>.png beside the Assets folder: the desktop icon, 32, 64 or 128 pixels.
Canvas icon(int pixels);

}  // namespace art
