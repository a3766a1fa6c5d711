/*
 * Checks the geometric tests on points, lines, triangles and polygons, mainly at their limits:
 * ends that touch, points on a side, parallel or zero-length input and points in line. Many of the
 * functions return a yes or no and write the nearest point, a side number and a distance through
 * references, which the tests collect in one small struct. Expected values come from shapes with
 * simple coordinates. For nearly parallel lines, where rounding matters most, the test builds its
 * input in double and sweeps thousands of angles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/predicates/MiscFunctions.h"
#include "geometry/predicates/PreciseVec3.h"
#include "geometry/predicates/Segment.h"
#include "platform/Failure.h"
#include "tests/support/Expectations.h"

namespace blockwright {
namespace {

using MF = MiscFunctions;
using Points = std::vector<Vec3>;

constexpr float Pi = std::numbers::pi_v<float>;
// A right-angled triangle in the plane z = 0 with its normal along +z. Its long side is the line x
// + y = 1, from which the expected points below follow.
constexpr Triangle Corner{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}};

// Runs anticlockwise seen from +z and does not repeat the first corner at the end.
Points Square(float low, float high) {
    return {{low, low, 0}, {high, low, 0}, {high, high, 0}, {low, high, 0}};
}

// Turns the loop the other way round, which makes it a hole when it lies inside another loop.
Points Backwards(const Points& loop) {
    return {loop.rbegin(), loop.rend()};
}

/// The out values of the inside tests.
struct Closest {
    Vec3 Point;
    int No = 0;
    // No real distance is negative, so a value that was never written stands out.
    float Distance = -1;
};

/// Measured in double, so that it tells a point of the line from one a rounding away.
double DistanceFromLine(Vec3 point, Vec3 start, Vec3 end) {
    const PreciseVec3 along = Towards(start, end);
    // The cross product is the area spanned by the two vectors, and dividing by the length of the
    // base leaves the height. The start and end must differ, or this divides by zero.
    return Length(Cross(along, Towards(start, point))) / Length(along);
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Joins the sides of the loops into two parallel lists. The function cannot tell one loop from
// another afterwards, so a hole is known only by the direction in which its sides run.
bool IsInsideLoops(const std::vector<Points>& loops, Vec3 point, Closest& closest) {
    Points starts;
    Points ends;
    for (const Points& loop : loops) {
        for (const Segment side : SidesOfLoop(loop)) {
            starts.push_back(side.Start);
            ends.push_back(side.End);
        }
    }
    return MF::PtIsInsidePolygonSamePlane(starts, ends, point, closest.Point, closest.No, closest.Distance);
}

TEST(VectorPredicates, CompareDirections) {
    const auto turned = [](float degrees) {
        // The 7 must not reach the result: a vector that steep would be over 80 degrees from
        // AxisX, and the first check would fail.
        return MF::PointHLengthAngleXY({0, 0, 7}, 1, degrees * Pi / 180);
    };
    // The limit lies between 11 and 12 degrees for VectSameDir, and between 89 and 91 for
    // VectWithinSameDir.
    EXPECT_TRUE(MF::VectSameDir(AxisX, turned(11)));
    EXPECT_FALSE(MF::VectSameDir(AxisX, turned(12)));
    // A zero vector counts as having the same direction here, but not for VectWithinSameDir below.
    EXPECT_TRUE(MF::VectSameDir({}, AxisX));
    EXPECT_TRUE(MF::VectWithinSameDir(AxisX, turned(89)));
    EXPECT_FALSE(MF::VectWithinSameDir(AxisX, turned(91)));
    EXPECT_FALSE(MF::VectWithinSameDir({}, AxisX));
    // Opposite directions are parallel too, and so is a line whose two points coincide.
    EXPECT_TRUE(MF::IsParallel3d({}, AxisX, {}, {-2, 0, 0}));
    EXPECT_TRUE(MF::IsParallel3d({}, {}, {}, AxisY));
    EXPECT_FALSE(MF::IsParallel3d({}, AxisZ, {}, AxisY));
    EXPECT_TRUE(MF::IsParallelXY(0.1f, 0.1f, 0, 0.05f));
    EXPECT_FALSE(MF::IsParallelXY(0.1f, 0.1f, 0, 0.2f));
    // A difference equal to the tolerance is already too much.
    EXPECT_FALSE(MF::IsEq(1, 1.5f, 0.5f));
}

TEST(VectorPredicates, MeasureAngles) {
    // The first arm has no length because its point is the centre, so there is no angle and the
    // result is not a number.
    EXPECT_TRUE(std::isnan(MF::FindAngle(AxisX, AxisX, AxisY, 1e-4f)));
    EXPECT_FLOAT_EQ(MF::FindAngle({}, AxisX, -AxisX, 1e-4f), Pi);
    EXPECT_NEAR(MF::FindAngleCW({}, AxisX, AxisY, AxisZ, 1e-4f), Pi / 2, 1e-6);
    // Seen from the other side, the same quarter turn is the rest of the circle: 2 Pi - Pi / 2 = 3
    // Pi / 2.
    EXPECT_NEAR(MF::FindAngleCW({}, AxisX, AxisY, -AxisZ, 1e-4f), 3 * Pi / 2, 1e-6);
    EXPECT_TRUE(MF::AngleIsClockwise({}, AxisX, AxisY, AxisZ));
    EXPECT_FALSE(MF::AngleIsClockwise({}, AxisY, AxisX, AxisZ));
    EXPECT_EQ(MF::GetAngleToCreateArc(0.0001f, 1), 0);
    // These angles are in degrees, unlike the radians used above. The point one to the right of
    // the centre (1, 0, 0) ends up one above it.
    EXPECT_TRUE(Near(MF::RotateV3AroundPoint({2, 0, 0}, AxisX, 0, 0, 90), {1, 1, 0}));
}

TEST(VectorPredicates, PointsInLineHaveAnAngle) {
    // Both points lie in the same direction, so the cosine should be 1. If it rounds to a little
    // more, an arc cosine gives no number, and the many lengths try many roundings.
    for (int step = 1; step < 60; ++step) {
        const Vec3 along = Vec3{1, 2, 3} * (static_cast<float>(step) / 7);
        EXPECT_NEAR(MF::FindAngle({}, along / 30, along, 1e-7f), 0, 0.01) << step;
    }
}

TEST(LinePredicates, FindPointsOnAndNearSegments) {
    // The end of the segment counts as on it.
    EXPECT_TRUE(MF::PointLineCheck3d(AxisX, {}, AxisX, 1e-6f));
    EXPECT_FALSE(MF::PointLineCheck3d({1.01f, 0, 0}, {}, AxisX, 1e-6f));
    // The point is only 0.01 off the line and still fails with 0.05, so that argument must not be
    // read as the distance allowed.
    EXPECT_FALSE(MF::PointLineCheck3d({0.5f, 0.01f, 0}, {}, AxisX, 0.05f));
    // z counts as well: the two points agree in x and y and differ by 0.2 in height.
    EXPECT_FALSE(MF::PointPointCheckXY({}, {0, 0, 0.2f}));
    // A foot just past the end is returned as it is, while one at 1.5 is pulled back to the end.
    EXPECT_EQ(MF::ClosestPointAlongLine({1.00005f, 1, 0}, {}, AxisX), (Vec3{1.00005f, 0, 0}));
    EXPECT_EQ(MF::ClosestPointAlongLine({1.5f, 1, 0}, {}, AxisX), AxisX);
    // The line has no ends here: the foot lies 5 behind the start and the distance is still 2. The
    // same holds past the end in the next check.
    EXPECT_FLOAT_EQ(MF::PointToRayDistance({-5, 2, 0}, {}, AxisX), 2);
    EXPECT_NEAR(MF::PtLineDist({5, 2, 0}, {}, AxisX, {}), 2, 1e-6);
}

TEST(LinePredicates, CrossSegments) {
    const struct {
        const char* Name;
        Segment First, Second;
        // Touch is the answer of the plain check. Cross is that of the check which does not count
        // two ends meeting, though an end that meets the inside of the other segment, as in the T,
        // still counts. Segments that overlap in line give false in both.
        bool Touch, Cross;
    } cases[] = {
        {"level plane", {{}, AxisX}, {{0.5f, 0, -1}, {0.5f, 0, 1}}, true, true},
        {"end to end", {{}, AxisX}, {AxisX, {1, 1, 0}}, true, false},
        {"a T", {{}, {2, 0, 0}}, {AxisX, {1, 1, 0}}, true, true},
        {"short", {{}, {0.05f, 0, 0}}, {{0.02f, -0.05f, 0}, {0.02f, 0.05f, 0}}, true, true},
        {"overlapping in line", {{}, {2, 4, 6}}, {{1, 2, 3}, {4, 8, 12}}, false, false},
        {"skew", {{}, AxisX}, {{0.5f, -1, 1}, {0.5f, 1, 1}}, false, false},
    };
    for (const auto& [name, a, b, touch, cross] : cases) {
        Vec3 at;
        EXPECT_EQ(MF::LineLineCheckSamePlane(a.Start, a.End, b.Start, b.End, at), touch) << name;
        EXPECT_EQ(MF::LineLineCheckSamePlaneExcludeEndPtEndPtConn(a.Start, a.End, b.Start, b.End, at), cross)
            << name;
    }
}

TEST(FlatCrossings, CrossSegmentsAndCircles) {
    Vec3 at;
    EXPECT_TRUE(MF::LineLineCheckV2({}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, at) && Near(at, {1, 1, 0}));
    // The first line is upright and has no slope. The second is y = 2x, which gives 2 at x = 1.
    EXPECT_TRUE(MF::LineLineCheckV2({1, 0, 0}, {1, 3, 0}, {}, {2, 4, 0}, at) && Near(at, {1, 2, 0}));
    // The two segments are in line, but the end they share is still reported.
    EXPECT_TRUE(MF::LineLineCheckV2({}, AxisY, AxisY, {0, 2, 0}, at) && Near(at, AxisY));
    EXPECT_FALSE(MF::LineLineCheckV2({}, AxisY, {1, 1, 0}, {1, 2, 0}, at));

    // Fixes the circle and the remaining arguments, so that the checks differ only in the segment.
    const auto onUnitCircle = [](Vec3 from, Vec3 to) {
        return MF::LineArcCheck({}, 1, from, to, 0, {}, {}, 0, AxisZ, {});
    };
    EXPECT_TRUE(Near(onUnitCircle({}, {0, -2, 0}), -AxisY));
    // The segment comes from a point 5 away, so it enters the circle at (3, 4) / 5.
    EXPECT_TRUE(Near(onUnitCircle({3, 4, 0}, {}), {0.6f, 0.8f, 0}));
    // A miss comes back as AxisZ, a point off the plane of the circle that no crossing can equal.
    EXPECT_EQ(onUnitCircle({2, 0, 0}, {3, 1, 0}), AxisZ);
}

TEST(TrianglePredicates, MeetLines) {
    // The two points only give the direction: both lie above the triangle, and the line is
    // extended down to z = 0.
    EXPECT_TRUE(Near(MF::TrianglePlaneIntersection(Corner, {0.2f, 0.2f, 1}, {0.2f, 0.2f, 2}, false),
                     {0.2f, 0.2f, 0}));
    // A line within the plane gives the first side it meets, here x = 0.
    EXPECT_TRUE(
        Near(MF::TrianglePlaneIntersection(Corner, {-1, 0.5f, 0}, {2, 0.5f, 0}, false), {0, 0.5f, 0}));
    // The start lies on a side. With true that contact is skipped, and the line is followed to the
    // long side, where x = 1 - 0.5.
    EXPECT_TRUE(
        Near(MF::TrianglePlaneIntersection(Corner, {0, 0.5f, 0}, {2, 0.5f, 0}, true), {0.5f, 0.5f, 0}));
    // A miss gives the zero vector, which is also a corner of this triangle, so the result alone
    // cannot tell the two apart.
    EXPECT_EQ(MF::TrianglePlaneIntersection(Corner, {2, 2, 0}, {3, 2, 0}, false), Vec3{});

    Vec3 at;
    EXPECT_TRUE(MF::LineSegmentTriangleCheck3d(Corner, {0.2f, 0.2f, 1}, {0.2f, 0.2f, -1}, at, 0.008f, false));
    EXPECT_TRUE(Near(at, {0.2f, 0.2f, 0}));
    // This version stops at the ends of the segment, and this one ends at z = 1 without reaching
    // the triangle.
    EXPECT_FALSE(MF::LineSegmentTriangleCheck3d(Corner, {0.2f, 0.2f, 2}, {0.2f, 0.2f, 1}, at, 0.008f, false));
    EXPECT_TRUE(MF::LineSegmentTriangleCheck3d(Corner, {0.5f, 0, 0}, {0.5f, 0, 1}, at, 0.008f, false));
    EXPECT_FALSE(MF::LineSegmentTriangleCheck3d(Corner, {0.5f, 0, 0}, {0.5f, 0, 1}, at, 0.008f, true))
        << "an ignored end on a side";

    Vec3 other;
    // Both lines go on past their points: the second is closest at z = 0, below its start at z =
    // 1.
    EXPECT_NEAR(MF::RayRayDist({}, AxisX, {0, 1, 1}, {0, 1, 2}, at, other), 1, 1e-6);
    EXPECT_TRUE(Near(at, {}) && Near(other, AxisY));
    // Parallel lines have no single closest pair, so the function has to settle on one.
    EXPECT_NEAR(MF::RayRayDist({}, AxisX, {5, 2, 0}, {6, 2, 0}, at, other), 2, 1e-6);
    EXPECT_TRUE(Near(at, {}) && Near(other, {0, 2, 0})) << "parallel lines: the first start and its foot";
}

TEST(TrianglePredicates, FindTheFootOfAPointCloseToALine) {
    // A line 0.75 long from (5, 5, 5); the point lies `offset` from the foot (5.125, 5.25, 5.25), across it.
    const Vec3 start{5, 5, 5};
    const Vec3 end{5.25f, 5.5f, 5.5f};
    const Vec3 foot{5.125f, 5.25f, 5.25f};
    // At right angles to the line: its direction is (1, 2, 2), and 2 * 1 - 1 * 2 = 0.
    const Vec3 across = Normalised({2, -1, 0});
    // The offsets shrink towards the spacing of floats near 5, about 5e-7, where a method that
    // subtracts large products would lose the foot.
    for (const float offset : {0.3f, 0.01f, 0.0005f, 0.00005f, 0.0f}) {
        const Vec3 point = foot + across * offset;
        EXPECT_TRUE(Near(MF::PtLineClosestPt(point, start, end), foot, 1e-5f)) << offset;
        EXPECT_NEAR(MF::PtLineDist(point, start, end, {}), offset, 1e-6) << offset;
    }
}

TEST(TrianglePredicates, FindTheClosestApproachOfNearlyParallelLines) {
    // Two lines near (5, 5, 5) whose closest points are `Offset` apart. Each is given by a point that lies
    // `StartA` or `Start1` along it from its closest point, and the point one further.
    const struct {
        const char* Name;
        double StartA, Start1, Offset;
    } layouts[] = {
        {"apart, given by their closest points", 0, 0, 0.25},
        {"apart, given by other points", -1, 2, 0.25},
        {"a hair apart", 0, 0, 0.0005},
        {"a hair apart, given by other points", 1, -2, 0.0005},
        {"crossing", -1, 2, 0},
    };
    const PreciseVec3 closestA{5, 5, 5};
    const PreciseVec3 alongA{1.0 / 3, 2.0 / 3, 2.0 / 3};
    const PreciseVec3 across = PreciseVec3{2, -1, 0} * (1 / std::sqrt(5.0));
    // At right angles to both vectors before it. Turning the second line towards it keeps that
    // line at right angles to across, so the shortest distance remains Offset at each angle.
    const PreciseVec3 turnedTo = Cross(alongA, across);
    constexpr double LeastAngle = 1e-6;
    constexpr double GreatestAngle = 2e-3;
    // Up to this angle the lines must be treated as parallel, with the first line's own start as
    // its point. Beyond it either answer is accepted.
    constexpr double LargestParallelAngle = 9e-5;
    constexpr double OnLineTolerance = 1e-5;
    // Must allow for the parallel answer. A start 1 away from the closest point adds a gap of at
    // most about 9e-5 at the largest parallel angle.
    constexpr double DistanceTolerance = 1e-3;

    for (const auto& [name, startA, start1, offset] : layouts) {
        int wrong = 0;
        double firstWrongAngle = 0;
        for (int step = 1; step * LeastAngle <= GreatestAngle; ++step) {
            const double angle = step * LeastAngle;
            const PreciseVec3 along1 = alongA * std::cos(angle) + turnedTo * std::sin(angle);
            // The points are computed in double and rounded to float only here, so that the input
            // carries no error beyond this last rounding.
            const Vec3 ptA = Rounded(closestA + alongA * startA);
            const Vec3 ptB = Rounded(closestA + alongA * (startA + 1));
            const Vec3 pt1 = Rounded(closestA + across * offset + along1 * start1);
            const Vec3 pt2 = Rounded(closestA + across * offset + along1 * (start1 + 1));
            Vec3 onA;
            Vec3 on1;
            const double distance = MF::RayRayDist(ptA, ptB, pt1, pt2, onA, on1);
            const bool right = std::isfinite(distance) && IsFinite(onA) && IsFinite(on1) &&
                               DistanceFromLine(onA, ptA, ptB) < OnLineTolerance &&
                               DistanceFromLine(on1, pt1, pt2) < OnLineTolerance &&
                               std::abs(distance - offset) < DistanceTolerance &&
                               (angle > LargestParallelAngle || onA == ptA);
            // Counts the failures and keeps the angle of the first, so that a broken layout gives
            // one message and not thousands.
            if (!right && wrong++ == 0) firstWrongAngle = angle;
        }
        EXPECT_EQ(wrong, 0) << name << ", first at an angle of " << firstWrongAngle;
    }
}

TEST(TrianglePredicates, FindTheNearestPoint) {
    Closest c;
    // A corner counts as inside, at distance 0.
    EXPECT_TRUE(MF::PtIsInsideTriangleSamePlane(Corner, AxisX, c.Point, c.No, c.Distance));
    EXPECT_EQ(c.Distance, 0);
    EXPECT_TRUE(MF::PtIsInsideTriangleSamePlane(Corner, {0.2f, 0.2f, 0}, c.Point, c.No, c.Distance));
    // No side is the nearest for a point within the triangle, which is reported as -1.
    EXPECT_EQ(c.No, -1);
    EXPECT_FALSE(MF::PtIsInsideTriangleSamePlane(Corner, {1, 1, 0}, c.Point, c.No, c.Distance));
    // The nearest point of x + y = 1 to (1, 1) is its middle, half a unit away in both x and y.
    EXPECT_TRUE(Near(c.Point, {0.5f, 0.5f, 0}));
    EXPECT_FLOAT_EQ(c.Distance, std::sqrt(0.5f));
    EXPECT_FALSE(
        MF::PtIsInsideTriangleSamePlaneExcludeLineEdges(Corner, AxisY, c.Point, c.No, c.Distance, 0.01f));
    // Only 0.005 from the side x = 0 and thus within the margin of 0.01, so the point does not
    // count as inside, but its distance is still 0.
    EXPECT_FALSE(MF::PtIsInsideTriangleSamePlaneExcludeLineEdges(Corner, {0.005f, 0.5f, 0}, c.Point, c.No,
                                                                 c.Distance, 0.01f));
    EXPECT_EQ(c.Distance, 0);

    // Returns the nearest point and also leaves its side number and distance in c, so a check of c
    // concerns the latest call.
    const auto nearest = [&](Vec3 to) {
        return MF::ClosestPtOnTriangle(to, Corner[0], Corner[1], Corner[2], c.No, c.Distance, c.Point);
    };
    EXPECT_TRUE(Near(nearest({2, 0, 0}), AxisX));
    EXPECT_TRUE(Near(nearest({0.2f, 0.2f, 3}), {0.2f, 0.2f, 0}));
    EXPECT_FLOAT_EQ(c.Distance, 3);
}

TEST(TrianglePredicates, ComparePlanes) {
    // The same corners in the opposite order, so the normal points to -z.
    const Triangle reversed{Corner[2], Corner[1], Corner[0]};
    const auto moved = [](Vec3 by) { return Triangle{Corner[0] + by, Corner[1] + by, Corner[2] + by}; };
    EXPECT_TRUE(MF::PlanesAreOnSamePlane(Corner, reversed));
    // A shift of 0.01 along the normal is enough to make it another plane.
    EXPECT_FALSE(MF::PlanesAreOnSamePlane(Corner, moved({0, 0, 0.01f})));
    // Two equal corners leave no plane to compare.
    EXPECT_FALSE(MF::PlanesAreOnSamePlane(Corner, {AxisX, AxisX, AxisY}));
    EXPECT_TRUE(MF::PlanesAreOnSamePlaneV2(Square(0, 1), Square(2, 3)));
    EXPECT_TRUE(MF::TrisIsOnSamePlane(Corner, moved(AxisX)));
    // The direction of the normal matters here, whereas PlanesAreOnSamePlane ignores it.
    EXPECT_FALSE(MF::TrisIsOnSamePlane(Corner, reversed));
    EXPECT_TRUE(MF::TrisOverlap(Corner, reversed));
    // The moved triangle touches the first only at the corner (1, 0, 0), which is no overlap.
    EXPECT_FALSE(MF::TrisOverlap(Corner, moved(AxisX)));
    // In these three cases the result is the part of AxisY that lies in the triangle's plane,
    // brought to length 1. In the plane y = 0 nothing of it is left, hence the zero vector.
    EXPECT_EQ(MF::GetTriangleDownDiretion(Corner), AxisY);
    EXPECT_EQ(MF::GetTriangleDownDiretion({Vec3{}, AxisX, AxisZ}), Vec3{});
    EXPECT_TRUE(Near(MF::GetTriangleDownDiretion({Vec3{}, AxisX, {0, 1, 1}}), Normalised({0, 1, 1})));
}

TEST(PolygonPredicates, SkipPointsInLineForThePlane) {
    const Points outline{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}};
    // The first three points are in line and span no plane, so the search moves on by one.
    EXPECT_EQ(MF::ExtractAnArbitraryTrisFromEdge(outline), (Triangle{outline[1], outline[2], outline[3]}));
    EXPECT_EQ(MF::GetNormalOfPolygon(outline), AxisZ);
    // Too few points give a zero normal here, while the inside test below throws for the same
    // input.
    EXPECT_EQ(MF::GetNormalOfPolygon(Points{{}, AxisX}), Vec3{});
    // The foot is on the plane of the outline and may lie outside the outline itself.
    EXPECT_TRUE(Near(MF::PerpPtOnEdge({3, 4, 5}, outline), {3, 4, 0}));

    Closest c;
    // Starts as true, so that the check below shows it is cleared for a point off the sides.
    bool onSide = true;
    EXPECT_TRUE(
        MF::PtIsInsidePolygonSamePlaneVer2(outline, {1.5f, 0.2f, 0}, c.Point, c.No, c.Distance, onSide));
    EXPECT_FALSE(onSide);
    EXPECT_THROW(MF::PtIsInsidePolygonSamePlaneVer2(Points{{}, AxisX}, {}, c.Point, c.No, c.Distance, onSide),
                 Failure);

    // The first three corners are in line, so the reference normal must come from further on: without one,
    // every side's angle would count alike and a notch would add to the turn instead of taking from it.
    const Points ell{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
    // The third point is in the notch: within the square around the shape but outside the shape.
    const struct {
        Vec3 Point;
        bool Inside;
    } cases[] = {{{0.5f, 1.5f, 0}, true}, {{1.5f, 0.5f, 0}, true}, {{1.5f, 1.5f, 0}, false}};
    for (const auto& [point, inside] : cases) {
        EXPECT_EQ(MF::PtIsInsidePolygonSamePlaneVer2(ell, point, c.Point, c.No, c.Distance, onSide), inside)
            << point;
    }
}

TEST(PolygonPredicates, CountTurnsOverAllLoops) {
    Closest c;
    // A point on a side counts as inside.
    EXPECT_TRUE(IsInsideLoops({Square(0, 1)}, {1, 0.5f, 0}, c));
    EXPECT_FALSE(IsInsideLoops({Square(0, 1)}, {2, 0.5f, 0}, c));
    EXPECT_TRUE(Near(c.Point, {1, 0.5f, 0}));
    EXPECT_FALSE(IsInsideLoops({}, {}, c));
    // Without any side there is no nearest point, and the distance remains at its large starting
    // value.
    EXPECT_EQ(c.Distance, 1e9f);
    // Two loops that run the same way add their turns, so the point in both is inside. With the
    // inner loop reversed the turns cancel to zero and it becomes a hole.
    EXPECT_TRUE(IsInsideLoops({Square(0, 3), Square(1, 2)}, {1.5f, 1.5f, 0}, c));
    EXPECT_FALSE(IsInsideLoops({Square(0, 3), Backwards(Square(1, 2))}, {1.5f, 1.5f, 0}, c));
    for (int step = 1; step < 30; ++step) {
        // Lies on the line y = 1 through the hole's lower side, but left of the hole, as x stays
        // below 1. That side is seen at an angle of zero, where rounding could spoil the sum.
        const Vec3 inLineWithTheHole{static_cast<float>(step) / 30, 1, 0};
        EXPECT_TRUE(IsInsideLoops({Square(0, 3), Backwards(Square(1, 2))}, inLineWithTheHole, c)) << step;
    }
}

TEST(PolygonPredicates, MeetSegments) {
    const Points square = Square(0, 1);
    // The corners moved on by one, so that side i runs from square[i] to ends[i] and the last side
    // closes the loop.
    const Points ends{square[1], square[2], square[3], square[0]};
    const struct {
        Segment Line;
        bool Meets;
        // Expected even without a meeting: the second segment stops at z = 1, and the point where
        // its line crosses the plane is still reported.
        Vec3 At;
        bool OnSide;
    } cases[] = {
        {{{0.5f, 0.5f, 1}, {0.5f, 0.5f, -1}}, true, {0.5f, 0.5f, 0}, false},
        {{{0.5f, 0.5f, 2}, {0.5f, 0.5f, 1}}, false, {0.5f, 0.5f, 0}, false},
        {{{1.5f, 0.5f, 1}, {1.5f, 0.5f, -1}}, false, {1.5f, 0.5f, 0}, false},
        {{{-1, 0.5f, 0}, {0.5f, 0.5f, 0}}, true, {0, 0.5f, 0}, true},
    };
    for (const auto& [line, meets, expectedAt, expectedOnSide] : cases) {
        Vec3 at;
        bool onSide = false;
        EXPECT_EQ(MF::LineSegmentPolygonInt(line.Start, line.End, square, square, ends, at, false), meets);
        EXPECT_TRUE(Near(at, expectedAt));
        // This version takes the corners alone instead of separate starts and ends. It must give
        // the same answer and also tells whether the point is on a side.
        EXPECT_EQ(MF::LineSegmentPolygonIntVer2(line.Start, line.End, square, at, onSide, false), meets);
        EXPECT_EQ(onSide, expectedOnSide);
    }
}

}  // namespace
}  // namespace blockwright
