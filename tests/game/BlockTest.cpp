/*
 * Checks the rules for reshaping a single block, then the same rules as a player meets them while
 * editing. The rule tests call the geometry functions directly on sets of corners. The editing
 * tests share a fixture that starts a level and inserts a block; they project points in space to
 * the screen, hold the pointer there frame by frame and compare the corners that result.
 */
#include "tests/support/TestPlayer.h"

namespace blockwright {
namespace {

constexpr int Move = BlockDrag::WholeBlock;

TEST(BlockRules, AllowOnlyDragsThatLeaveASolid) {
    // The earlier drags of a row only prepare the shape and have to succeed; lastIsAllowed judges
    // the final one. The block starts in the middle cell, from 1 to 2 on each axis of a space from
    // 0 to 3. Edge 5 at x = 2 may therefore go to 1, but 0 lies past its neighbour and 4 lies
    // outside.
    const struct {
        const char* what;
        std::vector<BlockDrag> drags;
        bool lastIsAllowed;
    } cases[] = {
        {"onto the neighbouring edge: a wedge", {{5, -AxisX}}, true},
        {"past the neighbouring edge", {{5, {-2, 0, 0}}}, false},
        {"a grip out of the building space", {{5, {2, 0, 0}}}, false},
        {"a corner out of the building space", {{9, AxisX}, {10, -AxisX}, {1, AxisX}}, true},
        {"level with a neighbour but not on it", {{9, -AxisY}, {9, -AxisX}}, false},
        {"flat", {{5, -AxisX}, {1, -AxisX}}, false},
        {"inside out", {{8, -AxisX}, {Move, -AxisY}, {9, {-2, 0, 0}}, {10, {0, 2, 0}}}, false},
        {"a twisted face", {{3, -AxisX}, {0, -AxisY}, {2, {0, -2, 0}}, {11, AxisY}}, false},
        {"a grip that another one covers", {{5, -AxisX}, {7, -AxisX}}, false},
        {"a move out of the building space", {{Move, {2, 0, 0}}}, false},
    };
    for (const auto& [what, drags, lastIsAllowed] : cases) {
        std::optional<BlockCorners> block = StartCorners;
        for (const BlockDrag& drag : drags) {
            // A refused drag leaves the optional empty, so it has to be checked before the next
            // drag dereferences it.
            ASSERT_TRUE(block) << what;
            block = AfterDrag(*block, drag);
        }
        EXPECT_EQ(block.has_value(), lastIsAllowed) << what;
    }
}

TEST(BlockRules, APressTakesTheNearestGripAndOfGripsInOnePlaceTheLowestEdge) {
    // Behind the block, which is seen from its +z side.
    const Vec3 eye{1.5f, 1.5f, 9};
    // Edge 5 goes from x = 2 to x = 1, where edge 7 runs. The cases below hold references, so this
    // wedge must outlive them.
    const BlockCorners wedge = WithEdgeMoved(StartCorners, 5, -AxisX);
    const struct {
        const BlockCorners& block;
        Vec3 towards;
        std::optional<int> edge;
    } cases[] = {
        {StartCorners, GripOf(StartCorners, 6), 6},
        // Edge 4 lies in front of edge 0, on nearly the same line of sight.
        {StartCorners, GripOf(StartCorners, 0), 4},
        {StartCorners, SpaceCentre, std::nullopt},
        // Edges 5 and 7 have met.
        {wedge, GripOf(wedge, 7), 5},
    };
    for (const auto& [block, towards, edge] : cases) {
        EXPECT_EQ(EdgeUnder(block, {eye, Normalised(towards - eye)}, eye), edge) << towards;
    }
}

TEST(BlockRules, EveryReachableBlockIsAClosedSolidOfFlatFaces) {
    SeededRandom random{Seed{1}};
    for (int walk = 0; walk < 40; ++walk) {
        BlockCorners block = StartCorners;
        for (int step = 0; step < 25; ++step) {
            const std::vector<BlockDrag> drags = PossibleDrags(block);
            if (drags.empty()) break;
            // The result is dereferenced unchecked, which relies on PossibleDrags listing only
            // drags that AfterDrag accepts.
            block = *AfterDrag(block, drags[random.IntBelow(0, std::ssize(drags))]);
            const auto solid = JoinBlocks({&block, 1});
            ASSERT_TRUE(IsClosed(*solid) && HasOneMeshPerPlaneAndFacing(*solid) && Volume(*solid) > 0.1)
                << testing::PrintToString(block);
        }
    }
}

TEST(BlockShape, CollapsedFacesAreDeletedOrBecomeTriangles) {
    const BlockCorners wedge = WithEdgeMoved(StartCorners, 7, AxisX);
    const auto solid = BuildBlockSolid(wedge);
    DeleteCollapsedFaces(*solid);

    // Edge 7 lands on edge 5, so the face between them collapses and six faces become five. The
    // faces at the two ends keep three distinct corners each.
    ASSERT_EQ(solid->NoOfMeshAdded, 5);
    EXPECT_EQ(solid->Mesh(1).Vertices, (std::vector{wedge[6], wedge[2], wedge[3]}));
    EXPECT_EQ(solid->Mesh(2).Vertices, (std::vector{wedge[4], wedge[0], wedge[1]}));
    // The cross-section is a triangle with corners at x = 1, 2, 2 and z = 1, 1, 2, whose means are
    // 5/3 and 4/3. A plain mean of the eight corners would count the met ones twice and give x =
    // 7/4.
    EXPECT_TRUE(Near(CentreOf(wedge), {5 / 3.0f, 1.5f, 4 / 3.0f}));
}

struct Editing : testing::Test {
    TestPlayer player{Seed{}, {.PointsWith = Hand::Finger}};

