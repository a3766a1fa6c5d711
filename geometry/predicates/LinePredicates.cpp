/*
 * Tests points against points and segments, projects points onto lines, and finds where two lines
 * of one plane cross. The on-segment tests need no division: a cross product near zero shows that
 * the point is in line, and the signs of coordinate products show that it is between the ends. The
 * crossing tests first compute the point for the endless lines and then put it through the
 * on-segment test for both segments.
 */
#include <cmath>

#include "geometry/predicates/MiscFunctions.h"
#include "geometry/predicates/PreciseVec3.h"

namespace blockwright {
namespace {

constexpr float OnSegmentTolerance = 1e-6f;

bool IsAnEndOf(Vec3 point, Vec3 start, Vec3 end) {
    constexpr double AtEndDistance = 1e-5;
    return Distance(point, start) < AtEndDistance || Distance(point, end) < AtEndDistance;
}

int LongestAxis(PreciseVec3 v) {
    // Ties go to z first and to y last. The result is a zero component only when the whole vector
    // is zero, which matters because GetIntPtAtSamePlane divides by it.
    const int longer = std::abs(v.z) >= std::abs(v.x) ? 2 : 0;
    return std::abs(v[longer]) >= std::abs(v.y) ? longer : 1;
}

}  // namespace

bool MiscFunctions::PointPointCheck3d(Vec3 Pt1, Vec3 Pt2, float Tolerance) {
    return IsEq(Pt1.x, Pt2.x, Tolerance) && IsEq(Pt1.y, Pt2.y, Tolerance) && IsEq(Pt1.z, Pt2.z, Tolerance);
}

bool MiscFunctions::PointPointCheckXY(Vec3 Pt1, Vec3 Pt2) {
    return PointPointCheck3d(Pt1, Pt2, 0.1f);
}

bool MiscFunctions::PointLineCheck3d(Vec3 PtX, Vec3 Pt1, Vec3 Pt2, float Tolerance) {
    const Vec3 u = Pt1 - PtX;
    const Vec3 w = Pt1 - Pt2;
    const bool inLine = IsEq(u.y * w.x, u.x * w.y, Tolerance) && IsEq(u.z * w.x, u.x * w.z, Tolerance) &&
                        IsEq(u.y * w.z, u.z * w.y, Tolerance);
    const double slack = 0.001 * Tolerance;
    const Vec3 v = Pt2 - PtX;
    // Between the ends, the vectors to the two ends point opposite ways, so no axis has a positive
    // product beyond the slack.
    return inLine && u.x * v.x <= slack && u.y * v.y <= slack && u.z * v.z <= slack;
}

bool MiscFunctions::PointLineCheck2XY(Vec3 PtX, Vec3 Pt1, Vec3 Pt2) {
    constexpr float BetweenSlack = 1e-9f;
    const Vec3 u = Pt1 - PtX;
    const Vec3 v = Pt2 - PtX;
    const Vec3 w = Pt1 - Pt2;
    return IsEq(u.y * w.x, u.x * w.y, OnSegmentTolerance) && u.x * v.x <= BetweenSlack &&
           u.y * v.y <= BetweenSlack;
}

Vec3 MiscFunctions::ClosestPointAlongRay(Vec3 PtA, Vec3 Pt1, Vec3 Pt2, float& MagnitudeVar) {
    const Vec3 direction = Normalised(Pt2 - Pt1);
    MagnitudeVar = Dot(direction, PtA - Pt1);
    return Pt1 + MagnitudeVar * direction;
}

Vec3 MiscFunctions::ClosestPointAlongLine(Vec3 PtA, Vec3 Pt1, Vec3 Pt2) {
    constexpr double Overhang = 1e-4;
    float along = 0;
    const Vec3 foot = ClosestPointAlongRay(PtA, Pt1, Pt2, along);
    // A foot up to 1e-4 past an end is returned unclamped. On a segment from x = 0 to x = 10, a
    // point at x = 12 has along = 12 and gives Pt2, and one at x = -2 gives Pt1.
    if (along > -Overhang && Distance(Pt1, Pt2) + Overhang > along) return foot;
    return along < 0 ? Pt1 : Pt2;
}

float MiscFunctions::PointToRayDistance(Vec3 point, Vec3 origin, Vec3 target) {
    return Length(Cross(Normalised(target - origin), point - origin));
}

Vec3 MiscFunctions::GetIntPtAtSamePlane(Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e) {
    const PreciseVec3 first = Precise(v1e - v1s);
    const PreciseVec3 second = Precise(v2e - v2s);
    // Solved in the coordinate plane in which the directions differ most, however short the segments are.
    const PreciseVec3 spread = Cross(second, first);
    const int axis = LongestAxis(spread);
    // For (0, 0, 0) to (2, 0, 0) and (1, -1, 0) to (1, 3, 0) the z components are -2 and -8, so
    // the fraction is 0.25 and the point (1, 0, 0). Parallel lines divide by zero.
    const double fraction = Cross(first, Precise(v2s - v1s))[axis] / spread[axis];
    return Rounded(Precise(v2s) + second * fraction);
}

bool MiscFunctions::LineLineCheckSamePlane(Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e, Vec3& RetIntPt) {
    RetIntPt = GetIntPtAtSamePlane(v1s, v1e, v2s, v2e);
    return PointLineCheck3d(RetIntPt, v1s, v1e, OnSegmentTolerance) &&
           PointLineCheck3d(RetIntPt, v2s, v2e, OnSegmentTolerance);
}

bool MiscFunctions::LineLineCheckSamePlaneExcludeEndPtEndPtConn(Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e,
                                                                Vec3& RetIntPt) {
    // The left operand has to run first, because it writes RetIntPt for the end tests. An end that
    // touches the middle of the other segment still counts as a crossing.
    return LineLineCheckSamePlane(v1s, v1e, v2s, v2e, RetIntPt) &&
           !(IsAnEndOf(RetIntPt, v1s, v1e) && IsAnEndOf(RetIntPt, v2s, v2e));
}

}  // namespace blockwright
