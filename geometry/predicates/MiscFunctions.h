#pragma once

#include <memory>
#include <span>

#include "geometry/PosDir.h"
#include "platform/values/RenderMesh.h"
#include "platform/values/Vec3.h"

namespace blockwright {

class Obj3dCls;
class PseudoMeshEdgeVertices;

/// The library of geometric predicates and constructions. It has no state; a class that holds one calls it
/// `MF`.
///
/// Angles are in radians unless said otherwise. Tolerances are absolute, and several bound a product of
/// lengths, not a distance. Degenerate input is no error: it gives false, the zero vector or not-a-number.
/// Arguments taken by plain reference are results; `ClosestPointNo` is always set to -1.
class MiscFunctions {
public:
    // Vectors, directions and angles (VectorPredicates.cpp).

    /// (Pt1 - PtO) x (Pt2 - PtO), not normalised.
    static Vec3 GetNormal(Vec3 PtO, Vec3 Pt1, Vec3 Pt2);
    /// The centroid.
    static Vec3 TriangleMidPt(Vec3 P1, Vec3 P2, Vec3 P3);
    /// True when the two differ by strictly less than `tolerance`.
    static bool IsEq(float V1, float V2, float tolerance);
    /// True within about 11 degrees (for equal lengths), and when either vector is zero.
    static bool VectSameDir(Vec3 V1, Vec3 V2);
    /// True within a right angle; false when either vector is zero.
    static bool VectWithinSameDir(Vec3 V1, Vec3 V2);
    /// The angle at `PtOrigin`, 0 to pi; not a number when a side has no length. A cosine within `Tolerance`
    /// of 1 or -1 counts as exactly that.
    static float FindAngle(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, float Tolerance);
    /// The same angle measured about `RefNormal`, 0 to 2 pi.
    static double FindAngleCW(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, Vec3 RefNormal, float Tolerance);
    /// True when the turn from `Pt1` to `Pt2` about `PtO` has its normal along `NormalVector`.
    static bool AngleIsClockwise(Vec3 PtO, Vec3 Pt1, Vec3 Pt2, Vec3 NormalVector);
    /// True when Pt1->Pt2 is parallel to PtA->PtB in either sense, or either has no length.
    static bool IsParallel3d(Vec3 Pt1, Vec3 Pt2, Vec3 PtA, Vec3 PtB);
    /// True when the directions (DX1, DY1) and (DX2, DY2) have a cross product below 0.01.
    static bool IsParallelXY(float DX1, float DX2, float DY1, float DY2);
    /// The angle that an arc spans; 0 for a radius of next to nothing.
    static float GetAngleToCreateArc(float Radius, float ArcLength);
    /// The point `HLength` from `InitPt` in the direction `Ang`, in the plane z = 0.
    static Vec3 PointHLengthAngleXY(Vec3 InitPt, float HLength, float Ang);
    /// `WPos` turned about `RotPtWPos` by Euler angles in degrees.
    static Vec3 RotateV3AroundPoint(Vec3 WPos, Vec3 RotPtWPos, float XRot, float YRot, float ZRot);
    /// `WPos` turned about an axis through `RotPtWPos`, and `DirVar` turned with it.
    static PosDir RotateV3AroundPointV2(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3, float RotationInDeg,
                                        Vec3 DirVar);
    /// The normal of the first three consecutive points that are not in line, or zero.
    static Vec3 GetNormalOfPolygon(std::span<const Vec3> Poly);

    // Points and lines (LinePredicates.cpp).

    /// True when the points differ by less than `Tolerance` on every axis.
    static bool PointPointCheck3d(Vec3 Pt1, Vec3 Pt2, float Tolerance);
    /// The same within 0.1, on z as well.
    static bool PointPointCheckXY(Vec3 Pt1, Vec3 Pt2);
    /// True when `PtX` lies on the segment, ends included. `Tolerance` bounds length times distance.
    static bool PointLineCheck3d(Vec3 PtX, Vec3 Pt1, Vec3 Pt2, float Tolerance);
    /// The same with z ignored.
    static bool PointLineCheck2XY(Vec3 PtX, Vec3 Pt1, Vec3 Pt2);
    /// The foot of `PtA` on the endless line; `MagnitudeVar` is its signed distance from `Pt1`.
    static Vec3 ClosestPointAlongRay(Vec3 PtA, Vec3 Pt1, Vec3 Pt2, float& MagnitudeVar);
    /// The point of the segment nearest to `PtA`.
    static Vec3 ClosestPointAlongLine(Vec3 PtA, Vec3 Pt1, Vec3 Pt2);
    /// The distance from `point` to the endless line through `origin` and `target`.
    static float PointToRayDistance(Vec3 point, Vec3 origin, Vec3 target);
    /// Where two endless lines of one plane cross, as a point of the second. Not finite for parallel lines.
    static Vec3 GetIntPtAtSamePlane(Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e);
    /// True when two segments cross or touch; parallel ones never do. `RetIntPt` is where their lines cross.
    static bool LineLineCheckSamePlane(Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e, Vec3& RetIntPt);
    /// The same, but false for segments that meet end to end.
    static bool LineLineCheckSamePlaneExcludeEndPtEndPtConn(Vec3 v1s, Vec3 v1e, Vec3 v2s, Vec3 v2e,
                                                            Vec3& RetIntPt);

