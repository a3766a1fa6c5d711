/*
 * Turns a block's eight corners into axes, grips, a centre, face meshes and a solid.
 * `BuildBlockSolid` makes all six faces even where corners have met, so mesh numbers equal face
 * numbers while the block is edited. `DeleteCollapsedFaces` then reduces that solid for a join,
 * after which the numbers may no longer match.
 */
#include "game/block/BlockShape.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "geometry/meshes/MeshCreationScripts.h"
#include "geometry/predicates/MiscFunctions.h"

namespace blockwright {
namespace {

/// The corners of each face, as the two rows of two from which its mesh is built.
constexpr std::array<std::array<int, 4>, NoOfBlockFaces> FaceRows{
    {{4, 7, 5, 6}, {1, 2, 0, 3}, {2, 6, 3, 7}, {0, 4, 1, 5}, {1, 5, 2, 6}, {3, 7, 0, 4}}};

constexpr double SameCornerDistance = 0.01;
constexpr float SameVertexDistance = 0.001f;

using VertexPair = std::pair<int, int>;

std::vector<VertexPair> CoincidentVertices(const RenderMesh& face) {
    std::vector<VertexPair> pairs;
    for (int a = 0; a < std::ssize(face.Vertices); ++a) {
        for (int b = a + 1; b < std::ssize(face.Vertices); ++b) {
            if (Distance(face.Vertices[a], face.Vertices[b]) < SameVertexDistance) pairs.emplace_back(a, b);
        }
    }
    return pairs;
}

/// The face without the later of its two coincident vertices, facing as its sound triangle does.
MeshPtr AsTriangle(const RenderMesh& face, VertexPair coincident) {
    const auto isInFirstTriangle = [&](int vertex) {
        return std::count(face.Triangles.begin(), face.Triangles.begin() + 3, vertex) > 0;
    };
    // If both coincident vertices belong to the first triangle, it has no area and so no
    // direction; the second one then tells which way the face looks.
    const bool firstHasCollapsed =
        isInFirstTriangle(coincident.first) && isInFirstTriangle(coincident.second);
    const auto [p, q, r] = face.TriangleAt(firstHasCollapsed ? 1 : 0);

    std::vector<Vec3> w = face.Vertices;
    w.erase(w.begin() + coincident.second);
    // Both normals are taken with their first two points exchanged, so the comparison is like for
    // like. Swapping two vertices reverses the winding.
    if (!MiscFunctions::VectSameDir(MiscFunctions::GetNormal(q, p, r),
                                    MiscFunctions::GetNormal(w[1], w[0], w[2]))) {
        std::swap(w[0], w[1]);
    }
    return MakeMesh(std::move(w), {0, 1, 2});
}

}  // namespace

std::array<int, 2> FreeAxes(int edge) {
    std::array<int, 2> axes = DragPlaneAxes(edge);
    std::ranges::sort(axes);
    return axes;
}

std::array<int, 2> DragPlaneAxes(int edge) {
    const auto [first, second] = MPCornerPtNos.at(edge);
    // Measured on the unit cube, so a slanted edge keeps its axes. The difference may be -1, as
    // for edge 2, hence the tests against 0.
    const Vec3 along = UnitCorners[second] - UnitCorners[first];
    if (along.x != 0) return {2, 1};
    if (along.y != 0) return {0, 2};
    return {0, 1};
}

Vec3 GripOf(const BlockCorners& corners, int edge) {
    const auto [first, second] = MPCornerPtNos.at(edge);
    return (corners[first] + corners[second]) / 2;
}

Vec3 CentreOf(const BlockCorners& corners) {
    std::vector<Vec3> distinct;
    Vec3 sum;
    for (const Vec3 corner : corners) {
        const auto isHere = [corner](Vec3 other) { return Distance(corner, other) < SameCornerDistance; };
        // Corners that have met count once. With edge 0 of a new block raised onto corners 3 and
        // 2, six places remain and the mean y is 10/6, where all eight corners would give 14/8.
        if (std::ranges::any_of(distinct, isHere)) continue;
        distinct.push_back(corner);
        sum += corner;
    }
    return sum / static_cast<float>(distinct.size());
}

MeshPtr BuildBlockFace(const BlockCorners& corners, int face) {
    const auto [a, b, c, d] = FaceRows.at(face);
    return MeshCreationScripts::CrMLayeredPolygonOpen({{corners[a], corners[b]}, {corners[c], corners[d]}}, 2,
                                                      {2, 2});
}

std::shared_ptr<Obj3dCls> BuildBlockSolid(const BlockCorners& corners) {
    auto solid = std::make_shared<Obj3dCls>();
    for (int face = 0; face < NoOfBlockFaces; ++face) solid->InsertMesh(BuildBlockFace(corners, face));
    return solid;
}

void DeleteCollapsedFaces(Obj3dCls& block) {
    // From the last face down, so that a deletion renumbers no face that is still to come.
    for (auto face = static_cast<int>(block.NoOfMeshAdded) - 1; face >= 0; --face) {
        const std::vector<VertexPair> coincident = CoincidentVertices(block.Mesh(face));
        // One pair means that two corners have met and three places are left. Two pairs leave a
        // line, and three corners in one place already make three pairs. In the wedge from raising
        // edge 0 by 1, face 1 is deleted and faces 4 and 5 become triangles.
        if (coincident.size() == 1) {
            block.MeshArr[face] = AsTriangle(block.Mesh(face), coincident.front());
        } else if (coincident.size() > 1) {
            block.DeleteMeshByNo(face);
        }
    }
}

}  // namespace blockwright
