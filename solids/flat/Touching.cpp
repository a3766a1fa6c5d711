/*
 * Decides where segments of one plane cross and whether a point lies over or in a triangle. Both
 * rest on the signs of cross products, worked out in double precision, with `TouchDistance` as the
 * margin for contact.
 */
#include "solids/flat/Touching.h"

#include "geometry/predicates/TriangleParts.h"

namespace blockwright {
namespace {

/// How far along `segment` it passes from clearly one side of `line` to clearly the other.
std::optional<double> FractionAcross(const Segment& segment, const Segment& line) {
    const PreciseVec3 direction = Towards(line.Start, line.End);
    const PreciseVec3 atStart = Cross(direction, Towards(line.Start, segment.Start));
    const PreciseVec3 atEnd = Cross(direction, Towards(line.Start, segment.End));
    // The cross products point opposite ways only when the ends lie on opposite sides of the line.
    // Zero means that an end is on it.
    if (Dot(atStart, atEnd) >= 0) return std::nullopt;

    const double startOffset = Length(atStart);
    const double endOffset = Length(atEnd);
    // Both offsets are distances multiplied by the length of `direction`, so the limit is scaled
    // likewise. Offsets of 1 and 3 give the fraction 0.25.
    if (std::min(startOffset, endOffset) < TouchDistance * Length(direction)) return std::nullopt;
    return startOffset / (startOffset + endOffset);
}

}  // namespace

std::optional<Vec3> CrossingOf(const Segment& first, const Segment& second) {
    // Most pairs are ruled out by this, in floats.
    const Vec3 direction = second.Direction();
    if (Dot(Cross(direction, first.Start - second.Start), Cross(direction, first.End - second.Start)) >= 0) {
        return std::nullopt;
    }
    const std::optional<double> fraction = FractionAcross(first, second);
    // The second test is needed because `first` may cross the line of `second` beyond its ends.
    if (!fraction || !FractionAcross(second, first)) return std::nullopt;
    return Rounded(Precise(first.Start) + Towards(first.Start, first.End) * *fraction);
}

bool IsOverTriangle(PreciseVec3 point, const Triangle& triangle) {
    const PreciseVec3 normal = PreciseNormalOf(triangle);
    // Without area the normal is zero, and every side's test would pass as 0 >= 0.
    return Dot(normal, normal) > 0 && std::ranges::all_of(SidesOf(triangle), [&](Segment side) {
               return Dot(Cross(Towards(side.Start, side.End), point - Precise(side.Start)), normal) >= 0;
           });
}

bool IsInTriangle(Vec3 point, const Triangle& triangle) {
    return IsOverTriangle(Precise(point), triangle) ||
           std::ranges::any_of(SidesOf(triangle), [&](Segment side) { return IsOnSegment(point, side); });
}

}  // namespace blockwright
