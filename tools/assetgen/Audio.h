#pragma once
// Every sound of the game, one function per file under Assets/sfx/.
#include "Synth.h"

namespace audio {

synth::Samples footstep();        // footstep.wav
synth::Samples diamondChime();    // Fruit collect 1.wav
synth::Samples keyChime();        // Big Egg collect 1.wav
synth::Samples hit();             // Hit.wav
synth::Samples lifeBubble();      // Bubble 1.wav
synth::Samples levelCompleted();  // levelCompleted.wav
synth::Samples buttonClick();     // button.wav
synth::Samples menuMusic();       // menuMusic.wav
synth::Samples theme();           // theme.wav
synth::Samples boost();           // boosts.wav
synth::Samples shieldHum();       // ShieldElectric.wav
synth::Samples keyPress();        // keyPress.wav

}  // namespace audio
