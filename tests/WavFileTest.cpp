/*
 * Checks the WAV reader on files assembled in memory and on real ones. `fmtChunk` and `dataChunk`
 * make the pieces and `wav` wraps them, so a test can leave out a chunk or give a false size.
 * `parse` then either fills the samples, which `loadInto` hands to an SFML buffer, or fails with a
 * reason that is compared word for word. `read` is tried on things that are not regular files, and
 * on the game's sounds with SFML's own loader as the reference.
 */
#include "shell/WavFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Writes the lowest byte first: 22050 is 0x5622, so le(22050, 4) gives 22 56 00 00 in hex. `bytes`
// must not exceed 4, as shifting a 32-bit value by 32 is undefined.
std::string le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// The body is 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes. For two channels at 22050 Hz and 16 bits, the
// derived fields are 88200 bytes a second and 4 bytes a frame.
std::string fmtChunk(std::uint32_t encoding, std::uint32_t channels, std::uint32_t rate, std::uint32_t bits) {
    return "fmt " + le(16, 4) + le(encoding, 2) + le(channels, 2) + le(rate, 4) + le(rate * channels * bits / 8, 4) +
           le(channels * bits / 8, 2) + le(bits, 2);
}

// A RIFF file of the given chunks; the data chunk claims dataClaim bytes and holds data.
std::string wav(const std::string& chunks) {
    // The size counts "WAVE" and the chunks but not the first eight bytes: 24 bytes of format and
    // 24 of data give 52.
    return "RIFF" + le(std::uint32_t(4 + chunks.size()), 4) + "WAVE" + chunks;
}
// The claimed size is separate from the data so that a test can make them disagree.
std::string dataChunk(const std::string& data, std::uint32_t claim) { return "data" + le(claim, 4) + data; }
std::string dataChunk(const std::string& data) { return dataChunk(data, std::uint32_t(data.size())); }

// Four stereo frames: (1, -1), (2, -2), (3, -3), (4, -4).
const std::string frames =
    le(1, 2) + le(0xFFFF, 2) + le(2, 2) + le(0xFFFE, 2) + le(3, 2) + le(0xFFFD, 2) + le(4, 2) + le(0xFFFC, 2);

TEST(WavFile, ReadsSixteenBitPcmPastOtherChunks) {
    WavFile file;
    std::string problem;
    // The LIST chunk claims 3 bytes and is followed by a padding byte, because RIFF chunks start
    // at even offsets. A reader that forgot the padding would look for the data chunk one byte too
    // early.
    const std::string bytes = wav(fmtChunk(1, 2, 22050, 16) + "LIST" + le(3, 4) + "abc" + '\0' + dataChunk(frames));
    ASSERT_TRUE(file.parse(bytes, problem)) << problem;
    EXPECT_EQ(file.channelCount, 2u);
    EXPECT_EQ(file.sampleRate, 22050u);
    EXPECT_EQ(file.samples, (std::vector<sf::Int16>{1, -1, 2, -2, 3, -3, 4, -4}));
    sf::SoundBuffer buffer;
    ASSERT_TRUE(file.loadInto(buffer));
    // SFML counts samples over all channels, so four stereo frames make 8.
    EXPECT_EQ(buffer.getSampleCount(), 8u);
    EXPECT_EQ(buffer.getChannelCount(), 2u);
}

// What is wrong with a file is said before anything is allocated for it.
TEST(WavFile, RefusesWhatItCannotPlayAndSaysWhy) {
    // A valid format chunk, so that a case using it can only be refused for its data.
    const std::string good = fmtChunk(1, 2, 22050, 16);
    const std::pair<std::string, std::string> cases[] = {
        {"", "not a WAV file"},
        {"garbage that is no sound at all", "not a WAV file"},
        {wav(good + dataChunk(frames, 0xFFFFFFF0u)),
         "cut short: its \"data\" chunk claims 4294967280 bytes but the file holds only 16 more"},
        {wav(good + dataChunk(frames.substr(0, 10), 16)),
         "cut short: its \"data\" chunk claims 16 bytes but the file holds only 10 more"},
        {wav(good), "no sound data in it"},
        {wav(dataChunk(frames)), "no format chunk in it"},
        {wav(good + dataChunk("")), "no sound data in it"},
        {wav(fmtChunk(3, 1, 44100, 32) + dataChunk(frames)),
         "an encoding the game does not play (format 3, 32 bits, 1 channels); it needs 16-bit PCM"},
        {wav(fmtChunk(1, 0, 44100, 16) + dataChunk(frames)),
         "an encoding the game does not play (format 1, 16 bits, 0 channels); it needs 16-bit PCM"},
    };
    for (const auto& [bytes, said] : cases) {
        WavFile file;
        std::string problem;
        EXPECT_FALSE(file.parse(bytes, problem)) << said;
        EXPECT_EQ(problem, said);
        EXPECT_TRUE(file.samples.empty()) << said;
    }
}

TEST(WavFile, ReadsOnlyRegularFilesAndLoadsTheGamesOwnSoundsAsSfmlDoes) {
    test::TempDir dir;
    fs::create_directory("a folder.wav");
    // Opening a FIFO to read normally waits for a writer, so a reader that did not check the kind
    // first would hang here.
    ASSERT_EQ(::mkfifo("a fifo.wav", 0644), 0);
    const std::pair<const char*, const char*> cases[] = {
        {"a folder.wav", "a directory, not a file"},
        {"a fifo.wav", "a FIFO, not a file"},
        {"none.wav", "missing"},
    };
    for (const auto& [path, said] : cases) {
        WavFile file;
        std::string problem;
        EXPECT_FALSE(file.read(path, problem)) << path;
        EXPECT_EQ(problem, said);
    }
    for (const char* name : {"Assets/sfx/Hit.wav", "Assets/sfx/menuMusic.wav"}) {
        WavFile file;
        std::string problem;
        ASSERT_TRUE(file.read(name, problem)) << name << ": " << problem;
        sf::SoundBuffer ours, sfmls;
        ASSERT_TRUE(file.loadInto(ours));
        ASSERT_TRUE(sfmls.loadFromFile(name));
        EXPECT_EQ(ours.getSampleRate(), sfmls.getSampleRate()) << name;
        EXPECT_EQ(ours.getChannelCount(), sfmls.getChannelCount()) << name;
        // Must stop the test on a mismatch: the comparison below runs for our count and would read
        // past the end of a shorter SFML buffer.
        ASSERT_EQ(ours.getSampleCount(), sfmls.getSampleCount()) << name;
        EXPECT_TRUE(std::equal(ours.getSamples(), ours.getSamples() + ours.getSampleCount(), sfmls.getSamples()))
            << name;
    }
}

}  // namespace
