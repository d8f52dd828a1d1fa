// The two music tracks, composed as sections of chords and note lists and played by small
// instruments. Each track is rendered as a loop: whatever rings past the end is folded back onto
// the start, and the last section turns on the dominant so the restart flows on.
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
    if (name[i] == '#')
        ++midi, ++i;
    else if (name[i] == 'b')
        --midi, ++i;
    return static_cast<float>(midi + 12 * (std::stoi(name.substr(i)) + 1));
}

std::vector<Note> melody(const std::string& score, double eighth, float velocity, double from) {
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

// A breathy flute: a sine with a little second harmonic, slow vibrato and filtered breath noise.
Samples fluteVoice(const Note& n) {
    Samples out(frames(n.length + 0.25));
    Random random(static_cast<std::uint32_t>(n.frequency * 7.0f + n.start * 100.0));
    LowPass breath;
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = secondsAt(i);
        const float vibrato = 1.0f + 0.005f * std::min(1.0f, t / 0.6f) * std::sin(tau * 4.8f * t);
        phase += n.frequency * vibrato / sampleRate;
        const float env = adsr(t, static_cast<float>(n.length) * 0.95f, 0.09f, 0.4f, 0.8f, 0.2f);
        const float air = breath.step(random.signedUnit(), 2500.0f) * 0.5f;
        out[i] = (sine(phase) + 0.18f * sine(2.0 * phase) + air * (0.3f + 0.7f * (1.0f - env))) * env * n.velocity;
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
        const float s =
            saw(n.frequency * 0.997 * t) + saw(n.frequency * 1.003 * t) + 0.5f * triangle(n.frequency * 0.5 * t);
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
        out[i] = filter.step(s, 700.0f) * adsr(t, static_cast<float>(n.length) * 0.9f, 0.005f, 0.2f, 0.6f, 0.06f) *
                 n.velocity;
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
        out[i] = filter.step(s, 2600.0f) * adsr(t, static_cast<float>(n.length) * 0.92f, 0.01f, 0.3f, 0.7f, 0.08f) *
                 n.velocity;
    }
    return out;
}

