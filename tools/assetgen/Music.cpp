// The two music tracks, written as note lists and played by small instruments. Each track is
// rendered as a loop: whatever rings past the end is folded back onto the start, and the last
// bar sits on the dominant, so the restart flows on.
#include "Audio.h"
#include "Random.h"

#include <cctype>
#include <cmath>
#include <sstream>

using namespace synth;

namespace {

struct Note {
    double start, length;  // seconds
    float frequency, velocity;
};

using Voice = Samples (*)(const Note&);

// "A4/2 -/2 C#5/1": a note (or '-' for a rest) and its length in eighth notes.
float midiOf(const std::string& name) {
    static const int steps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int midi = steps[std::toupper(name[0]) - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') ++midi, ++i;
    else if (name[i] == 'b') --midi, ++i;
    return static_cast<float>(midi + 12 * (std::stoi(name.substr(i)) + 1));
}

std::vector<Note> melody(const std::string& score, double eighth, float velocity, double from = 0.0) {
    std::vector<Note> notes;
    std::istringstream tokens(score);
    std::string token;
    double at = from;
    while (tokens >> token) {
        const std::size_t slash = token.find('/');
        const double length = std::stod(token.substr(slash + 1)) * eighth;
        if (token[0] != '-') notes.push_back({at, length, noteFrequency(midiOf(token.substr(0, slash))), velocity});
        at += length;
    }
    return notes;
}

// Chord symbols, one per bar, as MIDI notes of a triad around middle C.
std::vector<float> triad(const std::string& chord) {
    const bool minor = chord.back() == 'm';
    const float root = midiOf((minor ? chord.substr(0, chord.size() - 1) : chord) + "4");
    return {root, root + (minor ? 3.0f : 4.0f), root + 7.0f};
}

std::vector<std::string> bars(const std::string& progression) {
    std::istringstream tokens(progression);
    std::vector<std::string> out;
    for (std::string chord; tokens >> chord;) out.push_back(chord);
    return out;
}

// --- instruments

// Three partials, each dying away at its own rate (kept as running products, not exps).
Samples bellVoice(const Note& n) {
    Samples out(frames(n.length + 1.6));
    const float fall[3] = {std::exp(-1.0f / (0.7f * sampleRate)), std::exp(-1.0f / (0.3f * sampleRate)),
                           std::exp(-1.0f / (0.12f * sampleRate))};
    float level[3] = {n.velocity, 0.35f * n.velocity, 0.12f * n.velocity};
    Phasor partials[3] = {Phasor(n.frequency), Phasor(2.0f * n.frequency), Phasor(3.98f * n.frequency)};
    const std::size_t attack = frames(0.004);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float rise = i < attack ? static_cast<float>(i) / attack : 1.0f;
        out[i] = rise * (level[0] * partials[0].next() + level[1] * partials[1].next() + level[2] * partials[2].next());
        for (int k = 0; k < 3; ++k) level[k] *= fall[k];
    }
    return out;
}

// Karplus-Strong: a burst of noise circulating through a damped delay line sounds like a string.
Samples pluckVoice(const Note& n) {
    Random random(static_cast<std::uint32_t>(n.frequency * 1000.0f + n.start * 10.0));
    const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(sampleRate / n.frequency));
    std::vector<float> line(period);
    for (float& s : line) s = random.signedUnit();
    Samples out(frames(n.length + 0.8));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t k = i % period;
        const float next = 0.5f * (line[k] + line[(k + 1) % period]) * 0.996f;
        out[i] = line[k] * n.velocity * gate(secondsAt(i), static_cast<float>(n.length), 0.002f, 0.3f);
        line[k] = next;
    }
    return out;
}

Samples padVoice(const Note& n) {
    Samples out(frames(n.length + 1.0));
    LowPass filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = secondsAt(i);
        const float s = saw(n.frequency * 0.997 * t) + saw(n.frequency * 1.003 * t) + 0.5f * triangle(n.frequency * 0.5 * t);
        out[i] = filter.step(s, 900.0f) * gate(t, static_cast<float>(n.length), 0.5f, 0.9f) * n.velocity;
    }
    return out;
}

Samples bassVoice(const Note& n) {
    Samples out(frames(n.length + 0.15));
    LowPass filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = secondsAt(i);
        const float s = 0.7f * triangle(n.frequency * t) + 0.3f * pulse(n.frequency * t, 0.5f);
        out[i] = filter.step(s, 700.0f) * adsr(t, static_cast<float>(n.length) * 0.9f, 0.005f, 0.2f, 0.6f, 0.06f) * n.velocity;
    }
    return out;
}

