/*
 * Makes sounds as buffers of float samples: oscillators give the wave, envelopes its loudness over
 * time, filters its colour, and mix lays voices over each other. Oscillators take a phase in
 * cycles and envelopes a time in seconds, both without memory. Phasor, Decay and the two filters
 * carry state from one call to the next, so each voice needs its own, stepped once per sample in
 * order. When the voices are mixed, finish sets the level and writeWav stores the result as 16-bit
 * mono.
 */
#include "Synth.h"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>

namespace synth {

// Only the fraction of the phase counts, so it may grow without limit or be negative.
float sine(double phase) { return static_cast<float>(std::sin(tau * (phase - std::floor(phase)))); }

float triangle(double phase) {
    const float p = static_cast<float>(phase - std::floor(phase));
    return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
}

float saw(double phase) { return 2.0f * static_cast<float>(phase - std::floor(phase)) - 1.0f; }

float pulse(double phase, float duty) { return phase - std::floor(phase) < duty ? 1.0f : -1.0f; }

// Twelve steps double the frequency: 69 gives 440 Hz, 81 gives 880 Hz.
float noteFrequency(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

float strike(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    // With an attack of 0 this branch is never taken, so nothing divides by zero and the sound
    // starts at full level.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

float gate(float t, float held, float attack, float release) {
    if (t < 0.0f) return 0.0f;
    const float rise = t < attack ? t / attack : 1.0f;
    return t < held ? rise : rise * std::max(0.0f, 1.0f - (t - held) / release);
}

float adsr(float t, float held, float attack, float decay, float sustain, float release) {
    // Shared by the held part and the release, so the release falls from the level really reached
    // and not from sustain. With attack 0.02, decay 0.15, sustain 0.7 and held 0.1, it starts near
    // 0.88.
    auto level = [&](float at) {
        if (at < attack) return at / attack;
        return sustain + (1.0f - sustain) * std::exp(-(at - attack) / decay);
    };
    if (t < 0.0f) return 0.0f;
    if (t < held) return level(t);
    return level(held) * std::max(0.0f, 1.0f - (t - held) / release);
}

Phasor::Phasor(float frequency)
    : cosStep(std::cos(2.0 * 3.14159265358979 * frequency / sampleRate)),
      sinStep(std::sin(2.0 * 3.14159265358979 * frequency / sampleRate)) {}

// Turns the point (re, im) by a fixed angle per sample, which costs four multiplications instead
// of a sine call. The value is taken before the turn, so the first call returns the starting
// point.
float Phasor::next() {
    const float value = static_cast<float>(im);
    // Held in r because the next line still needs the old re.
    const double r = re * cosStep - im * sinStep;
    im = re * sinStep + im * cosStep;
    re = r;
    return value;
}

// One multiplication per sample replaces an exp call; after timeConstant seconds the level is down
// to about 37%.
Decay::Decay(float start, float timeConstant) : level(start), factor(std::exp(-1.0f / (timeConstant * sampleRate))) {}

float Decay::next() {
    const float value = level;
    level *= factor;
    return value;
}

float LowPass::step(float input, float cutoff) {
    // The cutoff comes with each call, so it can sweep during a sound. The step x / (1 + x) stays
    // below 1, so the state never overshoots its input.
    const float x = tau * cutoff / sampleRate;
    state += x / (1.0f + x) * (input - state);  // close to 1 - exp(-x) over the audible range
    return state;
}

float BandPass::step(float input, float centre, float damping) {
    // Capping the centre at a sixth of the sample rate keeps f at 2 * sin(pi / 6) = 1 or less; a
    // much larger f would make the feedback unstable.
    const float f = 2.0f * std::sin(pi * std::min(centre, sampleRate / 6.0f) / sampleRate);
    low += f * band;
    const float high = input - low - damping * band;
    band += f * high;
    return band;
}

void mix(Samples& target, const Samples& source, std::size_t offset, float gain) {
    // Grows the target with silence so the tail of a late voice is kept; an empty target works
    // too. Sums may pass 1 here, as finish rescales them.
    if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

namespace {

void blockDc(Samples& sound) {
    float previousIn = 0.0f, previousOut = 0.0f;
    for (float& s : sound) {
        // Passes changes but lets a constant level leak away; the mean that is left is subtracted
        // below.
        const float out = s - previousIn + 0.9995f * previousOut;
        previousIn = s, previousOut = out;
        s = out;
    }
    double sum = 0.0;
    for (float s : sound) sum += s;
    const float mean = static_cast<float>(sum / std::max<std::size_t>(1, sound.size()));
    for (float& s : sound) s -= mean;
}

// A raised-cosine fade at both ends; the offset the fade leaves is taken out in the window's
// shape, so the ends stay exactly at zero.
void fadeEnds(Samples& sound, float seconds) {
    // At most half the sound, so the two fades never overlap.
    const std::size_t length = std::min(frames(seconds), sound.size() / 2);
    std::vector<float> window(sound.size(), 1.0f);
    for (std::size_t i = 0; i < length; ++i)
        window[i] = window[sound.size() - 1 - i] = 0.5f - 0.5f * std::cos(pi * static_cast<float>(i) / length);
    double sum = 0.0, weight = 0.0;
    for (std::size_t i = 0; i < sound.size(); ++i) sound[i] *= window[i], sum += sound[i], weight += window[i];
    // Subtracting offset * window lowers the sum by offset * weight, which brings it to zero. The
    // floor of 1 avoids dividing by zero on an empty sound.
    const float offset = static_cast<float>(sum / std::max(weight, 1.0));
    for (std::size_t i = 0; i < sound.size(); ++i) sound[i] -= offset * window[i];
}

}  // namespace

// The order matters: removing the offset can lift the ends off zero, so the fade follows, and both
// change the level, so scaling to the peak comes last.
void finish(Samples& sound, float peak, float fadeSeconds) {
    blockDc(sound);
    fadeEnds(sound, fadeSeconds);
    float loudest = 0.0f;
    for (float s : sound) loudest = std::max(loudest, std::abs(s));
    // Silence stays silence instead of being divided by zero.
    if (loudest > 0.0f)
        for (float& s : sound) s *= peak / loudest;
}

bool writeWav(const std::string& path, const Samples& sound) {
    std::vector<std::int16_t> pcm(sound.size());
    std::transform(sound.begin(), sound.end(), pcm.begin(), [](float s) {
        // Clamped before the conversion, since a sample of 1.5 would not fit in 16 bits.
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    {
        // The inner block closes the file, so its data is written out before the size is read
        // below.
        sf::OutputSoundFile file;
        if (!file.openFromFile(path, sampleRate, 1)) return false;
        file.write(pcm.data(), pcm.size());
    }
    std::error_code error;
    const auto written = std::filesystem::file_size(path, error);
    // A short write shows up as a file that is too small: 44 header bytes plus 2 per sample, so
    // 1000 samples need at least 2044.
    return !error && written >= 44 + 2 * pcm.size();
}

}  // namespace synth
