#pragma once

#include <cstdint>

namespace blockwright {

/// Uniform random draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    /// A whole number from `low` to `end` - 1; `low` when that range is empty.
    virtual std::int64_t IntBelow(std::int64_t low, std::int64_t end) = 0;

    /// A float from `low` to `high`, both included.
    virtual float FloatBetween(float low, float high) = 0;
};

}  // namespace blockwright