    Editing() {
        player.Press("Start");
        player.Press("Insert");
    }

    Vec2 Grip(int edge) const { return player.OnScreen(GripOf(StartCorners, edge)); }
    // A running total since the player was created, not the ticks of the latest step.
    std::size_t Ticks() const { return player.Heard(TickClipPath).size(); }
};

TEST_F(Editing, AStretchSnapsTicksAndIsMeasuredFromItsStart) {
    const Vec3 grip = GripOf(StartCorners, 1);
    const Vec3 camera = player.World.MCam->Object().Placement.Position;
    // Offsets count from where the drag began, not from the step before. 0.4 snaps to no cell and
    // 0.6 to one; 4 is held at 1, since x = 2 + 2 would leave the space. Going from 1 straight to
    // -1 crosses two cells but ticks once.
    const struct {
        float pointerX, edgeX;
        std::size_t ticks;
    } steps[] = {{0, 0, 0}, {0.4f, 0, 0}, {0.6f, 1, 1}, {4, 1, 1}, {-1, -1, 2}, {-2, -1, 2}, {0, 0, 3}};

    for (const auto& [pointerX, edgeX, ticks] : steps) {
        player.Hold(player.OnScreen(grip + AxisX * pointerX));
        EXPECT_EQ(player.Block().Corners(), WithEdgeMoved(StartCorners, 1, AxisX * edgeX)) << pointerX;
        EXPECT_EQ(Ticks(), ticks) << pointerX;
    }
    player.Release();
    // The edge ended where it began, so there is nothing to undo.
    EXPECT_FALSE(player.CanPress("Undo drag"));
    EXPECT_TRUE(Near(player.World.MCam->Object().Placement.Position, camera));
}

// A grip is taken only by a touch that begins on it, so sliding there from 200 pixels away leaves
// the block idle.
TEST_F(Editing, ATouchThatSlidesOntoAGripTakesNothing) {
    player.Hold(Grip(1) + Vec2{200, 0});
    player.Hold(Grip(1));
    EXPECT_EQ(player.Block().RGOStatus, RGOStatusIdle);
}

TEST_F(Editing, AMoveKeepsToOneAxisAndToTheBuildingSpace) {
    player.Press("Mode");
    EXPECT_EQ(player.FindButton("Mode")->Object().FindHereOrBelow<Text>()->Value, "MOVE");
    // At 0.6 a move still stays put, although a stretch has snapped by then. When the pointer goes
    // down to y = -3, the step along x is given back, so the block is never displaced along two
    // axes at once.
    const struct {
        Vec3 pointer, block;
    } steps[] = {
        {{}, {}}, {{0.6f, 0, 0}, {}}, {{0.7f, 0, 0}, AxisX}, {{2.6f, 0, 0}, AxisX}, {{0, -3, 0}, -AxisY},
        {{}, {}}};

    for (const auto& [pointer, block] : steps) {
        player.Hold(player.OnScreen(SpaceCentre + pointer));
        EXPECT_EQ(player.Block().Corners(), Shifted(StartCorners, block)) << pointer;
    }
    EXPECT_TRUE(player.Block().HasMoved);
    // Six frames leave room for no more than two ticks.
    EXPECT_EQ(Ticks(), 2u);
}

TEST_F(Editing, AMoveNeverFollowsAnAxisThatRunsAlongTheLineOfSight) {
    // The camera comes to look along +z, within two degrees.
    player.TurnCamera({188.7f, 169.3f});
    player.Press("Mode");
    player.Hold(player.OnScreen(SpaceCentre));
    player.Hold(player.OnScreen(SpaceCentre + Vec3{1, 1, 0}));
    player.Release();
    // A step along z would hardly show in this view, so the diagonal pointer has to give one cell
    // along x or y. A step along both would have a length of about 1.41.
    const Vec3 movement = CentreOf(player.Block().Corners()) - SpaceCentre;
    EXPECT_EQ(movement.z, 0);
    EXPECT_EQ(Length(movement), 1);
}

TEST_F(Editing, TheBlockKeepsOneStepOfUndoAndCancelRemovesIt) {
    player.DragEdge(9, AxisX);
    const BlockCorners afterFirst = player.Block().Corners();
    player.MoveBlock(AxisY);
    // A press that moves nothing must not replace the undo step, or the undo below would give back
    // the moved block instead of afterFirst.
    player.Hold(player.OnScreen(CentreOf(player.Block().Corners())));
    player.Release();

    player.Press("Undo drag");
    EXPECT_EQ(player.Block().Corners(), afterFirst);
    EXPECT_FALSE(player.CanPress("Undo drag"));

    player.Press("Cancel");
    EXPECT_FALSE(player.World.AddedO3dGO || player.World.MainO3d);
    player.Press("Insert");
    EXPECT_EQ(player.Block().Corners(), StartCorners);
    // The new block has fresh corners but takes over the mode in which the cancelled one was left.
    EXPECT_EQ(player.Block().ActionMode, ActionModeMove);
}

TEST_F(Editing, TheMenuPanelFreezesTheBlockAndCoversTheControls) {
    player.Press("Menu");
    player.Hold(Grip(1));
    player.Hold(player.OnScreen(GripOf(StartCorners, 1) + AxisX));
    player.Release();
    EXPECT_EQ(player.Block().Corners(), StartCorners);
    EXPECT_FALSE(player.CanPress("Join"));

    player.Press("Sound: on");
    player.Press("Close");
    player.DragEdge(1, AxisX);
    // A block inserted while the sound is off is silent too.
    player.Press("Cancel");
    player.Press("Insert");
    player.DragEdge(1, AxisX);
    EXPECT_EQ(Ticks(), 0u);
}

TEST_F(Editing, AReshapeFromOutsideIsUndoneToTheShapeBeforeIt) {
    const auto [a, b, c, d, e, f, g, h] = BoxCorners({0, 0, 0}, {3, 1, 2});
    player.World.RGORef->ExternalReshape(a, b, c, d, e, f, g, h);
    EXPECT_NEAR(Volume(*player.Block().O3d), 6, 1e-5);
    player.Step();
    player.Press("Undo drag");
    EXPECT_EQ(player.Block().Corners(), StartCorners);
}

}  // namespace
}  // namespace blockwright
