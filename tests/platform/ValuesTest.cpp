/*
 * Checks the conventions of turns, meshes and checked arrays on cases small enough to work out by
 * hand, including the degenerate ones.
 */
#include "platform/Failure.h"
#include "platform/values/CheckedArray.h"
#include "platform/values/Quat.h"
#include "platform/values/RenderMesh.h"
#include "tests/support/Expectations.h"

namespace blockwright {
namespace {

TEST(Quat, TurnsByTheWorldsConventions) {
    EXPECT_TRUE(Near(Quat::AboutAxis(90, {0, 5, 0}) * -AxisZ, -AxisX));
    // An axis of no length has no direction, so the result is no turn at all.
    EXPECT_TRUE(Near(Quat::AboutAxis(90, {}) * AxisX, AxisX));
    // About z the x axis becomes y, about x that becomes z, and about y that becomes x again.
    EXPECT_TRUE(Near(Quat::FromEuler({90, 90, 90}) * AxisX, AxisX));
    // With no turn about y, the x axis goes to y about z and then to z about x, and stays there.
    EXPECT_TRUE(Near(Quat::FromEuler({90, 0, 90}) * AxisX, AxisZ));
}

TEST(Quat, FacingAimsForwardAndKeepsUpAsNearAsItCan) {
    const struct {
        Vec3 forward, up, expectedUp;
    } cases[] = {
        {{0, 0, -2}, AxisY, AxisY}, {{1, -1, 0}, AxisY, Normalised({1, 1, 0})},
        {{0, -3, 0}, AxisZ, AxisZ}, {{0, 3, 0}, AxisZ, AxisZ},
        {AxisZ, {1, 0, 7}, AxisX},  {{0, -1, 0}, AxisY, AxisZ},
    };
    for (const auto& [forward, up, expectedUp] : cases) {
        EXPECT_TRUE(Near(Quat::Facing(forward, up) * AxisZ, Normalised(forward)));
        EXPECT_TRUE(Near(Quat::Facing(forward, up) * AxisY, expectedUp));
    }
    EXPECT_EQ(Quat::Facing({}, AxisY), Quat{});
}

TEST(Quat, SlerpTakesTheShorterWayAndStopsAtItsEnds) {
    const Quat to = Quat::AboutAxis(270, AxisY);
    // 270 degrees one way are 90 the other, so a third of the shorter way is -30.
    EXPECT_TRUE(Near(Quat::Slerp({}, to, 1.0f / 3) * AxisZ, Quat::AboutAxis(-30, AxisY) * AxisZ));
    EXPECT_TRUE(Near(Quat::Slerp({}, to, 7) * AxisZ, -AxisX));
    // Equal ends leave no angle to divide by, and the result must still be a proper turn.
    EXPECT_TRUE(Near(Quat::Slerp(to, to, 0.5f) * AxisZ, -AxisX));
}

TEST(RenderMesh, CombinationPlacesEachMemberAndShiftsItsIndices) {
    const MeshPtr mesh = MakeMesh({{}, AxisX, AxisY}, {0, 1, 2});
    // The second member is scaled, turned and then moved: its corner (1, 0, 0) becomes (2, 0, 0),
    // then (-2, 0, 0), then (-2, 0, 5). That corner gives the combined box its least x.
    const PlacedMesh members[] = {{mesh}, {mesh, {{0, 0, 5}, Quat::AboutAxis(180, AxisY), {2, 2, 2}}}};
    const MeshPtr both = CombineMeshes(members);

    EXPECT_EQ(both->Triangles, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(Near(both->Normals[0], AxisZ));
    EXPECT_TRUE(Near(both->Normals[3], -AxisZ));
    EXPECT_TRUE(Near(Cross(both->Tangents[0], both->Normals[0]), -AxisY));
    EXPECT_TRUE(Near(both->Box.Min, {-2, 0, 0}));
    EXPECT_TRUE(Near(both->Box.Max, {1, 2, 5}));
    // Index 2 has no vertex here, as there are just two.
    EXPECT_THROW(MakeMesh({{}, AxisX}, {0, 1, 2}), Failure);
}

TEST(CheckedArray, AnIndexOutsideFailsAndNamesTheArray) {
    CheckedArray<int> nodes("Nodes", 3, 7);
    EXPECT_EQ(nodes[2], 7);
    EXPECT_THROW(nodes[-1], Failure);
    try {
        nodes[3] = 1;
        // Reached only if the write did not throw.
        FAIL();
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "Nodes has 3 places and none numbered 3");
    }
}

}  // namespace
}  // namespace blockwright