// A softer, rounder line under the lead: two detuned triangles through a low filter.
Samples counterVoice(const Note& n) {
    Samples out(frames(n.length + 0.3));
    LowPass filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = secondsAt(i);
        const float s =
            triangle(n.frequency * 0.998 * t) + triangle(n.frequency * 1.002 * t) + 0.3f * saw(n.frequency * t);
        out[i] = filter.step(s, 1400.0f) * adsr(t, static_cast<float>(n.length) * 0.9f, 0.03f, 0.5f, 0.75f, 0.2f) *
                 n.velocity;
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

std::uint32_t seedOf(const Note& n, std::uint32_t kind) {
    return static_cast<std::uint32_t>(n.start * 1000.0) * 4u + kind;
}
Samples snareVoice(const Note& n) { return noiseVoice(n, 0.06f, 0.8f, seedOf(n, 1)); }
Samples hatVoice(const Note& n) { return noiseVoice(n, 0.012f, 0.0f, seedOf(n, 2)); }
Samples shakerVoice(const Note& n) { return noiseVoice(n, 0.03f, 0.0f, seedOf(n, 3)); }
Samples crashVoice(const Note& n) { return noiseVoice(n, 0.45f, 0.0f, seedOf(n, 0)); }

void play(Samples& track, const Note& note, Voice voice) { mix(track, voice(note), frames(note.start), 1.0f); }

void play(Samples& track, const std::vector<Note>& notes, Voice voice) {
    for (const Note& n : notes) play(track, n, voice);
}

// Folds what rings past `length` back onto the start, so the end runs into the beginning; the
// few milliseconds faded at each end meet at silence when the game starts the track again.
Samples loop(Samples track, double length) {
    const std::size_t end = frames(length);
    track.resize(std::max(track.size(), end), 0.0f);
    for (std::size_t i = end; i < track.size(); ++i) track[i - end] += track[i];
    track.resize(end);
    finish(track, 0.35f, 0.008f);
    return track;
}

// --- the title theme: slow and hushed, A minor; a bell and a flute over harp, pad and a soft pulse

enum class Harp { Rocking, Rising, Falling };

struct MenuSection {
    const char* chords;  // one per bar
    const char* bell;    // melody in eighths, empty for none
    const char* flute;
    Harp harp;
    bool pulse;  // the heartbeat kick and the shaker
};

const MenuSection menuSections[] = {
    // Intro: harp and pad alone.
    {"Am F", "-/12 E6/4", "", Harp::Rocking, false},
    // A: the bell's tune.
    {"Am F Dm E Am C Dm E",
     "-/2 A4/2 C5/2 E5/2  F5/6 E5/2  D5/4 A4/2 F5/2  E5/6 -/2 "
     "-/2 E5/2 A5/2 G5/2  E5/4 G5/2 C5/2  F5/4 E5/2 D5/2  G#4/6 -/2",
     "", Harp::Rocking, true},
    // B: the flute takes a second tune in the relative major; the bell answers high.
    {"F G Em Am Dm F E E", "-/4 C6/4  -/4 D6/4  -/4 B5/4  -/4 E6/4  -/8  -/4 A5/4  -/8  -/4 G#5/4",
     "A5/4 G5/2 F5/2  G5/4 D5/4  E5/4 B4/2 G5/2  A5/8  F5/2 E5/2 D5/2 A4/2  C5/4 F5/4  E5/2 D5/2 B4/2 G#4/2  E4/6 -/2",
     Harp::Rising, true},
    // A again, the bell's tune varied over the flute's long notes.
    {"Am F Dm E", "-/2 A4/2 C5/2 E5/2  F5/3 E5/1 D5/2 C5/2  D5/4 A4/2 F5/2  E5/8", "C5/8 A4/8 F4/8 G#4/8",
     Harp::Rocking, true},
    // The turn back: the harp falls, the bell rests on the dominant and the loop resolves it.
    {"F E", "C6/4 A5/4  B5/6 -/2", "", Harp::Falling, false},
};

const int harpPatterns[3][8] = {{0, 1, 2, 1, 3, 2, 4, 2}, {0, 1, 2, 3, 4, 5, 4, 3}, {5, 4, 3, 2, 1, 0, 1, 2}};

// The harp's notes climb the chord: root, third, fifth, then the same an octave up.
float harpNote(const std::vector<float>& chord, int step) { return chord[step % 3] + 12.0f * (step / 3); }

void menuBar(Samples& track, const std::string& chordName, const MenuSection& section, double at, double bar) {
    const std::vector<float> chord = triad(chordName);
    for (float midi : chord) play(track, {at, bar * 0.95, noteFrequency(midi - 12.0f), 0.16f}, padVoice);
    const int* pattern = harpPatterns[static_cast<int>(section.harp)];
    for (int k = 0; k < 8; ++k)
        play(track, {at + k * bar / 8.0, bar / 8.0, noteFrequency(harpNote(chord, pattern[k])), k % 2 ? 0.24f : 0.3f},
             pluckVoice);
    const float root = noteFrequency(chord[0] - 24.0f);
    play(track, {{at, bar / 2.0, root, 0.5f}, {at + bar / 2.0, bar / 2.0, root, 0.4f}}, bassVoice);
    if (!section.pulse) return;
    for (int k = 0; k < 4; ++k)
        play(track, {at + (k + 0.5) * bar / 4.0, 0.1, 0.0f, k % 2 ? 0.05f : 0.08f}, shakerVoice);
    play(track, {at, 0.3, 0.0f, 0.35f}, kickVoice);
}

// --- the level theme: driving, D minor; a lead over stabs, a running bass and a full kit

enum class Groove { Intro, Drive, Push, Break };

struct ThemeSection {
    const char* chords;
    const char* lead;
    const char* counter;
    Groove groove;
    bool crash;  // a cymbal marks the section's first beat
};

const char* const themeTuneA =
    "D5/2 F5/2 A5/3 G5/1  F5/2 D5/2 Bb4/4  C5/2 E5/2 G5/3 F5/1  E5/4 C#5/2 A4/2 "
    "D5/2 F5/2 A5/2 D6/2  C6/2 Bb5/2 A5/2 F5/2  G5/2 Bb5/2 A5/2 G5/2  A5/4 E5/2 C#5/2";

const ThemeSection themeSections[] = {
    // Intro: the kit, the bass and the stabs set the pace.
    {"Dm Dm Bb A", "", "", Groove::Intro, false},
    // A: the tune.
    {"Dm Bb C A Dm Bb Gm A", themeTuneA, "", Groove::Drive, true},
    // A2: the tune runs on, a soft line under it.
    {"Dm Bb C A Dm Bb Gm A",
     "D5/1 E5/1 F5/2 A5/2 F5/2  Bb5/3 A5/1 F5/2 D5/2  C5/1 D5/1 E5/2 G5/2 E5/2  C#5/2 E5/2 A5/4 "
     "D6/3 C6/1 A5/2 F5/2  G5/3 F5/1 D5/2 Bb4/2  G4/2 Bb4/2 D5/2 G5/2  A5/2 G5/2 F5/2 E5/2",
     "F4/8 F4/4 D4/4 E4/4 G4/4 E4/8 F4/8 D4/8 D4/8 E4/8", Groove::Drive, false},
    // B: the bridge climbs from G minor, the kit pushes harder.
    {"Gm Dm Bb C Gm Dm Bb A",
     "Bb5/4 A5/2 G5/2  F5/4 D5/4  D5/2 F5/2 Bb5/2 A5/2  G5/4 E5/4 "
     "G5/2 A5/2 Bb5/2 D6/2  C6/3 A5/1 F5/4  Bb5/2 A5/2 G5/2 F5/2  E5/2 F5/1 G5/1 A5/4",
     "D5/8 A4/8 F4/8 G4/8 Bb4/8 A4/8 D5/8 C#5/8", Groove::Push, true},
    // Break: the drums thin out under an arpeggio, then a roll brings the tune back.
    {"Bb C Dm A", "", "D5/8 E5/8 F5/8 E5/8", Groove::Break, false},
    // A3: the tune once more with a second voice.
    {"Dm Bb C A Dm Bb Gm A", themeTuneA, "A4/8 Bb4/4 D5/4 C5/4 G4/4 C#5/8  D5/4 A4/4 F5/4 D5/4 Bb4/4 G4/4 A4/4 C#5/4",
     Groove::Drive, true},
    // The turn back to the intro, ending on the dominant with a roll.
    {"Bb C A A", "D5/2 F5/2 Bb5/4  C6/2 Bb5/2 G5/4  A5/8  -/8", "", Groove::Drive, false},
};

void themeDrums(Samples& track, Groove groove, double at, double eighth) {
    const bool thin = groove == Groove::Break, intro = groove == Groove::Intro;
    const int hatsPerBar = groove == Groove::Push ? 16 : (thin ? 4 : 8);
    for (int k = 0; k < hatsPerBar; ++k)
        play(track, {at + k * 8.0 * eighth / hatsPerBar, 0.05, 0.0f, k % 2 ? 0.22f : 0.14f}, hatVoice);
    const std::vector<double> kicks = thin ? std::vector<double>{0.0} : std::vector<double>{0.0, 3.0, 4.0};
    for (double beat : kicks) play(track, {at + beat * eighth, 0.3, 0.0f, intro ? 0.7f : 0.8f}, kickVoice);
    if (groove == Groove::Push) play(track, {at + 7.0 * eighth, 0.3, 0.0f, 0.55f}, kickVoice);
    if (!thin)
        for (double beat : {2.0, 6.0}) play(track, {at + beat * eighth, 0.2, 0.0f, 0.45f}, snareVoice);
}

void snareRoll(Samples& track, double at, double eighth) {
    for (int k = 0; k < 8; ++k)
        play(track, {at + 4.0 * eighth + k * eighth / 2.0, 0.1, 0.0f, 0.15f + 0.03f * k}, snareVoice);
}

void themeHarmony(Samples& track, const std::vector<float>& chord, Groove groove, double at, double eighth) {
    for (int k = 0; k < 8; ++k) {
        const bool octave = groove == Groove::Push ? k % 2 == 1 : k % 4 == 2;
        const float bassNote = chord[0] - 24.0f + (octave ? 12.0f : 0.0f);
        if (groove != Groove::Break || k % 4 == 0)
            play(track,
                 {at + k * eighth, groove == Groove::Break ? eighth * 3.6 : eighth * 0.8, noteFrequency(bassNote),
                  k % 2 ? 0.45f : 0.6f},
                 bassVoice);
        if (groove == Groove::Break)  // the arpeggio: up the chord in sixteenths, an octave higher
            for (int half = 0; half < 2; ++half)
                play(track,
                     {at + (k + half * 0.5) * eighth, eighth * 0.4, noteFrequency(chord[(2 * k + half) % 3] + 12.0f),
                      0.1f},
                     stabVoice);
        else if (k % 2 == 1)
            for (float midi : chord)
                play(track, {at + k * eighth, eighth * 0.5, noteFrequency(midi), 0.12f}, stabVoice);
    }
}

}  // namespace

