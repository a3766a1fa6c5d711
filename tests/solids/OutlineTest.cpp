/*
 * Checks the outlines of flat faces: how they follow from the triangles, how solids and walls cut
 * them, and how meshes are made from them again. Many tests take their outline through CopyOf and
 * compare its points, sides or areas with figures worked out by hand. RingTiles supplies a face
 * with a hole, which brings in outlines of more than one loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "game/block/BlockShape.h"
#include "tests/support/Expectations.h"
#include "tests/support/Measures.h"
#include "tests/support/Shapes.h"

namespace blockwright {
namespace {

using Points = std::vector<Vec3>;

PseudoMeshEdgeVertices CopyOf(const MeshPtr& face) {
    PseudoMeshEdgeVertices copy(50);
    // The sheet is a temporary that ends with this statement, so its outline has to be copied and
    // cannot be returned by reference.
    Obj3dMiscFunctions::CopyPseudoMeshEdgeVertices(SheetOf({face})->Outline(0), copy);
    return copy;
}

/// Where the face's outline crosses a wall of four corners, in their order along the wall from its end of
/// lesser x.
Points CrossingsWith(const MeshPtr& face, const Points& wall) {
    // Each corner is paired with the next one, and the last with the first, which gives the four
    // sides of the wall as starts and ends.
    const Points ends{wall[1], wall[2], wall[3], wall[0]};
    Points crossings = CopyOf(face).EdgePMeshIntersectionForNonSamePlane(wall, wall, ends);
    // The crossings may come from either end of the wall. A first crossing beyond x 0 means the
    // far end came first, since the faces used here begin at x 0.
    if (!crossings.empty() && crossings.front().x > 0) std::ranges::reverse(crossings);
    return crossings;
}

TEST(Outline, RunsTheWayTheTrianglesAreWound) {
    const Points c = Tile{0, 0, 1, 1}.Corners();
    const auto sheet = SheetOf({Tile{0, 0, 1, 1}.Mesh()});
    const PseudoMeshEdgeVertices& outline = sheet->Outline(0);
    EXPECT_EQ(outline.GetSPts(), c);
    EXPECT_EQ(outline.GetEPts(), (Points{c[1], c[2], c[3], c[0]}));
    // The same loop from the same corner, but listed against the direction of the sides.
    EXPECT_EQ(outline.GetV3InArray(), (Points{c[0], c[3], c[2], c[1]}));
    EXPECT_EQ(MiscFunctions::ExtractAnArbitraryTrisFromPMEV(outline), (Triangle{c[0], c[1], c[2]}));
    EXPECT_FALSE(outline.HasSeparateGroup());
}

TEST(Outline, LeavesAHoleOutside) {
    const PseudoMeshEdgeVertices ring = CopyOf(FaceOf(RingTiles()));
    EXPECT_TRUE(ring.HasSeparateGroup());
    // The ring covers 0 to 3 on both axes with a hole from 1 to 2. The points lie in the ring, in
    // the hole, beyond the ring and on the border of the hole; the last counts as inside unless
    // edges are excluded.
    EXPECT_TRUE(ring.PtIsInsideThisEdgeExcludeEdge({0.5f, 1, 0}));
    EXPECT_FALSE(ring.PtIsInsideThisEdge({1.5f, 1.5f, 0}));
    EXPECT_FALSE(ring.PtIsInsideThisEdge({4, 1, 0}));
    EXPECT_TRUE(ring.PtIsInsideThisEdge({1, 1.5f, 0}));
    EXPECT_FALSE(ring.PtIsInsideThisEdgeExcludeEdge({1, 1.5f, 0}));
}

TEST(Outline, OfABlockSurvivesCollapsedFaces) {
    BlockCorners wedge = UnitCorners;
    // Moving corner 2 onto 1 and corner 6 onto 5 makes the block a prism with 6 corners and 9
    // edges. One end face becomes a triangle, and face 4 shrinks to a line with no outline left.
    wedge[2] = wedge[1];
    wedge[6] = wedge[5];
    const std::shared_ptr<Obj3dCls> solid = BuildBlockSolid(wedge);
    solid->DefineEdges();
    EXPECT_EQ(solid->Edges->NodeList.NoOfItems, 6);
    EXPECT_EQ(solid->Edges->LinkList.NoOfItems, 9);
    EXPECT_EQ(solid->Outline(0).LinkList.NoOfItems, 3);
    EXPECT_TRUE(solid->Outline(4).GetV3InArray().empty());
    EXPECT_FALSE(solid->Outline(4).PtIsInsideThisEdge(wedge[1]));
}

TEST(OutlineCut, AddsTheCutLineAndRemovesWhatIsBuried) {
    PseudoMeshEdgeVertices outline = CopyOf(Tile{0, 0, 2, 2}.Mesh());
    // The box covers the half of the face from x 1 to 2, so the outline gains a line at x 1 and
    // loses its side at x 2. The right half of the bottom side stays, because it lies on the box's
    // surface and not within it.
    outline.SetDontCrossLinesViaO3dAndRedefineEdge(*BoxSolid({1, 0, -1}, {3, 2, 1}), true);
    const auto has = [sides = outline.Sides()](Segment side) { return std::ranges::count(sides, side) == 1; };
    EXPECT_TRUE(has({{0, 0, 0}, {1, 0, 0}}) && has({{1, 0, 0}, {2, 0, 0}}));
    // The cut line may run either way.
    EXPECT_TRUE(has({{1, 0, 0}, {1, 2, 0}}) || has({{1, 2, 0}, {1, 0, 0}}));
    EXPECT_FALSE(has({{2, 0, 0}, {2, 2, 0}}));
    EXPECT_EQ(outline.DCL->NoOfItems, 6);

    PseudoMeshEdgeVertices buried = CopyOf(Tile{0, 0, 2, 2}.Mesh());
    buried.SetDontCrossLinesViaO3dAndRedefineEdge(*BoxSolid({-1, -1, -1}, {3, 3, 1}), true);
    EXPECT_EQ(buried.LinkList.NoOfItems, 0);
    // The corner points are still returned after all sides are gone, so whether anything is left
    // has to be read from LinkList.
    EXPECT_EQ(buried.GetV3InArray().size(), 4U);
}

TEST(OutlineCut, FindsTheCrossingsOfAllLoopsInOrder) {
    // The wall ends at x 2.005, inside the right arm of the ring, so its own end is the last
    // crossing. It stays apart from the hole's border at x 2, only 0.005 away.
    const Points wall{{-1, 1.5f, -9}, {2.005f, 1.5f, -9}, {2.005f, 1.5f, 1}, {-1, 1.5f, 1}};
    const Points crossings = CrossingsWith(FaceOf(RingTiles()), wall);
    ASSERT_EQ(crossings.size(), 4U);
    EXPECT_EQ(crossings, (Points{{0, 1.5f, 0}, {1, 1.5f, 0}, {2, 1.5f, 0}, {2.005f, 1.5f, 0}}));
}

TEST(OutlineCut, CountsCrossingsThatNearlyMeetAsOne) {
    // The wall ends 0.002 or 0.0005 past the hole's border at x 2. The wider gap keeps two
    // crossings, the narrower one merges them.
    for (const auto& [wallEnd, noOfCrossings] : {std::pair{2.002f, 4U}, std::pair{2.0005f, 3U}}) {
        SCOPED_TRACE(wallEnd);
        const Points wall{{-1, 1.5f, -9}, {wallEnd, 1.5f, -9}, {wallEnd, 1.5f, 1}, {-1, 1.5f, 1}};
        const Points crossings = CrossingsWith(FaceOf(RingTiles()), wall);
        ASSERT_EQ(crossings.size(), noOfCrossings);
        // The tolerance allows for a merged crossing that sits at either of the two points.
        EXPECT_TRUE(Near(crossings.back(), {wallEnd, 1.5f, 0}, 0.001f));
    }
}

TEST(OutlineCut, FindsNoCrossingsWhereThePlanesDoNotCrossInTheFace) {
    const struct {
        const char* Name;
        Points Wall;
        Points Crossings;
    } cases[] = {
        {"in the same plane", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {}},
        {"in the same plane, facing the other way", {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}}, {}},
        {"meeting the plane outside the face", {{5, -1, -1}, {5, 3, -1}, {5, 3, 1}, {5, -1, 1}}, {}},
        {"along a side, which adds only its ends",
         {{-1, 0, -1}, {3, 0, -1}, {3, 0, 1}, {-1, 0, 1}},
         {{0, 0, 0}, {2, 0, 0}}},
    };
    for (const auto& [name, wall, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CrossingsWith(Tile{0, 0, 2, 2}.Mesh(), wall), expected);
    }
}

TEST(OutlineMeshes, GiveOneMeshForEachPiece) {
    PseudoMeshEdgeVertices outline(50);
    outline.DefineEdgeViaMesh(*FaceOf({{0, 0, 1, 1}, {2, 0, 4, 1}}));
    const std::vector<MeshPtr> pieces = outline.CreateMeshesFromEdges(-AxisZ);
    ASSERT_EQ(pieces.size(), 2U);
    EXPECT_EQ(Area(*pieces[0]), 1);
    EXPECT_EQ(Area(*pieces[1]), 2);
    EXPECT_TRUE(Near(pieces[1]->Normals[0], -AxisZ));

    // A zero vector names no facing, and the outline's normal still has to have length 1
    // afterwards.
    outline.CreateMeshesFromEdges({});
    EXPECT_EQ(Length(outline.EdgeNormal), 1);
}

TEST(FlatFaceCleaning, MergesFacesKeepingFacingAndHoles) {
    const MeshPtr lone = Tile{0, 0, 1, 1, 5}.Mesh();
    Obj3dCls solid;
    for (const Tile& tile : RingTiles()) solid.InsertMesh(tile.Mesh());
    solid.InsertMesh(lone);
    solid.CleanAllMeshAllMeshFlat();
    ASSERT_EQ(solid.NoOfMeshAdded, 2);
    // The lone face has no neighbour to merge with and keeps its very mesh, in first place
    // although it was inserted last. The ring becomes one mesh of area 8, which is 9 less the
    // hole.
    EXPECT_EQ(solid.MeshArr[0], lone);
    EXPECT_EQ(Area(solid.Mesh(1)), 8);
    EXPECT_TRUE(Near(solid.Mesh(1).Normals[0], AxisZ));
}

}  // namespace
}  // namespace blockwright
