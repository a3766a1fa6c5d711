/*
 * Adds up the signed angles under which the sides appear from a point, and tells whether such a
 * sum is a number of full turns.
 */
#include "geometry/predicates/Winding.h"

#include <cmath>
#include <limits>

#include "geometry/predicates/PreciseVec3.h"

namespace blockwright {

float WindingAngle(Vec3 point, Vec3 normal, std::span<const Segment> sides) {
    double sum = 0;
    for (const auto& [start, end] : sides) {
        if (start == point || end == point) return std::numeric_limits<float>::quiet_NaN();
        const PreciseVec3 toStart = Towards(point, start);
        const PreciseVec3 toEnd = Towards(point, end);
        const PreciseVec3 across = Cross(toStart, toEnd);
        // An arc cosine would lose most of its digits for a point nearly in line with the side.
        const double angle = std::atan2(Length(across), Dot(toStart, toEnd));
        // From the centre of a square four quarter turns add up to a full one; from outside, the
        // signs cancel. Reversing the normal flips the signs, which the final absolute value
        // removes.
        sum += Dot(across, Precise(normal)) >= 0 ? angle : -angle;
    }
    return std::abs(static_cast<float>(sum));
}

bool IsWholeTurns(float windingAngle) {
    constexpr double TurnTolerance = 0.002;
    const float turns = windingAngle / FullTurn;
    const float wholeTurns = std::round(turns);
    // Zero turns, the result outside a loop, must not pass as whole. A sum that is not a number
    // fails the comparison as well.
    return wholeTurns >= 1 && std::abs(wholeTurns - turns) < TurnTolerance;
}

}  // namespace blockwright
