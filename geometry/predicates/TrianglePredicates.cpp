/*
 * Tells how points, lines and other triangles lie to a triangle. The inside tests measure the
 * distance to the nearest side and ask whether the sides wind one full turn around the point; they
 * expect a point in the triangle's plane and do not check that. The segment test first finds the
 * hit in the plane and then judges it in the same two ways. The overlap and closest-point tests
 * build on the inside tests.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "geometry/predicates/MiscFunctions.h"
#include "geometry/predicates/PreciseVec3.h"
#include "geometry/predicates/SideSearch.h"
#include "geometry/predicates/TriangleParts.h"
#include "geometry/predicates/Winding.h"

namespace blockwright {
namespace {

constexpr float InsideTurnTolerance = 0.02f;
constexpr double CoplanarTolerance = 1e-5;

/// Measured about the back normal, so that for a point exactly on a side the half turn of that side cancels
/// the other two, and the point is not inside.
bool WindsOnceAround(const Triangle& triangle, Vec3 point, float tolerance) {
    // At a corner the winding angle is not a number. It fails both comparisons in IsEq, so a
    // corner is not inside either.
    return MiscFunctions::IsEq(FullTurn, WindingAngle(point, BackNormalOf(triangle), SidesOf(triangle)),
                               tolerance);
}

bool HasCollapsedSide(const Triangle& triangle) {
    constexpr double ShortestSide = 1e-5;
    return std::ranges::any_of(SidesOf(triangle),
                               [](Segment side) { return Length(side.Direction()) < ShortestSide; });
}

bool ReachesWellInto(const Triangle& guest, const Triangle& host) {
    constexpr float Margin = 0.01f;
    // The centroid covers what the corners miss: for two equal triangles the three corners lie on
    // the host's sides and are refused, while the centroid lies well inside.
    const std::array probes{guest[0], guest[1], guest[2], CentroidOf(guest)};
    return std::ranges::any_of(probes, [&](Vec3 probe) {
        SidePoint closest;
        int closestNo = 0;
        return MiscFunctions::PtIsInsideTriangleSamePlaneExcludeLineEdges(
            host, probe, closest.Point, closestNo, closest.Distance, Margin);
    });
}

}  // namespace

Vec3 MiscFunctions::TrianglePlaneIntersection(const Triangle& TriangleVects, Vec3 P1, Vec3 P2,
                                              bool IgnoreLineEndPts) {
    Vec3 onPlane;
    // A line that is not parallel to the plane has its answer here. The sides are searched only
    // for a parallel one, and are then taken to lie in the same plane as the line.
    if (TrianglePlaneIntersectionBoolNoParallel(TriangleVects, P1, P2, onPlane, false)) return onPlane;
    return FirstSideCrossing({P1, P2}, SidesOf(TriangleVects), IgnoreLineEndPts).Point;
}

bool MiscFunctions::TrianglePlaneIntersectionBoolNoParallel(const Triangle& TriangleVects, Vec3 P1, Vec3 P2,
                                                            Vec3& IntPt, bool /*IgnoreLineEndPts*/) {
    const std::optional<float> fraction = FractionAtPlane({P1, P2}, TriangleVects);
    // The line has no ends here: a fraction below 0 or above 1 gives a point beyond P1 or P2. A
    // parallel line leaves a zero vector in IntPt.
    IntPt = fraction ? P1 + (P2 - P1) * *fraction : Vec3{};
    return fraction.has_value();
}

Vec3 MiscFunctions::PtLineClosestPt(Vec3 Pt, Vec3 SPt, Vec3 EPt) {
    constexpr double OnLineTolerance = 1e-6;
    // The cross product's length is the distance from the line times the length from SPt to EPt.
    // Besides points on the line, this catches SPt equal to EPt, which would make the division
    // below one by zero.
    if (Length(GetNormal(SPt, Pt, EPt)) < OnLineTolerance) return Pt;
    // By projection on the line, which holds however close the point is to it.
    const PreciseVec3 along = Towards(SPt, EPt);
    // The position is not limited to the stretch between the points. For Pt (1,1,0) and a line
    // from the origin to (4,0,0) it is 4 / 16 = 0.25, which gives (1,0,0).
    return Rounded(Precise(SPt) + along * (Dot(Towards(SPt, Pt), along) / Dot(along, along)));
}

double MiscFunctions::PtLineDist(Vec3 Pt, Vec3 SPt, Vec3 EPt, Vec3 /*ClosestPt*/) {
    return Distance(Pt, PtLineClosestPt(Pt, SPt, EPt));
}

