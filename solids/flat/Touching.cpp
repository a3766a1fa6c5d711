#include "solids/flat/Touching.h"

#include "geometry/predicates/TriangleParts.h"

namespace blockwright {
namespace {

/// How far along `segment` it passes from clearly one side of `line` to clearly the other.
std::optional<double> FractionAcross(Segment segment, Segment line) {
    const PreciseVec3 direction = Towards(line.Start, line.End);
    const PreciseVec3 atStart = Cross(direction, Towards(line.Start, segment.Start));
    const PreciseVec3 atEnd = Cross(direction, Towards(line.Start, segment.End));
    if (Dot(atStart, atEnd) >= 0) return std::nullopt;

    const double startOffset = Length(atStart);
    const double endOffset = Length(atEnd);
    if (std::min(startOffset, endOffset) < TouchDistance * Length(direction)) return std::nullopt;
    return startOffset / (startOffset + endOffset);
}

}  // namespace

PreciseVec3 NearestOnSegment(PreciseVec3 point, Segment segment) {
    const PreciseVec3 start = Precise(segment.Start);
    const PreciseVec3 direction = Towards(segment.Start, segment.End);
    const double along = Dot(point - start, direction);
    if (along <= 0) return start;
    return start + direction * std::min(along / Dot(direction, direction), 1.0);
}

std::optional<Vec3> CrossingOf(Segment first, Segment second) {
    const std::optional<double> fraction = FractionAcross(first, second);
    if (!fraction || !FractionAcross(second, first)) return std::nullopt;
    return Rounded(Precise(first.Start) + Towards(first.Start, first.End) * *fraction);
}

bool IsOverTriangle(PreciseVec3 point, const Triangle& triangle) {
    const PreciseVec3 normal = PreciseNormalOf(triangle);
    return Dot(normal, normal) > 0 && std::ranges::all_of(SidesOf(triangle), [&](Segment side) {
               return Dot(Cross(Towards(side.Start, side.End), point - Precise(side.Start)), normal) >= 0;
           });
}

bool IsInTriangle(Vec3 point, const Triangle& triangle) {
    return IsOverTriangle(Precise(point), triangle) ||
           std::ranges::any_of(SidesOf(triangle), [&](Segment side) { return IsOnSegment(point, side); });
}

}  // namespace blockwright
