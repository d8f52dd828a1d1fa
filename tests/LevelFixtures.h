#pragma once
// Small levels for the level, player and enemy suites, and a way to hear which sounds played.
#include "level/Level.h"
#include "shell/Globals.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <memory>
#include <string>
#include <vector>

namespace leveltest {

constexpr float frame60 = frameTime60;  // microseconds: t = 41.6675 ticks
constexpr float ticks60 = frame60 / 400;
constexpr float cell = 48;

// Art-pixel start that puts the body's left edge on a column and its bottom on a floor row's top.
inline sf::Vector2f standingOn(int column, int floorRow) {
    return {static_cast<float>(column * 16), static_cast<float>(floorRow * 16 - 48)};
}

// A level from a small map, past its story panel, so that every update is a running frame.
inline std::unique_ptr<Level> runningLevel(const TileMap& map, sf::Vector2f start, int index = 0) {
    auto level = std::make_unique<Level>(map, start, index);
    level->ui.storyDone = true;
    level->ui.storyTime = 0;
    return level;
}

// A map of empty rows with a floor of 'a' on one row.
inline TileMap roomWithFloor(int rows, int columns, int floorRow) {
    TileMap map(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(columns), ' '));
    map[static_cast<std::size_t>(floorRow)] = std::string(static_cast<std::size_t>(columns), 'a');
    return map;
}

// Ten minutes of a quiet tone, at a low rate to stay small: a sound given it is still playing when
// looked at, however slowly the machine runs the test up to then.
constexpr float probeSeconds = 600;
inline const sf::SoundBuffer& probeBuffer() {
    static const sf::SoundBuffer buffer = [] {
        constexpr unsigned rate = 1000;
        std::vector<sf::Int16> samples(static_cast<std::size_t>(probeSeconds) * rate);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<sf::Int16>((i % 100) * 20);
        sf::SoundBuffer made;
        made.loadFromSamples(samples.data(), samples.size(), 1, rate);
        return made;
    }();
    return buffer;
}

// Tells how often a sound was played since it was armed. Armed, it waits paused halfway through the
// probe: one play resumes it there, a second play restarts it from the beginning. Five minutes lie
// between the two readings either way, so no slowness of the machine turns one into the other.
class PlayCounter {
public:
    static constexpr float armedAt = probeSeconds / 2;

    explicit PlayCounter(sf::Sound& watched) : sound(watched) { sound.setBuffer(probeBuffer()); }
    ~PlayCounter() { sound.stop(); }

    void arm() {
        sound.play();
        sound.setPlayingOffset(sf::seconds(armedAt));
        sound.pause();
    }
    // 0, 1, or 2 for two or more.
    int plays() const {
        if (sound.getStatus() != sf::SoundSource::Playing) return 0;
        // A second of slack for the offset's rounding; a restarted sound is minutes short of it.
        return sound.getPlayingOffset() >= sf::seconds(armedAt - 1) ? 1 : 2;
    }

private:
    sf::Sound& sound;
};

// The player's sounds by name, each given the probe buffer and stopped, so that afterwards the
// ones playing are exactly the ones played.
struct PlayerSounds {
    struct Named {
        const char* name;
        sf::Sound Player::*sound;
    };
    static constexpr Named all[] = {
        {"step", &Player::stepSound}, {"diamond", &Player::diamondSound}, {"key", &Player::keySound},
        {"life", &Player::lifeSound}, {"door", &Player::doorSound},       {"boost", &Player::boostSound},
        {"hit", &Player::hitSound},   {"shield", &Player::shieldSound},
    };

    Player& player;
    explicit PlayerSounds(Player& watched) : player(watched) {
        for (const Named& named : all) (player.*named.sound).setBuffer(probeBuffer());
        stopAll();
    }
    ~PlayerSounds() { stopAll(); }

    void stopAll() {
        for (const Named& named : all) (player.*named.sound).stop();
    }
    // Names of the sounds playing, space-separated, in member order ("" for none).
    std::string playing() const {
        std::string names;
        for (const Named& named : all)
            if ((player.*named.sound).getStatus() == sf::SoundSource::Playing)
                names += (names.empty() ? "" : " ") + std::string(named.name);
        return names;
    }
};

}  // namespace leveltest
