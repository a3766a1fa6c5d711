/*
 * Builds solids face by face through `InsertMesh`, with the order of the vertices deciding which
 * way a face looks. A cylinder is reduced to a polygon that is then extruded, and both kinds of
 * block share one helper that turns a table of corner numbers into six faces.
 */
#include "solids/Obj3dCreationCls.h"

#include <array>
#include <cmath>

#include "geometry/meshes/MeshCreationScripts.h"
#include "geometry/predicates/Winding.h"

namespace blockwright {
namespace {

constexpr std::size_t NoOfCorners = 8;

/// For each face, two rows of two corner numbers.
using FaceTable = std::array<std::array<int, 4>, 6>;

// In both tables used here, the cross product of the step from a to b and the step from a to c
// points into the solid. A changed row must keep this, or its face turns inward.
std::unique_ptr<Obj3dCls> SolidBetween(std::span<const Vec3> corners, const FaceTable& faces) {
    auto solid = std::make_unique<Obj3dCls>();
    for (const auto& [a, b, c, d] : faces) {
        const VertexGrid rows{{corners[a], corners[b]}, {corners[c], corners[d]}};
        solid->InsertMesh(MeshCreationScripts::CrMLayeredPolygonOpen(rows, 2, {2, 2}));
    }
    return solid;
}

}  // namespace

std::unique_ptr<Obj3dCls> Obj3dCreationCls::ExtrudedO3d(std::span<const Vec3> V3Var, double Thickness) {
    if (V3Var.empty()) throw Failure("A polygon to extrude has no points");
    auto solid = std::make_unique<Obj3dCls>();
    solid->SetNoOfMeshes(std::ssize(V3Var) + 2);
    const Vec3 rise = AxisZ * static_cast<float>(Thickness);
    // Stops before the side from the last point back to the first, which is added after the loop.
    for (std::size_t i = 0; i + 1 < V3Var.size(); ++i) {
        const Vec3 from = V3Var[i];
        const Vec3 to = V3Var[i + 1];
        solid->InsertMesh(MakeMesh({to, from, to + rise, from + rise}, {0, 1, 2, 2, 1, 3}));
    }
    const Vec3 last = V3Var.back();
    const Vec3 first = V3Var.front();
    // The side's starting point comes first here but second in the loop, so the triangles list
    // their corners in another order to face the same way.
    solid->InsertMesh(MakeMesh({last, first, last + rise, first + rise}, {0, 2, 1, 2, 3, 1}));
    return solid;
}

std::unique_ptr<Obj3dCls> Obj3dCreationCls::CylinderO3d(float Radius, float height, float AtommicLength,
                                                        Vec3 /*WorldPos*/, Vec3 /*WorldRot*/,
                                                        float Tolerance) {
    // The chord of a quarter turn squared is twice the squared radius: for radius 1, widths up to
    // about 1.414 pass.
    if (AtommicLength * AtommicLength > Radius * Radius + Radius * Radius + Tolerance) return nullptr;
    const float halfWall = AtommicLength * 0.5f;
    const float wallAngle =
        MiscFunctions::FindAngle({}, {Radius, 0, halfWall}, {Radius, 0, -halfWall}, 1e-4f);
    // Rounding up keeps walls no wider than asked. Radius 1 and width 1 give an angle of about
    // 53.1 degrees, so 6.8 walls become 7.
    const float noOfWalls = std::ceil(FullTurn / wallAngle);
    // A wall angle of zero makes the quotient infinite, which must not reach the cast to a size
    // below.
    if (!std::isfinite(noOfWalls)) throw Failure("A cylinder's walls are too narrow to count");

    std::vector<Vec3> base(static_cast<std::size_t>(noOfWalls));
    for (std::size_t i = 0; i < base.size(); ++i) {
        const float angle = FullTurn / noOfWalls * static_cast<float>(i);
        // The angle is negated so that the points run clockwise, as `ExtrudedO3d` needs for walls
        // that face outward.
        base[i] = MiscFunctions::PointHLengthAngleXY({}, Radius, -angle);
    }
    return ExtrudedO3d(base, height);
}

std::unique_ptr<Obj3dCls> Obj3dCreationCls::SixSidedO3d(std::span<const Vec3> V3Var, Vec3 /*InsertionPt*/) {
    if (V3Var.size() < NoOfCorners) throw Failure("A six-sided solid needs eight corners");
    // High y, low y, high z, low z, high x, low x.
    return SolidBetween(
        V3Var, {{{2, 3, 6, 7}, {1, 0, 5, 4}, {5, 4, 7, 6}, {0, 1, 2, 3}, {1, 5, 3, 7}, {4, 0, 6, 2}}});
}

std::unique_ptr<Obj3dCls> MiscFunctions::CreateSimple3dObj2(Vec3 InsPt, float ColSize, float RowSize,
                                                            float ZSize) {
    std::array<Vec3, NoOfCorners> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Corner 5, binary 101, gets `ColSize` in x and `ZSize` in z but nothing in y. A single
        // negative size would mirror the block and turn its faces inward.
        corners[i] = InsPt + Vec3{i & 1 ? ColSize : 0, i & 2 ? RowSize : 0, i & 4 ? ZSize : 0};
    }
    // High z, low z, high y, low y, high x, low x.
    return SolidBetween(
        corners, {{{4, 6, 5, 7}, {1, 3, 0, 2}, {3, 7, 2, 6}, {0, 4, 1, 5}, {1, 5, 3, 7}, {2, 6, 0, 4}}});
}

}  // namespace blockwright