Samples leadVoice(const Note& n) {
    Samples out(frames(n.length + 0.2));
    LowPass filter;
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = secondsAt(i);
        const float vibrato = 1.0f + 0.004f * std::min(1.0f, t / 0.25f) * std::sin(tau * 5.5f * t);
        phase += n.frequency * vibrato / sampleRate;
        const float s = 0.7f * pulse(phase, 0.25f) + 0.3f * triangle(phase);
        out[i] = filter.step(s, 2600.0f) * adsr(t, static_cast<float>(n.length) * 0.92f, 0.01f, 0.3f, 0.7f, 0.08f) * n.velocity;
    }
    return out;
}

Samples stabVoice(const Note& n) {
    Samples out(frames(n.length + 0.1));
    LowPass filter;
    Decay sweep(1800.0f, 0.08f), level(n.velocity, 0.09f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = secondsAt(i), rise = std::min(1.0f, t / 0.003f);
        out[i] = filter.step(saw(n.frequency * t), sweep.next() + 300.0f) * level.next() * rise;
    }
    return out;
}

Samples kickVoice(const Note& n) {
    Samples out(frames(0.3));
    double phase = 0.0;
    Decay drop(90.0f, 0.03f), level(n.velocity, 0.09f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        phase += (45.0f + drop.next()) / sampleRate;
        out[i] = sine(phase) * level.next() * std::min(1.0f, secondsAt(i) / 0.001f);
    }
    return out;
}

Samples noiseVoice(const Note& n, float decay, float tone, std::uint32_t seed) {
    Random random(seed);
    Samples out(frames(decay * 6.0f));
    float previous = 0.0f;
    Decay level(n.velocity, decay);
    Phasor body(190.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float white = random.signedUnit();
        const float bright = white - previous;  // a first difference tilts the noise upwards
        previous = white;
        out[i] = (bright + tone * body.next()) * level.next() * std::min(1.0f, secondsAt(i) / 0.001f);
    }
    return out;
}

Samples snareVoice(const Note& n) { return noiseVoice(n, 0.06f, 0.8f, static_cast<std::uint32_t>(n.start * 1000.0) + 1); }
Samples hatVoice(const Note& n) { return noiseVoice(n, 0.012f, 0.0f, static_cast<std::uint32_t>(n.start * 1000.0) + 2); }
Samples shakerVoice(const Note& n) { return noiseVoice(n, 0.03f, 0.0f, static_cast<std::uint32_t>(n.start * 1000.0) + 3); }

void play(Samples& track, const std::vector<Note>& notes, Voice voice, float gain) {
    for (const Note& n : notes) mix(track, voice(n), frames(n.start), gain);
}

// Folds what rings past `length` back onto the start, so the end runs into the beginning.
Samples loop(Samples track, double length) {
    const std::size_t end = frames(length);
    track.resize(std::max(track.size(), end), 0.0f);
    for (std::size_t i = end; i < track.size(); ++i) track[i - end] += track[i];
    track.resize(end);
    finish(track, 0.3f, 0.005f);
    return track;
}

// --- the menu: slow, A minor, a bell over harp and pad, a soft shaker

const char* menuChords = "Am F Dm E Am C Dm E F G Em Am Dm F E E";
const char* menuTune =
    "-/2 A4/2 C5/2 E5/2  F5/6 E5/2  D5/4 A4/2 F5/2  E5/6 -/2 "
    "-/2 E5/2 A5/2 G5/2  E5/4 G5/2 C5/2  F5/4 E5/2 D5/2  G#4/6 -/2 "
    "A5/4 G5/2 F5/2  G5/4 D5/4  E5/4 B4/2 G5/2  A5/8 "
    "F5/2 E5/2 D5/2 A4/2  C5/4 F5/4  E5/2 D5/2 B4/2 G#4/2  E4/4 -/4";

