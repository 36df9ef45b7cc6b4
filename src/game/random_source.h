#pragma once

#include <cstdint>

namespace morvanel {

// Where the game's random choices come from: a uniform whole number r with 0 <= r < n.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int Below(int n) = 0;
};

// A small seeded generator (SplitMix64 with an unbiased bounded draw): the same seed gives the
// same draws on every machine, so tests and the command-line tool can fix the game's choices.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed) : state_(seed) {}
    int Below(int n) override;

private:
    uint64_t Next();
    uint64_t state_;
};

} // namespace morvanel
