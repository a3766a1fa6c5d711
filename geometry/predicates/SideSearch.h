#pragma once

#include <optional>
#include <span>

#include "geometry/predicates/Segment.h"
#include "platform/values/RenderMesh.h"

// Steps that the triangle predicates and the polygon predicates have in common.

namespace blockwright {

/// A point nearer than this to a side lies on it.
inline constexpr double OnSideDistance = 1e-5;
/// A crossing nearer than this to an end of a segment is left out when the ends are to be ignored.
inline constexpr float IgnoredEndDistance = 0.01f;

/// A point of an outline and how far away it is.
struct SidePoint {
    Vec3 Point;
    float Distance = 1e9f;
};

/// The point of `sides` nearest to `point`. The earliest side wins a tie.
SidePoint NearestSidePoint(Vec3 point, std::span<const Segment> sides);

/// Fills the out values of an inside test: `point` itself when it is `reached`, otherwise `nearest`.
void ReportClosest(bool reached, Vec3 point, SidePoint nearest, Vec3& closestPt, int& closestPointNo,
                   float& closestDist);

/// Where a segment crosses the sides of an outline in its own plane.
struct SideCrossing {
    bool Found = false;
    Vec3 Point;  ///< When none is found: the last crossing ignored for lying at an end, or else zero.
};

/// The crossing nearest to the start of `segment`.
SideCrossing FirstSideCrossing(Segment segment, std::span<const Segment> sides, bool ignoreEnds);

/// Where the line through `segment` meets the plane of `triangle`: 0 at its start, 1 at its end. Nothing
/// when it is parallel to the plane.
std::optional<float> FractionAtPlane(Segment segment, const Triangle& triangle);

}  // namespace blockwright
