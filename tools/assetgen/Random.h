#pragma once
// A small fixed-seed generator: the same seed gives the same pictures and sounds on every run.
#include <cstdint>

class Random {
public:
    explicit Random(std::uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}

    std::uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }

    // Uniform in [0, 1).
    float unit() { return static_cast<float>(next() >> 8) / 16777216.0f; }

    // Uniform in [-1, 1).
    float signedUnit() { return unit() * 2.0f - 1.0f; }

    // Uniform integer in [low, high].
    int range(int low, int high) { return low + static_cast<int>(next() % static_cast<std::uint32_t>(high - low + 1)); }

private:
    std::uint32_t state;
};

// A fixed scramble of a position: per-pixel variation that repeats exactly wherever it is asked.
inline std::uint32_t hashOf(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
