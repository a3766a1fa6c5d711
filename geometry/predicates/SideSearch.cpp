/*
 * Walks the sides of an outline to find the point nearest to a given one or the first crossing of
 * a segment, and meets a line with a triangle's plane. A search starts from a default result, so
 * an empty outline yields a distance of 1e9 or nothing found.
 */
#include "geometry/predicates/SideSearch.h"

#include <cmath>

#include "geometry/predicates/MiscFunctions.h"
#include "geometry/predicates/TriangleParts.h"

namespace blockwright {

SidePoint NearestSidePoint(Vec3 point, std::span<const Segment> sides) {
    SidePoint nearest;
    for (const auto& [start, end] : sides) {
        const Vec3 candidate = MiscFunctions::ClosestPointAlongLine(point, start, end);
        const float distance = Distance(point, candidate);
        if (distance < nearest.Distance) nearest = {candidate, distance};
    }
    return nearest;
}

void ReportClosest(bool reached, Vec3 point, SidePoint nearest, Vec3& closestPt, int& closestPointNo,
                   float& closestDist) {
    closestPt = reached ? point : nearest.Point;
    closestDist = reached ? 0 : nearest.Distance;
    closestPointNo = -1;
}

SideCrossing FirstSideCrossing(Segment segment, std::span<const Segment> sides, bool ignoreEnds) {
    SideCrossing first;
    for (const auto& [start, end] : sides) {
        Vec3 crossing;
        if (!MiscFunctions::LineLineCheckSamePlane(segment.Start, segment.End, start, end, crossing))
            continue;
        const float fromStart = Distance(crossing, segment.Start);
        const bool atAnEnd =
            fromStart < IgnoredEndDistance || Distance(crossing, segment.End) < IgnoredEndDistance;
        if (ignoreEnds && atAnEnd) {
            // Kept as a fallback only until a real crossing turns up. Found stays false, so the
            // next real crossing replaces this one without comparing distances.
            if (!first.Found) first.Point = crossing;
        } else if (!first.Found || fromStart < Distance(first.Point, segment.Start)) {
            first = {true, crossing};
        }
    }
    return first;
}

std::optional<float> FractionAtPlane(Segment segment, const Triangle& triangle) {
    constexpr double LeastApproach = 1e-6;
    const Vec3 normal = BackNormalOf(triangle);
    const float approach = Dot(segment.Direction(), normal);
    // The product grows with the segment's length and the triangle's area, so a tiny one of either
    // also counts as parallel. A product of 4 with an offset of 2 on the next line gives 0.5, the
    // segment's middle.
    if (std::abs(approach) < LeastApproach) return std::nullopt;
    return Dot(triangle[0] - segment.Start, normal) / approach;
}

}  // namespace blockwright
