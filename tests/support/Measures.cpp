/*
 * Judges a solid from its bare triangles. Volume and area are sums over them. The closedness test
 * cuts every side at all the points that lie on it and balances the directions of the pieces, so
 * one long side may face several short ones. The test for merged faces compares meshes in pairs by
 * normal and plane, and the ray test solves for the meeting point directly.
 */
#include "tests/support/Measures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "geometry/predicates/TriangleParts.h"

namespace blockwright {
namespace {

constexpr float Tolerance = 5e-5f;

// A normal is as long as twice its triangle's area, so big triangles count for more and slivers
// hardly matter. The sum must not cancel out to zero, for it is divided by its length.
Vec3 FacingOf(const RenderMesh& mesh) {
    Vec3 sum;
    for (const Triangle& triangle : mesh.AllTriangles()) sum += NormalOf(triangle);
    return sum / Length(sum);
}

bool LiesInPlaneOf(const RenderMesh& mesh, const RenderMesh& reference) {
    constexpr float FlatTolerance = 1e-3f;
    const Vec3 facing = FacingOf(reference);
    const auto facesAlike = [&](const Triangle& triangle) { return Dot(NormalOf(triangle), facing) > 0; };
    const auto isInPlane = [&](Vec3 vertex) {
        return std::abs(Dot(vertex - reference.Vertices.front(), facing)) < FlatTolerance;
    };
    return Distance(FacingOf(mesh), facing) < FlatTolerance &&
           std::ranges::all_of(mesh.AllTriangles(), facesAlike) &&
           std::ranges::all_of(mesh.Vertices, isInPlane);
}

/// The numbers of the points on `side`, from its start to its end.
std::vector<std::size_t> StopsAlong(Segment side, const std::vector<Vec3>& points) {
    std::vector<std::size_t> stops;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 nearest = MiscFunctions::ClosestPointAlongLine(points[i], side.Start, side.End);
        if (Distance(nearest, points[i]) < Tolerance) stops.push_back(i);
    }
    // Neighbours in this order bound the pieces that `IsClosed` counts.
    std::ranges::sort(stops, {}, [&](std::size_t i) { return Distance(points[i], side.Start); });
    return stops;
}

}  // namespace

double Volume(const Obj3dCls& solid) {
    double volume = 0;
    // Each triangle spans a signed tetrahedron with the origin: the corners (1, 0, 0), (0, 1, 0)
    // and (0, 0, 1) give 1/6. On a closed solid the parts outside it cancel.
    for (const auto& [a, b, c] : solid.AllTriangles())
        volume += Dot(Precise(a), Cross(Precise(b), Precise(c))) / 6;
    return volume;
}

double Area(const RenderMesh& mesh) {
    double area = 0;
    for (const Triangle& triangle : mesh.AllTriangles()) area += Length(NormalOf(triangle)) / 2;
    return area;
}

double Area(const Obj3dCls& solid) {
    double area = 0;
    for (std::int64_t face = 0; face < solid.NoOfMeshAdded; ++face) area += Area(solid.Mesh(face));
    return area;
}

bool IsClosed(const Obj3dCls& solid) {
    std::vector<Segment> sides;
    std::vector<Vec3> points;
    for (const Triangle& triangle : solid.AllTriangles()) {
        for (const Segment side : SidesOf(triangle)) {
            sides.push_back(side);
            const auto isHere = [&](Vec3 point) { return Distance(point, side.Start) < Tolerance; };
            if (std::ranges::none_of(points, isHere)) points.push_back(side.Start);
        }
    }

    std::map<std::pair<std::size_t, std::size_t>, int> balance;
    for (const Segment side : sides) {
        const std::vector<std::size_t> stops = StopsAlong(side, points);
        for (std::size_t i = 1; i < stops.size(); ++i) {
            // A piece from point 3 to point 7 adds 1 under the key (3, 7), and a neighbour's piece
            // from 7 to 3 takes it away again.
            balance[std::minmax(stops[i - 1], stops[i])] += stops[i - 1] < stops[i] ? 1 : -1;
        }
    }
    return std::ranges::all_of(balance, [](const auto& stretch) { return stretch.second == 0; });
}

bool HasOneMeshPerPlaneAndFacing(const Obj3dCls& solid) {
    for (std::int64_t face = 0; face < solid.NoOfMeshAdded; ++face) {
        for (std::int64_t other = 0; other <= face; ++other) {
            // A mesh compared with itself must pass, which shows that it is flat; two different
            // meshes must not.
            if (LiesInPlaneOf(solid.Mesh(face), solid.Mesh(other)) != (face == other)) return false;
        }
    }
    return true;
}

bool RayMeets(Vec3 start, Vec3 direction, const Triangle& triangle, float slack, float beyond) {
    const Vec3 u = triangle[1] - triangle[0];
    const Vec3 v = triangle[2] - triangle[0];
    const Vec3 across = Cross(direction, v);
    const float determinant = Dot(u, across);
    // The determinant is zero for a ray parallel to the plane, so even without slack this keeps
    // the lines below from dividing by zero.
    if (std::abs(determinant) <= slack) return false;
    const Vec3 offset = start - triangle[0];
    const float alongU = Dot(offset, across) / determinant;
    const float alongV = Dot(direction, Cross(offset, u)) / determinant;
    const float distance = Dot(v, Cross(offset, u)) / determinant;
    return alongU >= -slack && alongV >= -slack && alongU + alongV <= 1 + slack && distance > beyond;
}

}  // namespace blockwright