double MiscFunctions::RayRayDist(Vec3 PtA, Vec3 PtB, Vec3 Pt1, Vec3 Pt2, Vec3& IntPtA, Vec3& IntPt1) {
    constexpr double ParallelTolerance = 1e-4;
    const PreciseVec3 alongA = Towards(PtA, PtB);
    const PreciseVec3 along1 = Towards(Pt1, Pt2);
    const PreciseVec3 acrossBoth = Cross(alongA, along1);
    // Parallel lines have no single nearest pair, so PtA is taken and projected on the other line.
    // The length also shrinks with the two directions, so very short ones end up here too.
    if (Length(acrossBoth) < ParallelTolerance) {
        IntPtA = PtA;
        IntPt1 = PtLineClosestPt(PtA, Pt1, Pt2);
        return Distance(IntPtA, IntPt1);
    }
    // The join of the nearest points is perpendicular to both lines. Those two conditions, solved for the
    // positions along the lines by Cramer's rule, have the determinant |alongA x along1|^2, which the
    // parallel test keeps clear of zero.
    const PreciseVec3 between = Towards(PtA, Pt1);
    const double determinant = Dot(acrossBoth, acrossBoth);
    // With A running from the origin along (1,0,0) and the other line from (2,-1,3) along (0,1,0),
    // the positions are 2 and 1. The nearest points are (2,0,0) and (2,0,3), 3 apart.
    const PreciseVec3 nearestA =
        Precise(PtA) + alongA * (Dot(Cross(between, along1), acrossBoth) / determinant);
    const PreciseVec3 nearest1 =
        Precise(Pt1) + along1 * (Dot(Cross(between, alongA), acrossBoth) / determinant);
    IntPtA = Rounded(nearestA);
    IntPt1 = Rounded(nearest1);
    // Measured before rounding, so it can differ slightly from the distance between the two out
    // points.
    return Length(nearest1 - nearestA);
}

bool MiscFunctions::LineSegmentTriangleCheck3d(const Triangle& TriangleVects, Vec3 P1, Vec3 P2,
                                               Vec3& IntPtVar, float ToleranceVar, bool IgnoreLineEndPts) {
    constexpr float Overhang = 1e-5f;
    const Vec3 hit = TrianglePlaneIntersection(TriangleVects, P1, P2, IgnoreLineEndPts);
    // Written before the tests, so the caller gets the point even when the answer is false.
    IntPtVar = hit;
    // Between the ends the two differences have opposite signs: for ends 0 and 4, a hit at 1 gives
    // -3 and a hit at 5 gives 5. On an axis along which the segment does not move the product is
    // about 0, which the small positive limit lets through.
    const auto betweenEnds = [&](int axis) { return (hit - P1)[axis] * (hit - P2)[axis] < Overhang; };
    if (!betweenEnds(0) || !betweenEnds(1) || !betweenEnds(2)) return false;

    const bool clearOfEnds = Distance(hit, P1) > IgnoredEndDistance && Distance(hit, P2) > IgnoredEndDistance;
    const bool onSide = NearestSidePoint(hit, SidesOf(TriangleVects)).Distance < ToleranceVar;
    // A hit on a side counts at once unless it lies at an end that is to be ignored. Such a hit
    // still goes on to the winding test, where ToleranceVar is an angle in radians instead of a
    // distance.
    if (onSide && (!IgnoreLineEndPts || clearOfEnds)) return true;
    return WindsOnceAround(TriangleVects, hit, ToleranceVar);
}

bool MiscFunctions::PtTriangleLinesCheck(Vec3 PVar, Vec3 P1, Vec3 P2, Vec3 P3) {
    constexpr float Tolerance = 1e-6f;
    return std::ranges::any_of(SidesOf({P1, P2, P3}), [&](Segment side) {
        return PointLineCheck3d(PVar, side.Start, side.End, Tolerance);
    });
}

bool MiscFunctions::PtIsInsideTriangleSamePlane(const Triangle& TriangleVects, Vec3 P1, Vec3& ClosestPt,
                                                int& ClosestPointNo, float& ClosestDist) {
    const SidePoint nearest = NearestSidePoint(P1, SidesOf(TriangleVects));
    const bool inside =
        nearest.Distance < OnSideDistance || WindsOnceAround(TriangleVects, P1, InsideTurnTolerance);
    ReportClosest(inside, P1, nearest, ClosestPt, ClosestPointNo, ClosestDist);
    return inside;
}

