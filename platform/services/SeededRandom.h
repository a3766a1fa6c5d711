#pragma once

#include <cstdint>
#include <random>

#include "platform/services/RandomSource.h"

namespace blockwright {

/// What a run of random draws starts from.
struct Seed {
    std::uint64_t Value = 1;
};

/// Draws that depend on the seed alone, whatever the machine or its standard library.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(Seed seed) : generator_(seed.Value) {}

    std::int64_t IntBelow(std::int64_t low, std::int64_t end) override;
    float FloatBetween(float low, float high) override;

private:
    std::mt19937_64 generator_;
};

}  // namespace blockwright
