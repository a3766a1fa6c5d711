#include <utility>

#include "geometry/meshes/MeshCreationScripts.h"
#include "platform/Failure.h"

namespace blockwright {
namespace {

/// Vertex numbers of a polygon.
using Corners = std::vector<std::int32_t>;

constexpr std::size_t FewestPolygonVertices = 4;
constexpr std::size_t MaxPolygonVertices = 1000;
constexpr std::size_t MaxInnerCorners = 100;

float Perimeter(const std::vector<Vec3>& polygon, const Corners& corners) {
    std::vector<Vec3> points;
    for (const std::int32_t corner : corners) points.push_back(polygon[corner]);
    return MiscFunctions::GetPerimeterByVetrtices(points);
}

/// The corners that point into the polygon: of those that turn one way and those that turn the other, the
/// group with the shorter perimeter. A convex polygon has none.
Corners InnerCorners(const std::vector<Vec3>& polygon) {
    const int count = static_cast<int>(polygon.size());
    const auto turnAt = [&](int corner) {
        return MiscFunctions::GetNormal(polygon[corner], polygon[(corner + 1) % count],
                                        polygon[(corner + count - 1) % count]);
    };
    Corners sameTurn{0};
    Corners oppositeTurn;
    for (int corner = 1; corner < count; ++corner) {
        (MiscFunctions::VectSameDir(turnAt(0), turnAt(corner)) ? sameTurn : oppositeTurn).push_back(corner);
    }
    return Perimeter(polygon, sameTurn) < Perimeter(polygon, oppositeTurn) ? sameTurn : oppositeTurn;
}

/// Joins `apex` to each side from corner `first` on, up to the side that ends at the apex itself.
void AddFan(std::int32_t apex, std::int32_t first, int noOfCorners, Corners& triangles) {
    for (std::int32_t corner = first % noOfCorners; (corner + 1) % noOfCorners != apex;
         corner = (corner + 1) % noOfCorners) {
        triangles.insert(triangles.end(), {apex, corner, (corner + 1) % noOfCorners});
    }
}

/// Fans each pocket between two inner corners, then the polygon that the inner corners make.
void AddPocketsAndCore(const Corners& inner, int noOfCorners, Corners& triangles) {
    std::int32_t pocketStart = inner.back();
    for (const std::int32_t pocketEnd : inner)
        AddFan(pocketEnd, std::exchange(pocketStart, pocketEnd), noOfCorners, triangles);
    for (std::size_t k = 0; k + 2 < inner.size(); ++k)
        triangles.insert(triangles.end(), {inner.back(), inner[k], inner[k + 1]});
}

}  // namespace

MeshPtr MeshCreationScripts::CrMPolygon(const std::vector<Vec3>& MeshVertices) {
    if (MeshVertices.size() < FewestPolygonVertices) return std::make_shared<RenderMesh>();
    if (MeshVertices.size() > MaxPolygonVertices) throw Failure("A polygon has run out of room for vertices");
    const Corners inner = InnerCorners(MeshVertices);
    if (inner.size() > MaxInnerCorners) throw Failure("A polygon has run out of room for inner corners");

    const int noOfCorners = static_cast<int>(MeshVertices.size());
    Corners triangles;
    if (inner.size() > 1) {
        AddPocketsAndCore(inner, noOfCorners, triangles);
    } else {
        const std::int32_t apex = inner.empty() ? 0 : inner.front();
        AddFan(apex, apex + 1, noOfCorners, triangles);
    }
    return MakeMesh(MeshVertices, std::move(triangles));
}

MeshPtr MeshCreationScripts::ExtrudedMesh(const std::vector<Vec3>& V3Var, double Thickness) {
    if (V3Var.empty()) throw Failure("A prism's polygon has no points");
    const std::vector<Vec3>& base = V3Var;
    std::vector<Vec3> top = base;
    for (Vec3& point : top) point.z += static_cast<float>(Thickness);

    std::vector<PlacedMesh> faces{{CrMPolygon(base)}, {CrMPolygon({top.rbegin(), top.rend()})}};
    for (std::size_t side = 0; side + 1 < base.size(); ++side) {
        faces.push_back(
            {MakeMesh({base[side + 1], base[side], top[side + 1], top[side]}, {0, 1, 2, 2, 1, 3})});
    }
    faces.push_back({MakeMesh({base.back(), base.front(), top.back(), top.front()}, {0, 2, 1, 2, 3, 1})});
    return CombineMeshes(faces);
}

}  // namespace blockwright