void menuHarmony(Samples& track, double bar) {
    const std::vector<std::string> chords = bars(menuChords);
    const int arpeggio[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (std::size_t b = 0; b < chords.size(); ++b) {
        const std::vector<float> chord = triad(chords[b]);
        const double at = b * bar;
        for (float midi : chord) play(track, {{at, bar * 0.95, noteFrequency(midi - 12.0f), 0.16f}}, padVoice, 1.0f);
        for (int k = 0; k < 8; ++k)
            play(track, {{at + k * bar / 8.0, bar / 8.0, noteFrequency(chord[arpeggio[k]] + (k > 3 ? 12.0f : 0.0f)), 0.3f}},
                 pluckVoice, 1.0f);
        play(track, {{at, bar / 2.0, noteFrequency(chord[0] - 24.0f), 0.5f}, {at + bar / 2.0, bar / 2.0, noteFrequency(chord[0] - 24.0f), 0.4f}},
             bassVoice, 1.0f);
        for (int k = 0; k < 4; ++k) play(track, {{at + (k + 0.5) * bar / 4.0, 0.1, 0.0f, k % 2 ? 0.05f : 0.08f}}, shakerVoice, 1.0f);
        play(track, {{at, 0.3, 0.0f, 0.35f}}, kickVoice, 1.0f);
    }
}

// --- the level theme: driving, D minor, lead over stabs, a running bass and a full kit

const char* themeChords = "Dm Bb C A Dm Bb Gm A Dm Bb C A Dm Bb Gm A Gm Dm Bb C Gm Dm Bb A";
const char* themeTune =
    "D5/2 F5/2 A5/3 G5/1  F5/2 D5/2 Bb4/4  C5/2 E5/2 G5/3 F5/1  E5/4 C#5/2 A4/2 "
    "D5/2 F5/2 A5/2 D6/2  C6/2 Bb5/2 A5/2 F5/2  G5/2 Bb5/2 A5/2 G5/2  A5/4 E5/2 C#5/2 "
    "D5/1 E5/1 F5/2 A5/2 F5/2  Bb5/3 A5/1 F5/2 D5/2  C5/1 D5/1 E5/2 G5/2 E5/2  C#5/2 E5/2 A5/4 "
    "D6/3 C6/1 A5/2 F5/2  G5/3 F5/1 D5/2 Bb4/2  G4/2 Bb4/2 D5/2 G5/2  A5/2 G5/2 F5/2 E5/2 "
    "Bb5/4 A5/2 G5/2  F5/4 D5/4  D5/2 F5/2 Bb5/2 A5/2  G5/4 E5/4 "
    "G5/2 A5/2 Bb5/2 D6/2  C6/3 A5/1 F5/4  Bb5/2 A5/2 G5/2 F5/2  E5/2 F5/1 G5/1 A5/4";

void themeBar(Samples& track, const std::string& chordName, double at, double bar, bool fill) {
    const std::vector<float> chord = triad(chordName);
    const double eighth = bar / 8.0;
    for (int k = 0; k < 8; ++k) {
        const float bassNote = chord[0] - 24.0f + (k % 4 == 2 ? 12.0f : 0.0f);
        play(track, {{at + k * eighth, eighth * 0.8, noteFrequency(bassNote), k % 2 ? 0.45f : 0.6f}}, bassVoice, 1.0f);
        if (k % 2 == 1)
            for (float midi : chord) play(track, {{at + k * eighth, eighth * 0.5, noteFrequency(midi), 0.12f}}, stabVoice, 1.0f);
        play(track, {{at + k * eighth, 0.05, 0.0f, k % 2 ? 0.22f : 0.14f}}, hatVoice, 1.0f);
    }
    for (double beat : {0.0, 3.0, 4.0}) play(track, {{at + beat * eighth, 0.3, 0.0f, 0.8f}}, kickVoice, 1.0f);
    for (double beat : {2.0, 6.0}) play(track, {{at + beat * eighth, 0.2, 0.0f, 0.45f}}, snareVoice, 1.0f);
    if (fill)
        for (int k = 0; k < 8; ++k) play(track, {{at + bar / 2.0 + k * eighth / 2.0, 0.1, 0.0f, 0.15f + 0.03f * k}}, snareVoice, 1.0f);
}

}  // namespace

namespace audio {

Samples menuMusic() {
    const double bar = 4 * 60.0 / 76.0;
    Samples track;
    menuHarmony(track, bar);
    play(track, melody(menuTune, bar / 8.0, 0.55f), bellVoice, 1.0f);
    return loop(track, bar * 16);
}

Samples theme() {
    const double bar = 4 * 60.0 / 140.0;
    const std::vector<std::string> chords = bars(themeChords);
    Samples track;
    for (std::size_t b = 0; b < chords.size(); ++b) themeBar(track, chords[b], b * bar, bar, b + 1 == chords.size());
    play(track, melody(themeTune, bar / 8.0, 0.32f), leadVoice, 1.0f);
    return loop(track, bar * static_cast<double>(chords.size()));
}

}  // namespace audio
