/*
 * Builds small meshes from rows of vertices and compares their index lists with ones worked out by
 * hand, which fixes both the choice of diagonals and the winding. MeshCreationScripts returns a
 * finished mesh from one call. MeshPreCreationCls gathers rows over several calls, can join nearby
 * rims through StichType1, and gives up the result through ReturnMesh. Vertices are numbered row
 * after row, counting on from earlier calls.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "geometry/meshes/MeshCreationScripts.h"
#include "geometry/meshes/MeshPreCreationCls.h"
#include "tests/support/Expectations.h"

namespace blockwright {
namespace {

using Indices = std::vector<std::int32_t>;

std::vector<Vec3> Square(float z) {
    return {{0, 0, z}, {1, 0, z}, {1, 1, z}, {0, 1, z}};
}

// In the first two cases 0 and 1 are the first row, 2 and 3 the second. Equal diagonals, both √2
// long, are settled in favour of 0-3; once 0-3 grows to √5, 1-2 is taken. The third case uses
// three vertices of one row and one of the next, so that one is number 3: unused grid entries take
// no number.
TEST(OpenRows, AreStitchedAlongTheShorterDiagonals) {
    const struct {
        VertexGrid grid;
        std::vector<int> lengths;
        Indices triangles;
    } cases[] = {
        {{{{}, AxisX}, {AxisY, {1, 1, 0}}}, {2, 2}, {3, 0, 2, 1, 0, 3}},
        {{{{}, AxisX}, {AxisY, {2, 1, 0}}}, {2, 2}, {1, 0, 2, 3, 1, 2}},
        {{Square(0), Square(1)}, {3, 1}, {1, 0, 3, 2, 1, 3}},
        {{Square(0), Square(1)}, {1, 1}, {}},
        {{Square(0)}, {4}, {}},
    };
    for (const auto& [grid, lengths, triangles] : cases) {
        const int noOfRows = static_cast<int>(lengths.size());
        EXPECT_EQ(MeshCreationScripts::CrMLayeredPolygonOpen(grid, noOfRows, lengths)->Triangles, triangles);
    }
}

TEST(OpenRows, AQuadKeepsItsVertexOrderAndFacesByIt) {
    const Vec3 far{1, 1, 0};
    const MeshPtr quad =
        MeshCreationScripts::CrMLayeredPolygonOpen({{Vec3{}, AxisX}, {AxisY, far}}, 2, {2, 2});
    EXPECT_EQ(quad->Vertices, (std::vector<Vec3>{{}, AxisX, AxisY, far}));
    EXPECT_EQ(quad->Normals[0], -AxisZ);
}

// One vertex against a row of n gives n - 1 triangles, so 3334 vertices still pass with 3333 and
// one more fails. The other lengths ask for more than the second row holds, for an empty row, or
// name fewer rows than the call does.
TEST(OpenRows, FailBeyondTheGridAndTheTriangleLimit) {
    const VertexGrid grid{std::vector<Vec3>(3335), {AxisY}};
    EXPECT_EQ(MeshCreationScripts::CrMLayeredPolygonOpen(grid, 2, {3334, 1})->NoOfTriangles(), 3333);
    for (const std::vector<int>& lengths : {std::vector{3335, 1}, {2, 2}, {2, 0}, {2}}) {
        EXPECT_THROW(MeshCreationScripts::CrMLayeredPolygonOpen(grid, 2, lengths), Failure);
    }
}

// Two rings of four give eight triangles, the last two leading from 3 and 7 back to 0 and 4. Rings
// of one vertex still give a triangle, though it has no area.
TEST(ClosedRows, WrapRoundToTheirFirstVertices) {
    const VertexGrid rings{Square(0), Square(1)};
    EXPECT_EQ(MeshCreationScripts::CrMLayeredPolygonClose(rings, 2, {4, 4})->Triangles,
              (Indices{5, 0, 4, 1, 0, 5, 6, 1, 5, 2, 1, 6, 7, 2, 6, 3, 2, 7, 4, 3, 7, 0, 3, 4}));
    EXPECT_EQ(MeshCreationScripts::CrMLayeredPolygonClose(rings, 2, {1, 1})->Triangles, (Indices{1, 0, 1}));
}

TEST(SpherePatch, RunsFromThePoleToTheGivenAngles) {
    constexpr float Pi = std::numbers::pi_v<float>;
    MeshCreationScripts builder;
    const MeshPtr dome = builder.CrMCircle(1, Pi / 2, 2 * Pi, {});
    EXPECT_EQ(dome->Vertices.front(), (Vec3{5, 5, 6}));
    EXPECT_TRUE(Near(dome->Vertices.back(), {6, 5, 5}));
    for (const Vec3 vertex : dome->Vertices) EXPECT_NEAR(Distance(vertex, {5, 5, 5}), 1, 1e-5);
    EXPECT_EQ(Indices(dome->Triangles.begin(), dome->Triangles.begin() + 6), (Indices{2, 0, 1, 3, 0, 2}));

    EXPECT_EQ(builder.CrMCircle(1, 0, Pi, {})->Vertices.size(), 1u);
    EXPECT_THROW(builder.CrMCircle(0, 1, 1, {}), Failure);
}

TEST(PreMesh, NumbersVerticesAcrossCallsAndFansRoundALoneVertex) {
    MeshPreCreationCls preMesh;
    preMesh.CrMLayeredPolygonClose({Square(0), Square(2)}, 2, {4, 4});
    // This NoOfTriangles counts indices: eight triangles of three corners make 24. The fan added
    // next therefore starts at index 24, and its lone vertex is number 8.
    EXPECT_EQ(preMesh.NoOfTriangles, 24);
    preMesh.CrMLayeredPolygonClose({Square(5), Square(6)}, 2, {1, 4});
    preMesh.StichType1();  // No rim is within reach of another.

    const MeshPtr mesh = preMesh.ReturnMesh();
    EXPECT_EQ(mesh->Vertices.size(), 13u);
    EXPECT_EQ(Indices(mesh->Triangles.begin() + 24, mesh->Triangles.end()),
              (Indices{10, 8, 9, 11, 8, 10, 12, 8, 11, 9, 8, 12}));
}

TEST(PreMesh, LeavesARimAloneThatHangsTogether) {
    MeshPreCreationCls preMesh;
    preMesh.CrMLayeredPolygonClose({{Vec3{0.5f, 0.5f, 0.5f}}, Square(0)}, 2, {1, 4});
    preMesh.StichType1();
    EXPECT_EQ(preMesh.PreMeshData.TriangleList.NoOfItems, 4);
}

TEST(PreMesh, StitchesTwoTubesIntoOne) {
    MeshPreCreationCls preMesh;
    preMesh.CrMLayeredPolygonClose({Square(0), Square(3)}, 2, {4, 4});
    preMesh.CrMLayeredPolygonClose({Square(3.25f), Square(7)}, 2, {4, 4});
    preMesh.StichType1();

    // Eight is the number of sides on the two outer rims, at z 0 and z 7. The tubes have eight
    // triangles each and the joint across the gap of 0.25 adds eight more.
    EXPECT_EQ(preMesh.PreMeshData.LinkSurfaceEdge.Alist.NoOfItems, 8);
    const MeshPtr mesh = preMesh.ReturnMesh();
    ASSERT_EQ(mesh->NoOfTriangles(), 24);
    for (int number = 0; number < 24; ++number) {
        const auto [a, b, c] = mesh->TriangleAt(number);
        // The tubes' winding faces their common axis, so the joint's triangles must face it too.
        // Taking a.z for the axis point keeps the arm level.
        EXPECT_LT(Dot(Cross(b - a, c - a), a - Vec3{0.5f, 0.5f, a.z}), 0) << "triangle " << number;
    }
}

}  // namespace

}  // namespace blockwright
