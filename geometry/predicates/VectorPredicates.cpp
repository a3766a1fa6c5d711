/*
 * Compares, measures and turns vectors, mostly by way of cross products and lengths. The angle
 * functions build on each other: FindAngle gives the unsigned angle, and FindAngleCW uses the
 * normal of the three points to extend it to a full turn. Tolerances on products are absolute, so
 * the lengths of the inputs affect the outcome.
 */
#include <algorithm>
#include <cmath>

#include "geometry/predicates/MiscFunctions.h"
#include "geometry/predicates/TriangleParts.h"
#include "geometry/predicates/Winding.h"
#include "platform/values/Quat.h"

namespace blockwright {

Vec3 MiscFunctions::GetNormal(Vec3 PtO, Vec3 Pt1, Vec3 Pt2) {
    return Cross(Pt1 - PtO, Pt2 - PtO);
}

Vec3 MiscFunctions::TriangleMidPt(Vec3 P1, Vec3 P2, Vec3 P3) {
    return CentroidOf({P1, P2, P3});
}

bool MiscFunctions::IsEq(float V1, float V2, float tolerance) {
    // Both limits are exclusive, so a tolerance of 0 accepts nothing, and neither does a value
    // that is not a number.
    return V1 - tolerance < V2 && V2 < V1 + tolerance;
}

bool MiscFunctions::VectSameDir(Vec3 V1, Vec3 V2) {
    constexpr double SlackOfShorter = 0.01;
    const float length1 = Length(V1);
    const float length2 = Length(V2);
    // Two lengths add up in full only when the vectors point the same way. For equal lengths the
    // slack allows about 11 degrees. A zero vector agrees with every direction.
    const bool diverge = SlackOfShorter * std::min(length1, length2) + Length(V1 + V2) < length1 + length2;
    return !diverge;
}

bool MiscFunctions::VectWithinSameDir(Vec3 V1, Vec3 V2) {
    return FindAngle({}, V1, V2, 1e-4f) < FullTurn / 4;
}

float MiscFunctions::FindAngle(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, float Tolerance) {
    const float a = Distance(PtOrigin, Pt1);
    const float b = Distance(PtOrigin, Pt2);
    const float c = Distance(Pt1, Pt2);
    // The law of cosines: distances 3, 4 and 5 give (9 + 16 - 25) / 24 = 0, a quarter turn.
    // Neither point may coincide with the origin, as that divides by zero.
    float cosine = (a * a + b * b - c * c) / ((a + a) * b);
    if (IsEq(cosine, 1, Tolerance)) cosine = 1;
    if (IsEq(cosine, -1, Tolerance)) cosine = -1;
    // For three points in line, rounding can take the cosine further past 1 than the tolerance reaches.
    return std::acos(std::clamp(cosine, -1.0f, 1.0f));
}

double MiscFunctions::FindAngleCW(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, Vec3 RefNormal, float Tolerance) {
    const double angle = FindAngle(PtOrigin, Pt1, Pt2, Tolerance);
    // A quarter turn against RefNormal becomes three quarters, about 4.712. Points exactly in line
    // have a zero normal, which VectSameDir accepts, so their angle stays as it is.
    return VectSameDir(RefNormal, GetNormal(PtOrigin, Pt1, Pt2)) ? angle : FullTurn - angle;
}

bool MiscFunctions::AngleIsClockwise(Vec3 PtO, Vec3 Pt1, Vec3 Pt2, Vec3 NormalVector) {
    return Length(GetNormal(PtO, Pt1, Pt2) + NormalVector) > Length(NormalVector);
}

bool MiscFunctions::IsParallel3d(Vec3 Pt1, Vec3 Pt2, Vec3 PtA, Vec3 PtB) {
    constexpr float Tolerance = 1e-5f;
    const Vec3 d = Pt2 - Pt1;
    const Vec3 e = PtB - PtA;
    // These compare the three components of the cross product with zero, so opposite directions
    // are parallel too.
    return IsEq(d.y * e.x, d.x * e.y, Tolerance) && IsEq(e.x * d.z, d.x * e.z, Tolerance) &&
           IsEq(d.z * e.y, d.y * e.z, Tolerance);
}

bool MiscFunctions::IsParallelXY(float DX1, float DX2, float DY1, float DY2) {
    constexpr double Tolerance = 0.01;
    // The arguments are paired by axis, not by vector: (1,0) and (0,1) are passed as 1, 0, 0, 1.
    return std::abs(DX1 * DY2 - DX2 * DY1) < Tolerance;
}

float MiscFunctions::GetAngleToCreateArc(float Radius, float ArcLength) {
    constexpr double NoRadius = 1e-4;
    return Radius <= NoRadius ? 0 : ArcLength / Radius;
}

Vec3 MiscFunctions::PointHLengthAngleXY(Vec3 InitPt, float HLength, float Ang) {
    return {InitPt.x + HLength * std::cos(Ang), InitPt.y + HLength * std::sin(Ang), 0};
}

Vec3 MiscFunctions::RotateV3AroundPoint(Vec3 WPos, Vec3 RotPtWPos, float XRot, float YRot, float ZRot) {
    return RotPtWPos + Quat::FromEuler({XRot, YRot, ZRot}) * (WPos - RotPtWPos);
}

PosDir MiscFunctions::RotateV3AroundPointV2(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3,
                                            float RotationInDeg, Vec3 DirVar) {
    const Quat turn = Quat::AboutAxis(RotationInDeg, RotationAxisV3);
    // A direction has no position, so it is turned without the shift to the pivot and back.
    return {turn * (WPos - RotPtWPos) + RotPtWPos, turn * DirVar};
}

Vec3 MiscFunctions::GetNormalOfPolygon(std::span<const Vec3> Poly) {
    const auto [a, b, c] = ExtractAnArbitraryTrisFromEdge(Poly);
    return GetNormal(a, b, c);
}

}  // namespace blockwright
