#pragma once
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Config.hpp>
#include <string>
#include <vector>

// A 16-bit PCM WAV file, read by our own reader so that a damaged file is refused, by name,
// before anything is decoded or allocated for it: a header that claims more sound than the file
// holds (a file cut short, or a crafted one claiming gigabytes) is an error, not an allocation.
class WavFile {
public:
    std::vector<sf::Int16> samples;  // interleaved, channelCount per frame
    unsigned channelCount = 0;
    unsigned sampleRate = 0;

    // Reads a file; false, with what is wrong in problem, when it is not a sound the game can play.
    bool read(const std::string& path, std::string& problem);

    // Reads the bytes of a whole file (already in memory).
    bool parse(const std::string& bytes, std::string& problem);

    // Hands the samples to a sound buffer, as SFML's own loader would.
    bool loadInto(sf::SoundBuffer& buffer) const;
};
