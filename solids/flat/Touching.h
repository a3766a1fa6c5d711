#pragma once

#include <algorithm>
#include <optional>

#include "geometry/predicates/PreciseVec3.h"
#include "geometry/predicates/Segment.h"
#include "platform/values/RenderMesh.h"
#include "solids/Limits.h"

// Contact by true distance. The general predicates bound products of lengths, which is too tight for long
// sides and too loose for short ones once points lie at thirds or fifths.

namespace blockwright {

/// The point of `segment` nearest to `point`.
inline PreciseVec3 NearestOnSegment(PreciseVec3 point, const Segment& segment) {
    const PreciseVec3 start = Precise(segment.Start);
    const PreciseVec3 direction = Towards(segment.Start, segment.End);
    const double along = Dot(point - start, direction);
    if (along <= 0) return start;
    return start + direction * std::min(along / Dot(direction, direction), 1.0);
}

/// True when `point` is within `distance` of `segment`, ends included.
inline bool IsOnSegment(Vec3 point, const Segment& segment, float distance = TouchDistance) {
    // Nearly every point is far from the line, which floats can tell without a division or a root.
    const Vec3 direction = segment.Direction();
    const Vec3 offLine = Cross(point - segment.Start, direction);
    if (Dot(offLine, offLine) > 4 * distance * distance * Dot(direction, direction)) return false;
    return Length(NearestOnSegment(Precise(point), segment) - Precise(point)) < distance;
}

/// True when `point` is within `distance` of an end of `segment`.
inline bool IsAtAnEnd(Vec3 point, const Segment& segment, float distance) {
    return Distance(point, segment.Start) <= distance || Distance(point, segment.End) <= distance;
}

/// Where two segments of one plane pass through each other. Nothing when they only touch or lie in line.
std::optional<Vec3> CrossingOf(const Segment& first, const Segment& second);

/// True when `point`, seen along the triangle's normal, is in the triangle or exactly on a side.
bool IsOverTriangle(PreciseVec3 point, const Triangle& triangle);

/// True when a point of the triangle's plane lies in the triangle or touches a side.
bool IsInTriangle(Vec3 point, const Triangle& triangle);

/// The direction that the triangle faces, twice as long as its area.
inline PreciseVec3 PreciseNormalOf(const Triangle& t) {
    return Cross(Towards(t[0], t[1]), Towards(t[0], t[2]));
}

}  // namespace blockwright