    // Crossings in the xy plane (FlatCrossings.cpp).

    /// True when two segments cross; parallel ones only when they meet end to end.
    static bool LineLineCheckV2(Vec3 SPt1, Vec3 EPt1, Vec3 SPt2, Vec3 EPt2, Vec3& PtIntersectionReturn);
    /// A crossing of the segment with the circle about `PtC`, or else `IntPt1`. The other arguments after
    /// `Pt2` have no effect.
    static Vec3 LineArcCheck(Vec3 PtC, float Radius, Vec3 Pt1, Vec3 Pt2, float RetDiscriminant, Vec3 PtR1,
                             Vec3 PtR2, int NoOfInt, Vec3 IntPt1, Vec3 IntPt2);

    // Triangles and planes (TrianglePredicates.cpp).

    /// Where the endless line meets the triangle's plane. For a parallel line: the segment's crossing with
    /// the triangle's sides that is nearest to `P1`, or zero.
    static Vec3 TrianglePlaneIntersection(const Triangle& TriangleVects, Vec3 P1, Vec3 P2,
                                          bool IgnoreLineEndPts);
    /// The same, but false and zero for a parallel line. `IgnoreLineEndPts` has no effect.
    static bool TrianglePlaneIntersectionBoolNoParallel(const Triangle& TriangleVects, Vec3 P1, Vec3 P2,
                                                        Vec3& IntPt, bool IgnoreLineEndPts);
    /// The foot of `Pt` on the endless line. `Pt` itself when the line has no length, or when the line's
    /// length times the point's distance from it is below 1e-6.
    static Vec3 PtLineClosestPt(Vec3 Pt, Vec3 SPt, Vec3 EPt);
    /// The distance to that foot. `ClosestPt` has no effect.
    static double PtLineDist(Vec3 Pt, Vec3 SPt, Vec3 EPt, Vec3 ClosestPt);
    /// The distance between two endless lines, and the point of each that is nearest to the other. The lines
    /// count as parallel when the cross product of `PtB` - `PtA` and `Pt2` - `Pt1`, unnormalised, is shorter
    /// than 1e-4, so two short lines count as parallel at any angle. Then `IntPtA` is `PtA`, and `IntPt1` its
    /// foot on the second line; a second line without length gives `PtA` itself as `IntPt1`.
    static double RayRayDist(Vec3 PtA, Vec3 PtB, Vec3 Pt1, Vec3 Pt2, Vec3& IntPtA, Vec3& IntPt1);
    /// True when the segment passes through the triangle or within `ToleranceVar` of a side.
    /// `IgnoreLineEndPts` leaves out an end of the segment that rests on a side. Beware that a parallel
    /// segment which crosses no side is judged as if it met the plane at the origin.
    static bool LineSegmentTriangleCheck3d(const Triangle& TriangleVects, Vec3 P1, Vec3 P2, Vec3& IntPtVar,
                                           float ToleranceVar, bool IgnoreLineEndPts);
    /// True when `PVar` lies on a side of the triangle.
    static bool PtTriangleLinesCheck(Vec3 PVar, Vec3 P1, Vec3 P2, Vec3 P3);
    /// True when a point of the triangle's plane lies in it or on a side.
    static bool PtIsInsideTriangleSamePlane(const Triangle& TriangleVects, Vec3 P1, Vec3& ClosestPt,
                                            int& ClosestPointNo, float& ClosestDist);
    /// The same, but false within `Tolerance` of a side.
    static bool PtIsInsideTriangleSamePlaneExcludeLineEdges(const Triangle& TriangleVects, Vec3 P1,
                                                            Vec3& ClosestPt, int& ClosestPointNo,
                                                            float& ClosestDist, float Tolerance);
    /// The point of the triangle nearest to `Pt`; `PerpPt` is the foot of `Pt` on its plane.
    static Vec3 ClosestPtOnTriangle(Vec3 Pt, Vec3 V1, Vec3 V2, Vec3 V3, int& ClosestPointNo,
                                    float& ClosestDist, Vec3& PerpPt);
    /// The unit vector along the triangle's steepest line, pointing *up* it; zero for a level triangle.
    static Vec3 GetTriangleDownDiretion(const Triangle& TriangleVects);
    /// True when the triangles lie in one plane, facing either way. False when two corners of one coincide.
    static bool PlanesAreOnSamePlane(const Triangle& Tr1, const Triangle& Tr2);
    /// The same for two outlines.
    static bool PlanesAreOnSamePlaneV2(std::span<const Vec3> Tr1, std::span<const Vec3> Tr2);
    /// True when the triangles lie in one plane and face the same way.
    static bool TrisIsOnSamePlane(const Triangle& Tr1, const Triangle& Tr2);
    /// True when a corner or the centroid of one coplanar triangle lies well inside the other.
    static bool TrisOverlap(const Triangle& Tri1, const Triangle& Tri2);

