#pragma once
// Sound building blocks: waveforms, envelopes, filters and the finishing steps every sound goes
// through (no DC offset, no click at either end, a fixed peak). Samples are mono floats at 44.1 kHz.
#include <string>
#include <vector>

namespace synth {

constexpr unsigned sampleRate = 44100;
constexpr float pi = 3.14159265f, tau = 6.2831853f;

using Samples = std::vector<float>;

inline std::size_t frames(double seconds) { return static_cast<std::size_t>(seconds * sampleRate + 0.5); }
inline float secondsAt(std::size_t i) { return static_cast<float>(i) / sampleRate; }

// Waveforms of a phase counted in cycles.
float sine(double phase);
float triangle(double phase);
float saw(double phase);
float pulse(double phase, float duty);

// Frequency of a MIDI note number (69 is A4, 440 Hz).
float noteFrequency(float midi);

// A linear rise over `attack` seconds, then an exponential fall with time constant `decay`.
float strike(float t, float attack, float decay);
// Full level between a linear attack and a linear release that starts after `held` seconds.
float gate(float t, float held, float attack, float release);
// Attack, decay to a sustain level, release after `held` seconds.
float adsr(float t, float held, float attack, float decay, float sustain, float release);

// A sine by rotation instead of by std::sin: cheap for long ringing partials.
class Phasor {
public:
    explicit Phasor(float frequency);
    float next();

private:
    double cosStep, sinStep, re = 1.0, im = 0.0;  // the point (cos, sin) of the phase: starts at sin(0) = 0, rising
};

// One-pole low-pass; `cutoff` may change from sample to sample.
class LowPass {
public:
    float step(float input, float cutoff);

private:
    float state = 0.0f;
};

// An exponential fall kept as a running product, for voices that would call exp per sample.
class Decay {
public:
    Decay(float start, float timeConstant);
    float next();

private:
    float level, factor;
};

// Chamberlin state-variable filter: a band-pass whose centre can sweep.
class BandPass {
public:
    float step(float input, float centre, float damping);

private:
    float low = 0.0f, band = 0.0f;
};

// Adds `source` into `target` from `offset` on, growing `target` if needed.
void mix(Samples& target, const Samples& source, std::size_t offset, float gain);
// The steps every finished sound takes: DC blocked, ends faded over `fadeSeconds`, peak set to `peak`.
void finish(Samples& sound, float peak, float fadeSeconds);
// Writes 16-bit mono PCM; false when the file cannot be written.
bool writeWav(const std::string& path, const Samples& sound);

}  // namespace synth
