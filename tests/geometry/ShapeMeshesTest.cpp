/*
 * Checks the shapes that are built from an outline or along a path: flat polygons, prisms extruded
 * from them, runs of path points, and the track, whose cross-section is carried along such a run.
 * The small helpers make outlines, collect path points into plain vectors and work out which way a
 * triangle faces from its vertex order. Expected index lists pin down the triangulation, while
 * facings and positions are compared with Near where rounding may creep in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/meshes/MeshCreationScripts.h"
#include "tests/support/Expectations.h"

namespace blockwright {
namespace {

using Indices = std::vector<std::int32_t>;

constexpr float Sine45 = std::numbers::sqrt2_v<float> / 2;

// Spaces the corners evenly round the z axis, starting on the y axis, and alternates the two
// radii. Equal radii give a regular polygon; unequal ones make every second corner an inner one.
std::vector<Vec3> Star(int noOfCorners, float evenRadius, float oddRadius) {
    std::vector<Vec3> corners;
    for (int corner = 0; corner < noOfCorners; ++corner) {
        const Quat turn =
            Quat::AboutAxis(360.0f * static_cast<float>(corner) / static_cast<float>(noOfCorners), AxisZ);
        corners.push_back(turn * AxisY * (corner % 2 == 0 ? evenRadius : oddRadius));
    }
    return corners;
}

// Works from the order of the corners and not from the stored normals, so a triangle wound the
// wrong way shows up as a reversed direction.
Vec3 Facing(const RenderMesh& mesh, int triangle) {
    const auto [a, b, c] = mesh.TriangleAt(triangle);
    return Normalised(Cross(b - a, c - a));
}

// The path has room for ten points, and count tells how many were written. Asking for eleven
// divisions therefore runs out of room.
std::vector<PosDir> Bend(PosDir from, PosDir to, int divisions) {
    CheckedArray<PosDir> path("A path", 10);
    int count = 0;
    MeshCreationScripts::AddPointsToBasePathWeightedInterpolation(from, to, divisions, path, count);
    return {path.begin(), path.begin() + count};
}

/// The arc of (1, 0, 0) about the y axis.
std::vector<PosDir> Arc(double degrees, double radius, double arcLength) {
    CheckedArray<PosDir> path("A path", 10);
    int count = 0;
    MeshCreationScripts::AddPointsToBasePathCurveRot(AxisY, degrees, {}, AxisX, AxisZ, radius, arcLength,
                                                     path, count);
    return {path.begin(), path.begin() + count};
}

// Three corners yield no triangles at all, and a convex outline is fanned from corner 0. The L
// shape has its inner corner at 3, so its whole fan starts there. With several inner corners the
// tips are cut off first: in the first star 1, 9, 0 removes tip 0, and after the other four tips
// the remaining pentagon is fanned from 9. Ten corners thus give eight triangles.
TEST(Polygon, IsFannedFromItsInnerCorners) {
    const struct {
        std::vector<Vec3> polygon;
        Indices triangles;
    } cases[] = {
        {{{}, AxisX, AxisY}, {}},
        {{{}, AxisX, {1, 1, 0}, AxisY}, {0, 1, 2, 0, 2, 3}},
        {{{}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}, {3, 4, 5, 3, 5, 0, 3, 0, 1, 3, 1, 2}},
        // The first corner does not turn, so the inner corner goes unnoticed.
        {{AxisX, {2, 0, 0}, {1, 1, 0}, {1, 2, 0}, {}}, {0, 1, 2, 0, 2, 3, 0, 3, 4}},
        // Both groups of corners have one perimeter, so those that turn unlike the first are the inner ones.
        {{{}, {1, 1, 0}, AxisX, AxisY}, {1, 2, 3, 1, 3, 0}},
        {Star(10, 2, 1), {1, 9, 0, 3, 1, 2, 5, 3, 4, 7, 5, 6, 9, 7, 8, 9, 1, 3, 9, 3, 5, 9, 5, 7}},
        {Star(10, 1, 2), {0, 8, 9, 2, 0, 1, 4, 2, 3, 6, 4, 5, 8, 6, 7, 8, 0, 2, 8, 2, 4, 8, 4, 6}},
    };
    for (const auto& [polygon, triangles] : cases)
        EXPECT_EQ(MeshCreationScripts::CrMPolygon(polygon)->Triangles, triangles);
    // The first outline has 101 inner corners among its 202; the second has 1001 corners on a
    // single radius. Both are refused.
    EXPECT_THROW(MeshCreationScripts::CrMPolygon(Star(202, 2, 1)), Failure);
    EXPECT_THROW(MeshCreationScripts::CrMPolygon(Star(1001, 1, 1)), Failure);
}

// Two points 5 apart count the way there and the way back, hence 10.
TEST(Polygon, HasItsClosingSideInItsPerimeter) {
    EXPECT_EQ(MiscFunctions::GetPerimeterByVetrtices({}), 0);
    EXPECT_EQ(MiscFunctions::GetPerimeterByVetrtices(std::vector<Vec3>{{}, {3, 4, 0}}), 10);
}

// Six faces with four vertices of their own make 24, so no vertex is shared across an edge. Vertex
// 5 is the third corner raised by the depth, not the second, as the two caps are numbered
// differently. The triangles come in pairs: the two caps first, then the walls in the order of the
// outline's sides.
TEST(Prism, OfAClockwiseRectangleFacesOutward) {
    const MeshPtr prism =
        MeshCreationScripts::ExtrudedMesh({{}, {0, 1.1396f, 0}, {2.553f, 1.1396f, 0}, {2.553f, 0, 0}}, 0.24);
    ASSERT_EQ(prism->Vertices.size(), 24u);
    ASSERT_EQ(prism->NoOfTriangles(), 12);
    EXPECT_EQ(prism->Vertices[5], (Vec3{2.553f, 1.1396f, 0.24f}));
    // The last two walls: the closing one is split along its other diagonal.
    EXPECT_EQ(Indices(prism->Triangles.begin() + 24, prism->Triangles.end()),
              (Indices{16, 17, 18, 18, 17, 19, 20, 22, 21, 22, 23, 21}));
    const Vec3 facings[] = {-AxisZ, AxisZ, -AxisX, AxisY, AxisX, -AxisY};
    for (int triangle = 0; triangle < 12; ++triangle)
        EXPECT_TRUE(Near(Facing(*prism, triangle), facings[triangle / 2]));
}

// An outline of three points gets two triangles for each of its three walls, but CrMPolygon gives
// nothing for three corners, so the ends stay open. A single point still gets one wall, from
// itself to itself.
TEST(Prism, OfTooFewPointsHasNoCaps) {
    EXPECT_EQ(MeshCreationScripts::ExtrudedMesh({{}, AxisY, AxisX}, 1)->NoOfTriangles(), 6);
    EXPECT_EQ(MeshCreationScripts::ExtrudedMesh({AxisX}, 1)->NoOfTriangles(), 2);
    EXPECT_THROW(MeshCreationScripts::ExtrudedMesh({}, 1), Failure);
}

TEST(PathPoints, BendFromOneDirectionIntoTheOther) {
    const auto straight = Bend({{}, AxisX}, {{10, 0, 0}, AxisX}, 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(Near(straight.at(i).Position, AxisX * static_cast<float>(i + 1)));

    // Direction i is a mix with weight i / 9 for the end, and is not brought to length 1.
    // Positions are running sums of these directions: up to index 4 the x parts 9/9 to 5/9 add up
    // to 35/9 and the z parts 0/9 to 4/9 to 10/9. The start itself is not among the points; the
    // end is the last one.
    const auto turn = Bend({{}, AxisX}, {{5, 0, 5}, AxisZ}, 10);
    EXPECT_TRUE(Near(turn.at(0).Position, AxisX));
    EXPECT_TRUE(Near(turn.at(4).Position, Vec3{35, 0, 10} / 9));
    EXPECT_TRUE(Near(turn.at(4).Direction, Vec3{5, 0, 4} / 9));
    EXPECT_TRUE(Near(turn.at(8).Position, {5, 0, 4}));
    EXPECT_TRUE(Near(turn.at(8).Direction, Vec3{1, 0, 8} / 9));
    EXPECT_TRUE(Near(turn.at(9).Position, {5, 0, 5}));
    EXPECT_EQ(turn.at(9).Direction, AxisZ);

    // Each coordinate goes its share of the way: x all of it at once, z none until the end.
    const auto corner = Bend({{}, AxisX}, {{5, 0, 5}, AxisZ}, 2);
    EXPECT_TRUE(Near(corner.at(0).Position, {5, 0, 0}));
    EXPECT_EQ(corner.at(0).Direction, AxisX);
    EXPECT_TRUE(Near(corner.at(1).Position, {5, 0, 5}));

    EXPECT_TRUE(Bend({}, {}, 0).empty());
    EXPECT_THROW(Bend({}, {}, -1), Failure);
    EXPECT_THROW(Bend({}, {}, 11), Failure);
}

// The x parts of the mixed directions run from 1 to -1 and cancel out, and y has no part at all,
// so there is nothing to share the way out by. Equal steps to the end take over.
TEST(PathPoints, GoStraightWhereTheDirectionsLeadNowhere) {
    const PosDir end{{10, 20, 0}, -AxisX};
    const auto points = Bend({{}, AxisX}, end, 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(Near(points.at(i).Position, Vec3{1, 2, 0} * static_cast<float>(i + 1)));

    // A single division has no step from first to last to weight by; its one point is the end,
    // direction included.
    const PosDir only = Bend({{}, AxisZ}, end, 1).at(0);
    EXPECT_EQ(only.Position, end.Position);
    EXPECT_EQ(only.Direction, end.Direction);
}

// The counts here are one more than the whole radians turned: 90 degrees is 1.57 and gives two
// points, 2 radians give three, and no turn gives one. The quarter's first point lies at 45
// degrees, so the start is left out.
TEST(PathPoints, FollowAnArcInStepsBelowItsWholeRadians) {
    const auto quarter = Arc(-90, 1, 1.9);
    ASSERT_EQ(quarter.size(), 2u);
    EXPECT_TRUE(Near(quarter[0].Position, {Sine45, 0, Sine45}));
    EXPECT_TRUE(Near(quarter[1].Direction, -AxisX));
    EXPECT_EQ(Arc(2 * (180 / 3.1415927f), 1, 1).size(), 3u);
    EXPECT_EQ(Arc(0, 1, 1).size(), 1u);
    // With an arc length of 1 these radii give no points, and that goes for 2.0 as well as for
    // zero, negative and tiny ones.
    for (const double radius : {2.0, 0.0, -1.0, 1e-12}) EXPECT_TRUE(Arc(90, radius, 1).empty());
}

TEST(Track, IsAnUprightChannelThatFacesOutward) {
    MeshCreationScripts builder;
    EXPECT_TRUE(builder.OpenEndedSinglePathMesh(2, {}, AxisZ, AxisZ, AxisZ)->Vertices.empty());
    EXPECT_THROW(builder.OpenEndedSinglePathMesh(1, {}, AxisZ, AxisZ, AxisZ), Failure);

    // The section has to be made before a path mesh of kind 1 is asked for; the same request fails
    // above, while kind 2 merely returns an empty mesh.
    builder.CreateSimplePathSection();
    EXPECT_THROW(builder.SimplePathSection->AddV(0, {}), Failure);
    const MeshPtr track = builder.OpenEndedSinglePathMesh(1, {}, AxisX, {5, 0, 0}, AxisX);
    // Eleven cross-sections, the start and ten steps, with two vertices for each of eight strips
    // make 176. Each strip has ten quads, hence 20 triangles to a facing: rim, inner side, floor,
    // inner side, rim, then the outside.
    ASSERT_EQ(track->Vertices.size(), 176u);
    ASSERT_EQ(track->NoOfTriangles(), 160);
    EXPECT_TRUE(Near(track->Vertices[0], {0, 0.12f, 0.15f}));
    const Vec3 facings[] = {AxisY, -AxisZ, AxisY, AxisZ, AxisY, -AxisZ, -AxisY, AxisZ};
    for (int triangle = 0; triangle < 160; ++triangle)
        EXPECT_TRUE(Near(Facing(*track, triangle), facings[triangle / 20]));
}

// A height difference of 0.0005 counts as level and changes nothing. Otherwise the end follows an
// eighth of a circle: after a climb it dips with radius 0.03, moving by sin 45 forward and 1 - cos
// 45 down, and after a descent it lifts with radius 0.13. The last case shows that the heading
// does not matter.
TEST(Track, TipsOverAtTheEndOfARamp) {
    const struct {
        float startHeight;
        Vec3 direction, shift, tipped;
    } cases[] = {
        {1.0005f, AxisX, {}, AxisX},
        {0, AxisX, Vec3{Sine45, Sine45 - 1, 0} * 0.03f, {Sine45, -Sine45, 0}},
        {2, AxisX, Vec3{Sine45, 1 - Sine45, 0} * 0.13f, {Sine45, Sine45, 0}},
        {0, AxisZ, Vec3{0, Sine45 - 1, Sine45} * 0.03f, {0, -Sine45, Sine45}},
    };
    for (const auto& [startHeight, direction, shift, tipped] : cases) {
        const PosDir end = MeshCreationScripts::TrackEnd(AxisY * startHeight, AxisY, direction);
        EXPECT_TRUE(Near(end.Position, AxisY + shift));
        EXPECT_TRUE(Near(end.Direction, tipped));
    }
}

}  // namespace

}  // namespace blockwright
