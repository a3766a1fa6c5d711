/*
 * Checks the questions asked of finished solids: whether two are the same shape in the same place,
 * whether a point lies inside one, and whether two overlap. The solids are boxes, joined blocks
 * and flat sheets with known measures. Points on the surface matter most for the inside queries,
 * since PtIsInside3dObjExcludeSurface leaves them out and PtIsInsideThisO3d counts them in.
 */
#include <gtest/gtest.h>

#include "game/block/Join.h"
#include "tests/support/Printing.h"
#include "tests/support/Shapes.h"

namespace blockwright {
namespace {

using MF = MiscFunctions;

bool AreSame(const Obj3dCls& first, const Obj3dCls& second) {
    const bool same = Obj3dMiscFunctions::O3dO3dIsSame(first, second);
    // Asks again with the solids swapped, so a comparison that merely finds the first within the
    // second is caught.
    EXPECT_EQ(Obj3dMiscFunctions::O3dO3dIsSame(second, first), same);
    return same;
}

TEST(SameShape, AsksForTheSamePlace) {
    const auto cube = BoxSolid({}, {1, 1, 1});
    EXPECT_TRUE(AreSame(*cube, *JoinBlocks({&UnitCorners, 1})));
    // A difference of 0.0005 still counts as the same place, one of 0.002 does not.
    EXPECT_TRUE(AreSame(*cube, *BoxSolid({}, {1.0005f, 1, 1})));
    EXPECT_FALSE(AreSame(*cube, *BoxSolid({}, {1.002f, 1, 1})));
    EXPECT_FALSE(AreSame(*cube, *BoxSolid({1, 0, 0}, {2, 1, 1})));
    EXPECT_FALSE(AreSame(*cube, Obj3dCls{}));
    EXPECT_TRUE(AreSame(Obj3dCls{}, Obj3dCls{}));
}

TEST(SameShape, IgnoresHowAFaceIsDivided) {
    const auto square = SheetOf({Tile{0, 0, 2, 2}.Mesh()});
    EXPECT_TRUE(AreSame(*square, *SheetOf({FaceOf({{0, 0, 1, 2}, {1, 0, 2, 2}})}))) << "points in line";
    // The right half is split at y 1, so the point (1, 1) lies on a side of the left tile without
    // being one of its corners.
    EXPECT_TRUE(AreSame(*square, *SheetOf({FaceOf({{0, 0, 1, 2}, {1, 0, 2, 1}, {1, 1, 2, 2}})})))
        << "a T-junction";
    EXPECT_TRUE(AreSame(*square, *SheetOf({Tile{0, 0, 2, 1}.Mesh(), Tile{0, 1, 2, 2}.Mesh()})))
        << "two meshes";
    // Three points in a line enclose nothing, so this face must not count as a difference.
    const MeshPtr collapsed = MakeMesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0, 1, 2});
    EXPECT_TRUE(AreSame(*square, *SheetOf({collapsed, Tile{0, 0, 2, 2}.Mesh()}))) << "a face without area";
}

TEST(SameShape, TellsRegionsThatShareTheirCorners) {
    const std::vector<Vec3> corners{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {1, 1, 0}};
    // Triangles below and above the middle point here, to its right and left in the bow tie: the
    // same five corners, but different areas. The third sheet covers the hourglass again with its
    // winding reversed, so facing counts as well.
    const auto hourglass = SheetOf({MakeMesh(corners, {0, 1, 4, 2, 3, 4})});
    const auto bowTie = SheetOf({MakeMesh(corners, {1, 2, 4, 3, 0, 4})});
    const auto hourglassFromBehind = SheetOf({MakeMesh(corners, {1, 0, 4, 3, 2, 4})});
    EXPECT_FALSE(AreSame(*hourglass, *bowTie));
    EXPECT_FALSE(AreSame(*hourglass, *hourglassFromBehind));
}

