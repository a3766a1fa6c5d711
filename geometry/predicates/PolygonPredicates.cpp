/*
 * Answers questions about flat outlines: their plane, their perimeter, whether a point lies inside
 * and whether a segment meets them. A point counts as inside when it is close enough to a side or
 * when the sides wind around it. The segment tests share MeetsRegion, which finds the point in the
 * outline's plane and hands it to one of the two inside tests. The plane comes from three
 * consecutive corners that are not in line.
 */
#include <algorithm>

#include "geometry/predicates/MiscFunctions.h"
#include "geometry/predicates/SideSearch.h"
#include "geometry/predicates/TriangleParts.h"
#include "geometry/predicates/Winding.h"
#include "platform/Failure.h"

namespace blockwright {
namespace {

/// A segment that passes through the plane of `loop` meets the region when `isInside` says so of the point.
/// One that is parallel to the plane meets it where it crosses a side.
template <typename InsideTest>
bool MeetsRegion(Segment segment, std::span<const Vec3> loop, bool ignoreEnds, Vec3& meeting, bool& onSide,
                 InsideTest isInside) {
    // The fraction is the position along the segment, 0 at its start and 1 at its end; it is empty
    // for a segment that the side search has to handle instead.
    const std::optional<float> fraction =
        FractionAtPlane(segment, MiscFunctions::ExtractAnArbitraryTrisFromEdge(loop));
    if (!fraction) {
        const SideCrossing crossing = FirstSideCrossing(segment, SidesOfLoop(loop), ignoreEnds);
        meeting = crossing.Point;
        onSide = crossing.Found;
        return crossing.Found;
    }
    meeting = segment.Start + segment.Direction() * *fraction;
    // This has to come before isInside: LineSegmentPolygonIntVer2 passes a test that writes the
    // same variable, and a later reset would wipe its answer. The range check comes first, so a
    // plane met beyond the segment's ends leaves false here, though meeting is already set.
    onSide = false;
    return *fraction >= 0 && *fraction <= 1 && isInside(meeting);
}

}  // namespace

Triangle MiscFunctions::ExtractAnArbitraryTrisFromEdge(std::span<const Vec3> Edge) {
    const std::size_t count = Edge.size();
    // Indices wrap, so triples across the closing corner are tried too. A repeated corner makes a
    // side without length, which IsParallel3d counts as parallel, so that triple is passed over.
    // An empty outline never reaches the modulo.
    for (std::size_t i = 0; i < count; ++i) {
        const Triangle triple{Edge[i], Edge[(i + 1) % count], Edge[(i + 2) % count]};
        if (!IsParallel3d(triple[0], triple[1], triple[1], triple[2])) return triple;
    }
    return {};
}

float MiscFunctions::GetPerimeterByVetrtices(std::span<const Vec3> Vert) {
    float perimeter = 0;
    // The modulo adds the closing side: a unit square gives 4, and two points 3 apart give 6,
    // there and back.
    for (std::size_t i = 0; i < Vert.size(); ++i) perimeter += Distance(Vert[i], Vert[(i + 1) % Vert.size()]);
    return perimeter;
}

Vec3 MiscFunctions::PerpPtOnEdge(Vec3 Pt, std::span<const Vec3> Edge) {
    const Triangle plane = ExtractAnArbitraryTrisFromEdge(Edge);
    // A line through Pt along the plane's normal meets the plane at the foot of Pt.
    return TrianglePlaneIntersection(plane, Pt, Pt + NormalOf(plane), false);
}

bool MiscFunctions::PtIsInsidePolygonSamePlane(std::span<const Vec3> SPtArr, std::span<const Vec3> EPtArr,
                                               Vec3 P1, Vec3& ClosestPt, int& ClosestPointNo,
                                               float& ClosestDist) {
    const std::vector<Segment> sides = SidesBetween(SPtArr, EPtArr);
    const SidePoint nearest = NearestSidePoint(P1, sides);
    // The side test comes first, so the winding angle is not computed for a point on a side. The
    // normal is taken from consecutive entries of SPtArr, so those starts have to span the plane.
    const bool inside = nearest.Distance < OnSideDistance ||
                        IsWholeTurns(WindingAngle(P1, GetNormalOfPolygon(SPtArr), sides));
    ReportClosest(inside, P1, nearest, ClosestPt, ClosestPointNo, ClosestDist);
    return inside;
}

bool MiscFunctions::PtIsInsidePolygonSamePlaneVer2(std::span<const Vec3> PolygonVects, Vec3 P1,
                                                   Vec3& ClosestPt, int& ClosestPointNo, float& ClosestDist,
                                                   bool& Isalongline) {
    // The rotation below relies on this check too, since sides.end() - 1 needs at least one side.
    // It turns sides 0, 1, 2, 3 into 3, 0, 1, 2.
    if (PolygonVects.size() < 3) throw Failure("A polygon has fewer than three points");
    std::vector<Segment> sides = SidesOfLoop(PolygonVects);
    // The closing side wins a tie for the nearest.
    std::rotate(sides.begin(), sides.end() - 1, sides.end());
    const SidePoint nearest = NearestSidePoint(P1, sides);
    Isalongline = nearest.Distance < OnSideDistance;
    const bool inside =
        Isalongline || IsWholeTurns(WindingAngle(P1, GetNormalOfPolygon(PolygonVects), sides));
    ReportClosest(inside, P1, nearest, ClosestPt, ClosestPointNo, ClosestDist);
    return inside;
}

bool MiscFunctions::LineSegmentPolygonInt(Vec3 P1, Vec3 P2, std::span<const Vec3> PolyV3Arr,
                                          std::span<const Vec3> SPts, std::span<const Vec3> EPts, Vec3& IntPt,
                                          bool IgnoreLineEndPts) {
    bool onSide = false;
    // PolyV3Arr gives the plane, and also the sides that a parallel segment is tested against;
    // SPts and EPts matter only for a segment that passes through the plane.
    return MeetsRegion({P1, P2}, PolyV3Arr, IgnoreLineEndPts, IntPt, onSide, [&](Vec3 point) {
        SidePoint closest;
        int closestNo = 0;
        return PtIsInsidePolygonSamePlane(SPts, EPts, point, closest.Point, closestNo, closest.Distance);
    });
}

bool MiscFunctions::LineSegmentPolygonIntVer2(Vec3 P1, Vec3 P2, std::span<const Vec3> PolyV3Arr, Vec3& IntPt,
                                              bool& IsAlongLine, bool IgnoreLineEndPts) {
    return MeetsRegion({P1, P2}, PolyV3Arr, IgnoreLineEndPts, IntPt, IsAlongLine, [&](Vec3 point) {
        SidePoint closest;
        int closestNo = 0;
        return PtIsInsidePolygonSamePlaneVer2(PolyV3Arr, point, closest.Point, closestNo, closest.Distance,
                                              IsAlongLine);
    });
}

}  // namespace blockwright