    // Polygons and outlines (PolygonPredicates.cpp).

    /// The first three consecutive points that are not in line, or three zero points.
    static Triangle ExtractAnArbitraryTrisFromEdge(std::span<const Vec3> Edge);
    /// The length of the closed loop through the points.
    static float GetPerimeterByVetrtices(std::span<const Vec3> Vert);
    /// The foot of `Pt` on the plane of the outline.
    static Vec3 PerpPtOnEdge(Vec3 Pt, std::span<const Vec3> Edge);
    /// True when a point of the outline's plane lies on a side or the sides, of any number of loops, wind
    /// around it.
    static bool PtIsInsidePolygonSamePlane(std::span<const Vec3> SPtArr, std::span<const Vec3> EPtArr,
                                           Vec3 P1, Vec3& ClosestPt, int& ClosestPointNo, float& ClosestDist);
    /// The same for one loop of at least three points; `Isalongline` tells a point on a side.
    static bool PtIsInsidePolygonSamePlaneVer2(std::span<const Vec3> PolygonVects, Vec3 P1, Vec3& ClosestPt,
                                               int& ClosestPointNo, float& ClosestDist, bool& Isalongline);
    /// True when the segment meets the region of the sides `SPts` to `EPts`, in the plane of `PolyV3Arr`.
    static bool LineSegmentPolygonInt(Vec3 P1, Vec3 P2, std::span<const Vec3> PolyV3Arr,
                                      std::span<const Vec3> SPts, std::span<const Vec3> EPts, Vec3& IntPt,
                                      bool IgnoreLineEndPts);
    /// The same for one loop; `IsAlongLine` tells a meeting on a side.
    static bool LineSegmentPolygonIntVer2(Vec3 P1, Vec3 P2, std::span<const Vec3> PolyV3Arr, Vec3& IntPt,
                                          bool& IsAlongLine, bool IgnoreLineEndPts);

    // Face outlines and solids. These are defined in solids/, so a caller links that layer.

    /// Three nodes of the outline that span its plane, or three zero points.
    static Triangle ExtractAnArbitraryTrisFromPMEV(const PseudoMeshEdgeVertices& Edge);
    /// True when the solids overlap or touch. Both need their outlines.
    static bool O3dO3dCheck(const Obj3dCls& O3d1, const Obj3dCls& O3d2);
    /// True inside the solid, and on its surface where that faces the way of `NormalOfPoint`. On the rest of
    /// the surface rounding decides, and a point exactly on it is inside.
    static bool PtIsInside3dObj(const Obj3dCls& O3d, Vec3 Pt, Vec3 NormalOfPoint);
    /// The same, telling a point on the surface, all of which counts when `AlongSurfaceIsInside`.
    static bool PtIsInside3dObjVer2(const Obj3dCls& O3d, Vec3 Pt, Vec3 NormalOfPoint,
                                    bool& AlongSurfaceAndSameNormal, bool& IsAlongSurface,
                                    bool AlongSurfaceIsInside);
    /// True strictly inside the solid.
    static bool PtIsInside3dObjExcludeSurface(const Obj3dCls& O3d, Vec3 Pt);
    /// A box with its lowest corner at `InsPt` and the given sizes along x, y and z.
    static std::unique_ptr<Obj3dCls> CreateSimple3dObj2(Vec3 InsPt, float ColSize, float RowSize,
                                                        float ZSize);
};

}  // namespace blockwright
