// The sound effects. Each is built from a few voices, then finished the same way: no DC offset,
// faded ends, and a peak of its own below -1 dBFS (footsteps and clicks sit lower than alarms).
#include "Audio.h"
#include "Random.h"

#include <algorithm>
#include <cmath>

using namespace synth;

namespace {

// A voice cut off while it still rings clicks where the mix goes on: every voice ends in a short
// release instead.
Samples released(Samples sound, float seconds = 0.01f) {
    const std::size_t length = std::min(frames(seconds), sound.size());
    for (std::size_t i = 0; i < length; ++i) sound[sound.size() - 1 - i] *= static_cast<float>(i) / length;
    return sound;
}

// A struck metal bar: partials that die away faster the higher they are.
Samples bell(float frequency, float seconds, float decay, const std::vector<float>& partials) {
    Samples out(frames(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = secondsAt(i);
        float s = 0.0f;
        for (std::size_t k = 0; k < partials.size(); ++k)
            s += sine(frequency * partials[k] * t) * strike(t, 0.003f, decay / (1.0f + k)) / (1.0f + k);
        out[i] = s;
    }
    return released(out);
}

Samples noiseBurst(float seconds, float attack, float decay, std::uint32_t seed) {
    Random random(seed);
    Samples out(frames(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = random.signedUnit() * strike(secondsAt(i), attack, decay);
    return out;
}

// A sine whose pitch glides exponentially from `from` to `to` over `glide` seconds.
Samples glide(float from, float to, float glide, float seconds, float attack, float decay) {
    Samples out(frames(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = secondsAt(i);
        const float f = from * std::pow(to / from, std::min(1.0f, t / glide));
        phase += f / sampleRate;
        out[i] = sine(phase) * strike(t, attack, decay);
    }
    return released(out);
}

Samples lowPassed(Samples sound, float from, float to) {
    LowPass filter;
    for (std::size_t i = 0; i < sound.size(); ++i)
        sound[i] = filter.step(sound[i], from + (to - from) * static_cast<float>(i) / sound.size());
    return sound;
}

Samples finished(Samples sound, float peak, float fade) {
    finish(sound, peak, fade);
    return sound;
}

// A brass-like note: saw and square through a filter that opens as the note speaks.
Samples brass(float frequency, float seconds, float held) {
    Samples out(frames(seconds));
    LowPass filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = secondsAt(i);
        const float env = adsr(t, held, 0.02f, 0.15f, 0.7f, 0.12f);
        const double phase = frequency * t * (1.0 + 0.003 * std::sin(tau * 5.5 * t));
        out[i] = filter.step(0.6f * saw(phase) + 0.4f * pulse(phase, 0.3f), 400.0f + 3200.0f * env) * env;
    }
    return out;
}

}  // namespace

namespace audio {

// A scuffed heel: a low thump under a short burst of dull grit.
Samples footstep() {
    Samples out = lowPassed(noiseBurst(0.13f, 0.002f, 0.025f, 7), 2200.0f, 400.0f);
    mix(out, glide(95.0f, 55.0f, 0.06f, 0.13f, 0.002f, 0.035f), 0, 0.9f);
    return finished(out, 0.36f, 0.004f);
}

// A bright two-note chime, a fifth apart.
Samples diamondChime() {
    const std::vector<float> partials = {1.0f, 2.0f, 3.01f};
    Samples out = bell(noteFrequency(88), 0.4f, 0.07f, partials);
    mix(out, bell(noteFrequency(95), 0.4f, 0.13f, partials), frames(0.07), 1.0f);
    return finished(out, 0.6f, 0.01f);
}

// A deeper, fuller chime: a rolled major chord over a soft low octave.
Samples keyChime() {
    const std::vector<float> partials = {1.0f, 2.0f, 2.76f, 5.4f};
    Samples out = bell(noteFrequency(60), 1.1f, 0.45f, partials);
    const int chord[] = {67, 72, 76, 79};
    for (int k = 0; k < 4; ++k)
        mix(out, bell(noteFrequency(chord[k]), 0.9f, 0.35f, partials), frames(0.06 * (k + 1)), 0.8f);
    return finished(out, 0.8f, 0.02f);
}

// A heavy thud: a falling sine driven into soft clipping, with a burst of noise on top.
Samples hit() {
    Samples out = glide(150.0f, 38.0f, 0.3f, 0.6f, 0.002f, 0.16f);
    for (float& s : out) s = std::tanh(2.5f * s);
    mix(out, lowPassed(noiseBurst(0.35f, 0.001f, 0.07f, 11), 3000.0f, 300.0f), 0, 0.8f);
    return finished(out, 0.88f, 0.01f);
}

// Two rising bubbles, the second smaller and higher.
Samples lifeBubble() {
    Samples out = glide(340.0f, 1100.0f, 0.16f, 0.26f, 0.006f, 0.08f);
    mix(out, glide(520.0f, 1600.0f, 0.12f, 0.2f, 0.005f, 0.06f), frames(0.13), 0.7f);
    return finished(out, 0.7f, 0.01f);
}

// A short fanfare: a rising triplet to a held note, then the full chord.
Samples levelCompleted() {
    Samples out;
    const int run[] = {67, 72, 76};
    for (int k = 0; k < 3; ++k) mix(out, brass(noteFrequency(run[k]), 0.3f, 0.1f), frames(0.12 * k), 0.7f);
    mix(out, brass(noteFrequency(79), 0.6f, 0.4f), frames(0.36), 0.8f);
    for (int note : {60, 64, 67, 72}) mix(out, brass(noteFrequency(note), 1.1f, 0.75f), frames(0.8), 0.45f);
    mix(out, glide(110.0f, 55.0f, 0.2f, 0.8f, 0.003f, 0.25f), frames(0.8), 0.8f);
    return finished(out, 0.85f, 0.02f);
}

// A soft wooden click.
Samples buttonClick() {
    Samples out = glide(1500.0f, 900.0f, 0.02f, 0.06f, 0.001f, 0.01f);
    mix(out, lowPassed(noiseBurst(0.02f, 0.0005f, 0.003f, 13), 5000.0f, 2000.0f), 0, 0.6f);
    return finished(out, 0.5f, 0.002f);
}

// A soft typewriter tap, about 40 ms.
Samples keyPress() {
    Samples grit = noiseBurst(0.04f, 0.0005f, 0.004f, 17);
    BandPass filter;
    for (float& s : grit) s = filter.step(s, 3200.0f, 0.7f);
    mix(grit, glide(240.0f, 180.0f, 0.02f, 0.04f, 0.0008f, 0.008f), 0, 0.5f);
    return finished(grit, 0.35f, 0.003f);
}

// A whoosh: noise through a band that sweeps upwards, with a faint rising tone.
Samples boost() {
    Samples out = noiseBurst(0.6f, 0.0f, 1.0f, 19);
    BandPass filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = secondsAt(i) / 0.6f;
        out[i] = filter.step(out[i], 300.0f * std::pow(14.0f, t), 0.5f) * std::sin(pi * t);
    }
    mix(out, glide(400.0f, 1200.0f, 0.5f, 0.6f, 0.2f, 0.25f), 0, 0.15f);
    return finished(out, 0.75f, 0.02f);
}

// Three seconds of electric hum, as long as the shield lasts, built to repeat without a seam:
// a buzz of whole-hertz partials that all start at phase 0 (so the sound also starts at silence),
// a flutter that fits the length exactly, and crackles that die away before the end.
Samples shieldHum() {
    const std::size_t length = frames(3.0);
    Samples out(length, 0.0f);
    for (int k = 1; k <= 24; ++k) {  // a saw on 100 Hz with its odd partials lifted: an edgy buzz
        // Alternate signs keep the slopes of the partials from adding up where the loop joins.
        const float level = (k % 2 ? 1.4f : -1.0f) / k * (k > 12 ? 0.5f : 1.0f);
        Phasor partial(100.0f * k);
        for (std::size_t i = 0; i < length; ++i) out[i] += level * partial.next();
    }
    for (std::size_t i = 0; i < length; ++i) out[i] *= 0.75f + 0.25f * std::cos(tau * 7.0f * secondsAt(i));
    Random random(23);
    for (int spark = 0; spark < 14; ++spark) {
        const float at = 0.05f + random.unit() * 2.8f;
        mix(out, lowPassed(noiseBurst(0.1f, 0.0005f, 0.012f, 31 + spark), 6000.0f, 2500.0f), frames(at), 1.6f);
    }
    float loudest = 0.0f;
    for (float s : out) loudest = std::max(loudest, std::abs(s));
    for (float& s : out) s *= 0.4f / loudest;
    return out;
}

}  // namespace audio