bool MiscFunctions::PtIsInsideTriangleSamePlaneExcludeLineEdges(const Triangle& TriangleVects, Vec3 P1,
                                                                Vec3& ClosestPt, int& ClosestPointNo,
                                                                float& ClosestDist, float Tolerance) {
    const SidePoint nearest = NearestSidePoint(P1, SidesOf(TriangleVects));
    const bool onSide = nearest.Distance < Tolerance;
    const bool inside = !onSide && WindsOnceAround(TriangleVects, P1, InsideTurnTolerance);
    // A point on a side is refused but still reported as its own closest point at distance 0. A
    // caller can thus tell it from a point outside, which gets a larger distance.
    ReportClosest(inside || onSide, P1, nearest, ClosestPt, ClosestPointNo, ClosestDist);
    return inside;
}

Vec3 MiscFunctions::ClosestPtOnTriangle(Vec3 Pt, Vec3 V1, Vec3 V2, Vec3 V3, int& ClosestPointNo,
                                        float& ClosestDist, Vec3& PerpPt) {
    const Triangle triangle{V1, V2, V3};
    // The line runs through Pt along the normal, so it meets the plane at the foot of the
    // perpendicular.
    PerpPt = TrianglePlaneIntersection(triangle, Pt, Pt + BackNormalOf(triangle), false);
    Vec3 closest;
    PtIsInsideTriangleSamePlane(triangle, PerpPt, closest, ClosestPointNo, ClosestDist);
    // The inside test measured from PerpPt, so its distance is replaced by the one from Pt. For a
    // point 3 above the inside of the triangle it reported 0, and the result is 3.
    ClosestDist = Distance(Pt, closest);
    return closest;
}

Vec3 MiscFunctions::GetTriangleDownDiretion(const Triangle& TriangleVects) {
    constexpr float LevelTolerance = 1e-5f;
    const Vec3 normal = BackNormalOf(TriangleVects);
    // This runs level within the plane. Crossing it with the normal again turns it by a quarter
    // within the plane, onto the line of steepest slope. A level triangle has no such line: the
    // product vanishes, and a zero vector is returned instead of normalising it.
    const Vec3 contour = Cross(normal, -AxisY);
    return Length(contour) < LevelTolerance ? Vec3{} : Normalised(Cross(normal, contour));
}

bool MiscFunctions::PlanesAreOnSamePlane(const Triangle& Tr1, const Triangle& Tr2) {
    // A triangle with two equal corners has a zero normal, which would pass both the parallel test
    // and the distance test against whatever it is compared with.
    if (HasCollapsedSide(Tr1) || HasCollapsedSide(Tr2)) return false;
    const Vec3 normal = NormalOf(Tr1);
    // Opposite normals count as parallel, so triangles facing opposite ways can share a plane
    // here, unlike in TrisIsOnSamePlane.
    if (!IsParallel3d({}, normal, {}, NormalOf(Tr2))) return false;

    // One step between the triangles would do, but any one of them may be spoilt by rounding.
    const Vec3 centroid2 = CentroidOf(Tr2);
    const std::array steps{centroid2 - CentroidOf(Tr1), centroid2 - Tr1[0], Tr2[1] - Tr1[1], Tr2[1] - Tr1[2]};
    return std::ranges::any_of(steps,
                               [&](Vec3 step) { return std::abs(Dot(normal, step)) < CoplanarTolerance; });
}

bool MiscFunctions::PlanesAreOnSamePlaneV2(std::span<const Vec3> Tr1, std::span<const Vec3> Tr2) {
    return PlanesAreOnSamePlane(ExtractAnArbitraryTrisFromEdge(Tr1), ExtractAnArbitraryTrisFromEdge(Tr2));
}

bool MiscFunctions::TrisIsOnSamePlane(const Triangle& Tr1, const Triangle& Tr2) {
    const Vec3 normal = NormalOf(Tr1);
    // The facing must agree as well. The normal is not normalised, so the tolerance applies to the
    // distance between the planes times twice the area of Tr1.
    return VectSameDir(normal, NormalOf(Tr2)) &&
           IsEq(0, Dot(CentroidOf(Tr2) - CentroidOf(Tr1), normal), static_cast<float>(CoplanarTolerance));
}

bool MiscFunctions::TrisOverlap(const Triangle& Tri1, const Triangle& Tri2) {
    // Both ways are needed: when a small triangle lies near a corner of a large one, none of the
    // large one's probes need fall in the small one.
    return ReachesWellInto(Tri1, Tri2) || ReachesWellInto(Tri2, Tri1);
}

}  // namespace blockwright
