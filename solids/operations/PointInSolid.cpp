#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "geometry/predicates/TriangleParts.h"
#include "solids/Obj3dCls.h"
#include "solids/flat/Touching.h"

// A point is inside a solid when the surface, at its nearest, faces away from the point.

namespace blockwright {
namespace {

/// Triangles this near to the nearest point meet there.
constexpr double MeetingDistance = 4e-6;

/// The point of a triangle that is nearest to another point.
struct SurfacePoint {
    PreciseVec3 Position;
    double Distance = 0;
    PreciseVec3 Normal;   ///< The triangle's, of unit length.
    bool IsFoot = false;  ///< It lies straight below the other point, so the triangle alone decides.
};

/// Nothing when the triangle has no area or is not within `reach`.
std::optional<SurfacePoint> NearestOnTriangle(PreciseVec3 point, const Triangle& triangle, double reach) {
    const PreciseVec3 facing = PreciseNormalOf(triangle);
    const double twiceArea = Length(facing);
    const double scaledHeight = Dot(point - Precise(triangle[0]), facing);
    if (std::abs(scaledHeight) >= reach * twiceArea || twiceArea == 0) return std::nullopt;

    const PreciseVec3 normal = facing * (1 / twiceArea);
    const double height = scaledHeight / twiceArea;
    if (IsOverTriangle(point, triangle)) {
        return SurfacePoint{point - normal * height, std::abs(height), normal, true};
    }
    std::optional<SurfacePoint> nearest;
    for (const Segment side : SidesOf(triangle)) {
        const PreciseVec3 position = NearestOnSegment(point, side);
        const double distance = Length(position - point);
        if (distance >= reach) continue;
        nearest = {position, distance, normal, false};
        reach = distance;
    }
    return nearest;
}

/// Calls `visit` with each triangle, and its nearest point, that is within `reach`, which it may shorten.
template <typename Visit>
void VisitSurfaceNear(const Obj3dCls& solid, PreciseVec3 point, const double& reach, Visit visit) {
    for (std::int64_t face = 0; face < solid.NoOfMeshAdded; ++face) {
        const RenderMesh& mesh = solid.Mesh(face);
        if (!mesh.Box.Reaches(Rounded(point), static_cast<float>(reach))) continue;
        for (std::int64_t number = 0; number < mesh.NoOfTriangles(); ++number) {
            const Triangle triangle = mesh.TriangleAt(number);
            if (const auto nearest = NearestOnTriangle(point, triangle, reach)) visit(triangle, *nearest);
        }
    }
}

std::optional<SurfacePoint> NearestOnSurface(const Obj3dCls& solid, Vec3 point, double reach) {
    std::optional<SurfacePoint> nearest;
    VisitSurfaceNear(solid, Precise(point), reach, [&](const Triangle&, const SurfacePoint& nearer) {
        nearest = nearer;
        reach = nearer.Distance;
    });
    return nearest;
}

/// The angle that a triangle takes up around one of its points.
double AngleAround(PreciseVec3 point, const Triangle& triangle) {
    for (int corner = 0; corner < 3; ++corner) {
        if (Length(Precise(triangle[corner]) - point) >= MeetingDistance) continue;
        const PreciseVec3 next = Towards(triangle[corner], triangle[(corner + 1) % 3]);
        const PreciseVec3 previous = Towards(triangle[corner], triangle[(corner + 2) % 3]);
        return std::atan2(Length(Cross(next, previous)), Dot(next, previous));
    }
    const bool onSide = std::ranges::any_of(SidesOf(triangle), [&](Segment side) {
        return Length(NearestOnSegment(point, side) - point) < MeetingDistance;
    });
    // The edge of one part may rest on the middle of another's face.
    return onSide ? std::numbers::pi : 2 * std::numbers::pi;
}

/// The way that the surface faces at an edge or a corner: its triangles' normals, weighted by angle.
PreciseVec3 MeanNormalAt(const Obj3dCls& solid, PreciseVec3 point) {
    PreciseVec3 sum;
    VisitSurfaceNear(solid, point, MeetingDistance,
                     [&](const Triangle& triangle, const SurfacePoint& nearest) {
                         sum = sum + nearest.Normal * AngleAround(point, triangle);
                     });
    return sum;
}

bool IsWithinBounds(const Obj3dCls& solid, Vec3 point) {
    if (solid.NoOfMeshAdded == 0) return false;
    Bounds box = solid.Mesh(0).Box;
    for (std::int64_t face = 1; face < solid.NoOfMeshAdded; ++face) {
        box.Include(solid.Mesh(face).Box.Min);
        box.Include(solid.Mesh(face).Box.Max);
    }
    return box.Reaches(point, 0);
}

bool IsBehind(Vec3 point, PreciseVec3 surfacePoint, PreciseVec3 normal) {
    return Dot(surfacePoint - Precise(point), normal) >= 0;
}

/// For a point that is not on the surface.
bool IsEnclosed(const Obj3dCls& solid, Vec3 point) {
    if (!IsWithinBounds(solid, point)) return false;
    const auto nearest = NearestOnSurface(solid, point, std::numeric_limits<float>::max());
    return nearest && IsBehind(point, nearest->Position,
                               nearest->IsFoot ? nearest->Normal : MeanNormalAt(solid, nearest->Position));
}

}  // namespace

bool MiscFunctions::PtIsInside3dObjVer2(const Obj3dCls& O3d, Vec3 Pt, Vec3 NormalOfPoint,
                                        bool& AlongSurfaceAndSameNormal, bool& IsAlongSurface,
                                        bool AlongSurfaceIsInside) {
    const std::optional<SurfacePoint> touched = NearestOnSurface(O3d, Pt, TouchDistance);
    IsAlongSurface = touched.has_value();
    AlongSurfaceAndSameNormal =
        touched && (AlongSurfaceIsInside || VectSameDir(Rounded(touched->Normal), Normalised(NormalOfPoint)));
    if (!touched) return IsEnclosed(O3d, Pt);
    return AlongSurfaceAndSameNormal || IsBehind(Pt, touched->Position, touched->Normal);
}

bool MiscFunctions::PtIsInside3dObjExcludeSurface(const Obj3dCls& O3d, Vec3 Pt) {
    return !NearestOnSurface(O3d, Pt, TouchDistance) && IsEnclosed(O3d, Pt);
}

bool MiscFunctions::PtIsInside3dObj(const Obj3dCls& O3d, Vec3 Pt, Vec3 NormalOfPoint) {
    bool sameNormal = false;
    bool onSurface = false;
    return PtIsInside3dObjVer2(O3d, Pt, NormalOfPoint, sameNormal, onSurface, /*AlongSurfaceIsInside=*/false);
}

bool Obj3dCls::PtIsInsideThisO3d(Vec3 PtV) const {
    bool sameNormal = false;
    bool onSurface = false;
    return MF.PtIsInside3dObjVer2(*this, PtV, /*NormalOfPoint=*/{}, sameNormal, onSurface,
                                  /*AlongSurfaceIsInside=*/true);
}

}  // namespace blockwright