namespace audio {

// 24 bars at 72 beats a minute: 80 seconds.
Samples menuMusic() {
    const double bar = 4 * 60.0 / 72.0, eighth = bar / 8.0;
    Samples track;
    double at = 0.0;
    for (const MenuSection& section : menuSections) {
        play(track, melody(section.bell, eighth, 0.55f, at), bellVoice);
        play(track, melody(section.flute, eighth, 0.32f, at), fluteVoice);
        for (const std::string& chord : bars(section.chords)) {
            menuBar(track, chord, section, at, bar);
            at += bar;
        }
    }
    return loop(track, at);
}

// 44 bars at 140 beats a minute: about 75 seconds.
Samples theme() {
    const double bar = 4 * 60.0 / 140.0, eighth = bar / 8.0;
    Samples track;
    double at = 0.0;
    for (const ThemeSection& section : themeSections) {
        play(track, melody(section.lead, eighth, 0.32f, at), leadVoice);
        play(track, melody(section.counter, eighth, 0.16f, at), counterVoice);
        if (section.crash) play(track, {at, 1.0, 0.0f, 0.22f}, crashVoice);
        const std::vector<std::string> chords = bars(section.chords);
        for (std::size_t b = 0; b < chords.size(); ++b) {
            themeDrums(track, section.groove, at, eighth);
            themeHarmony(track, triad(chords[b]), section.groove, at, eighth);
            if (b + 1 == chords.size() && section.groove != Groove::Push) snareRoll(track, at, eighth);
            at += bar;
        }
    }
    return loop(track, at);
}

}  // namespace audio
