/*
 * Maps raw 64-bit draws onto ranges by plain arithmetic.
 */
#include "platform/services/SeededRandom.h"

#include <cmath>

namespace blockwright {

std::int64_t SeededRandom::IntBelow(std::int64_t low, std::int64_t end) {
    if (end <= low) return low;
    // With `low` 3 and `end` 8, a raw draw of 12 gives 3 + 12 % 5 = 5.
    return low + static_cast<std::int64_t>(generator_() % static_cast<std::uint64_t>(end - low));
}

float SeededRandom::FloatBetween(float low, float high) {
    // A float holds every whole number up to 2^24 exactly; the + 1 below lets the share reach 1,
    // and so `high`.
    constexpr std::int64_t Steps = 1 << 24;
    return std::lerp(low, high, static_cast<float>(IntBelow(0, Steps + 1)) / Steps);
}

}  // namespace blockwright