TEST(PointInSolid, DecidesByFacesEdgesAndCorners) {
    // The two blocks form a step, with a notch where x and y are both above 2. The point (2.5,
    // 2.5, 1) is in the notch, (2.5, 2, 1) on the tread, (2, 2, 1) on the inner edge and (3, 2, 3)
    // on an outer corner.
    const auto ell = JoinBlocks(std::vector{BoxCorners({}, {3, 2, 3}), BoxCorners({}, {2, 3, 3})});
    const struct {
        Vec3 Point;
        bool Strictly, OrOnSurface;
    } cases[] = {
        {{0.5f, 0.5f, 0.5f}, true, true},   {{2.5f, 2.5f, 1}, false, false}, {{2.5f, 2, 1}, false, true},
        {{1.8f, 1.8f, 1.5f}, true, true},   {{2, 2, 1}, false, true},        {{3, 2, 3}, false, true},
        {{3.2f, 2.2f, 3.2f}, false, false},
    };
    for (const auto& [point, strictly, orOnSurface] : cases) {
        EXPECT_EQ(MF::PtIsInside3dObjExcludeSurface(*ell, point), strictly) << point;
        EXPECT_EQ(ell->PtIsInsideThisO3d(point), orOnSurface) << point;
    }
}

TEST(PointInSolid, IsNotMisledByAnEdgeThatRestsOnAFace) {
    // Short of the face's border, so that the face has no link under the edge.
    BlockCorners wedge = BoxCorners({0, 2, 1}, {2, 3, 2});
    // Pulls the wedge's lower corners together at x 1, so it rests on the block below with a
    // single edge. At y 2.8 it spans x 0.2 to 1.8, which leaves the second point, at x 1.9, just
    // outside.
    for (const int corner : {0, 1, 4, 5}) wedge[corner].x = 1;
    const auto solid = JoinBlocks(std::vector{wedge, BoxCorners({}, {3, 2, 3})});
    EXPECT_TRUE(MF::PtIsInside3dObjExcludeSurface(*solid, {1, 1.75f, 1.5f}));
    EXPECT_FALSE(MF::PtIsInside3dObjExcludeSurface(*solid, {1.9f, 2.8f, 1.5f}));
}

TEST(PointInSolid, ReportsTheFacingOfTheSurface) {
    const auto cube = BoxSolid({}, {1, 1, 1});
    bool sameNormal = false;
    bool onSurface = false;
    // Both flags are results. The point is on the top face, which faces +z, so the normals agree
    // here and disagree for -z in the next call.
    EXPECT_TRUE(MF::PtIsInside3dObjVer2(*cube, {0.5f, 0.5f, 1}, AxisZ, sameNormal, onSurface, false));
    EXPECT_TRUE(sameNormal && onSurface);
    MF::PtIsInside3dObjVer2(*cube, {0.5f, 0.5f, 1}, -AxisZ, sameNormal, onSurface, false);
    EXPECT_TRUE(!sameNormal && onSurface);
    // Away from the surface there is no facing to compare. onSurface is still true from the call
    // before, so the query has to clear it.
    EXPECT_TRUE(MF::PtIsInside3dObjVer2(*cube, {0.5f, 0.5f, 0.5f}, AxisZ, sameNormal, onSurface, true));
    EXPECT_TRUE(!sameNormal && !onSurface);
}

TEST(Overlap, IsFoundByVerticesAndByEdges) {
    const auto beam = BoxSolid({0, 1, 1}, {3, 2, 2});
    EXPECT_TRUE(MF::O3dO3dCheck(*beam, *BoxSolid({1, 1.2f, 1.2f}, {2, 1.8f, 1.8f})));
    // The beam runs right through this plate, and neither has a corner inside the other, so just
    // the beam's edges piercing the plate show the overlap.
    EXPECT_TRUE(MF::O3dO3dCheck(*beam, *BoxSolid({1, 0, 0}, {2, 3, 3})));
    // This box starts at y 2.5, above the beam's top at y 2.
    EXPECT_FALSE(MF::O3dO3dCheck(*beam, *BoxSolid({0, 2.5f, 0}, {3, 3, 3})));
}

}  // namespace
}  // namespace blockwright
