#include <functional>

#include "game/camera/CamControlTrackBallType.h"
#include "game/edges/CameraO3dEdgeDisplay.h"
#include "game/edges/ProjectEdgesOnThisPlane.h"
#include "geometry/predicates/TriangleParts.h"
#include "models/ModelTable.h"
#include "tests/support/RandomBlocks.h"
#include "tests/support/RayCheck.h"
#include "tests/support/Solutions.h"
#include "tests/support/TestPlayer.h"

namespace blockwright {
namespace {

constexpr ModelId Cube{1, 8};
constexpr ModelId Wedge{1, 5};
constexpr ModelId PiercedFrustum{4, 19};

struct EdgeViews : testing::Test {
    TestPlayer player;
    CameraO3dEdgeDisplay& cameraView = *player.World.MCam->Object().Find<CameraO3dEdgeDisplay>();
    const std::vector<ProjectEdgesOnThisPlane*> planeViews =
        player.Objects.ActiveComponents<ProjectEdgesOnThisPlane>();

    void ExpectTrueDrawings(const std::shared_ptr<Obj3dCls>& model, const std::string& name) {
        player.SetModel(model);
        EXPECT_EQ(player.WrongDrawings(*model), "") << name;
    }
};

TEST_F(EdgeViews, TheDrawingsOfEveryModelAgreeWithARayTest) {
    for (const ModelId id : ModelIds()) ExpectTrueDrawings(BuildModel(id), ToString(id));
}

TEST_F(EdgeViews, TheDrawingsOfRandomSolidsWithSlopesAgreeWithARayTest) {
    for (int solid = 0; solid < 150; ++solid) {
        const std::vector<BlockCorners> blocks =
            RandomBlocks(BlockKind::Slopes, 2 + solid % 2, player.Random);
        ExpectTrueDrawings(JoinBlocks(blocks), testing::PrintToString(blocks));
    }
}

TEST_F(EdgeViews, TheDrawingsDoNotDependOnTheOrderOfTheirPlanesPoints) {
    const auto model = BuildModel(PiercedFrustum);
    player.SetModel(model);
    for (std::size_t side = 0; side < DrawnSides.size(); ++side) {
        const ProjectEdgesOnThisPlane& gameView = *planeViews.at(side);
        auto& view = player.Objects.Create("Turned over").Add<ProjectEdgesOnThisPlane>();
        view.GWGO = gameView.GWGO;
        view.LayerVar = gameView.LayerVar;
        view.ShownMaterial = gameView.ShownMaterial;
        view.HiddenMaterial = gameView.HiddenMaterial;
        // The plane's normal now points the other way, toward the model.
        view.Tris = {gameView.Tris[1], gameView.Tris[0], gameView.Tris[2]};
        player.Step();
        EXPECT_EQ(FirstWrongStretch(view, *model, DrawnSides[side].Outward), "") << DrawnSides[side].Name;
    }
}

TEST_F(EdgeViews, TheRayTestNoticesAnotherSolid) {
    player.SetModel(BuildModel(Wedge));
    EXPECT_NE(FirstWrongStretch(*planeViews[1], *JoinBlocks({&StartCorners, 1}), AxisY), "");
}

TEST_F(EdgeViews, TheDrawingsAreEmptyWithoutAModel) {
    player.Press("Tutorial");
    for (const auto* view : planeViews) EXPECT_GE(ShownLines(*view).size(), 4u);
    player.Press("End tutorial");
    for (const auto* view : planeViews) EXPECT_TRUE(ShownLines(*view).empty());
}

TEST_F(EdgeViews, TheCamerasLinesAgreeWithARayTestFromAllAround) {
    // A model that none of these solids matches, so that each can be taken back.
    player.StartWithModel({BoxCorners({0, 0, 0}, {3, 3, 3})});
    for (const ModelId id : {Cube, Wedge, PiercedFrustum}) {
        for (const BlockRecipe& block : SolutionOf(id)) player.BuildBlock(block);
        // The block is drawn beside the main solid, and each is hidden only by its own faces.
        player.Press("Insert");
        for (int view = 0; view < 12; ++view) {
            EXPECT_EQ(FirstWrongStretch(cameraView, {&player.MainSolid(), player.Block().O3d.get()}), "")
                << ToString(id) << " in view " << view;
            player.TurnCamera({263, 47});
        }
        player.Press("Cancel");
        while (player.CanPress("Undo")) player.Press("Undo");
    }
}

TEST_F(EdgeViews, TheCamerasLinesAgreeWithARayTestWhereCornersLineUpWithEdgesInThePicture) {
    // Seen from the plane x = z through the middle of the space, the corners in that plane line up with its
    // upright edges. An edge that ends on another in the picture must still cut it.
    player.StartWithModel({BoxCorners({0, 0, 0}, {3, 3, 3})});
    for (const BlockRecipe& block : SolutionOf(ModelId{2, 33})) player.BuildBlock(block);
    auto& trackball = *player.World.MCam->Object().Find<CamControlTrackBallType>();
    trackball.MoveToPoint(trackball.RotationPt + Normalised(Vec3{1, -0.5f, 1}) * trackball.DistFromTarget);
    EXPECT_EQ(FirstWrongStretch(cameraView, player.MainSolid()), "");
}

/// Whether the eye lies clear of the plane of every face, so that it sees none of them edge-on.
bool SeesEveryFaceAtAnAngle(const Obj3dCls& solid, Vec3 eye) {
    constexpr float LeastDistance = 0.05f;
    return std::ranges::all_of(solid.AllTriangles(), [&](const Triangle& triangle) {
        const Vec3 normal = Normalised(NormalOf(triangle));
        return normal == Vec3{} || std::abs(Dot(eye - triangle[0], normal)) > LeastDistance;
    });
}

TEST_F(EdgeViews, TheCamerasLinesOfEveryWedgeBlockAgreeWithARayTest) {
    // Half of them have a face whose mesh begins with a collapsed triangle.
    player.Press("Start");
    int viewsChecked = 0;
    for (const BlockDrag& drag : PossibleDrags(StartCorners)) {
        if (Length(drag.Movement) != 1 || drag.Edge == BlockDrag::WholeBlock) continue;
        player.Press("Insert");
        player.Drag(drag);
        for (int view = 0; view < 4; ++view) {
            const Obj3dCls& block = *player.Block().O3d;
            if (SeesEveryFaceAtAnAngle(block, player.World.MCam->Object().Placement.Position)) {
                EXPECT_EQ(FirstWrongStretch(cameraView, block), "")
                    << drag.Edge << " by " << drag.Movement << " in view " << view;
                ++viewsChecked;
            }
            player.TurnCamera({263, 47});
        }
        player.Press("Cancel");
    }
    EXPECT_GT(viewsChecked, 80);
}

TEST_F(EdgeViews, TheCamerasLinesStayOnTheSolidWhileTheCameraGlides) {
    player.Press("Start");
    player.Press("Insert");
    EXPECT_EQ(ShownLines(cameraView).size(), 12u);

    player.Swipe({300, 200}, {1100, 600});
    for (int frame = 0; frame < 20; ++frame) {
        ASSERT_EQ(FirstWrongStretch(cameraView, *player.Block().O3d), "");
        ASSERT_FALSE(cameraView.CameraHasMoved());
        player.Step();
    }
    player.Press("Cancel");
    EXPECT_TRUE(ShownLines(cameraView).empty());
}

TEST_F(EdgeViews, TheCamerasLinesFollowEveryStepOfTheLevelWithTheCameraAtRest) {
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"Start",
         [&] {
             player.StartWithModel({BoxCorners({0, 0, 0}, {3, 3, 3})});
         }},
        {"Insert", [&] { player.Press("Insert"); }},
        {"Join", [&] { player.Press("Join"); }},
        // The union loses the edges of the faces that the two blocks share.
        {"Join beside",
         [&] {
             player.BuildCell({0, 1, 1});
         }},
        {"Undo", [&] { player.Press("Undo"); }},
        {"Redo", [&] { player.Press("Redo"); }},
        {"Insert again", [&] { player.Press("Insert"); }},
        {"Cancel", [&] { player.Press("Cancel"); }},
        {"Continue",
         [&] {
             while (player.CanPress("Undo")) player.Press("Undo");
             player.WinLevel();
             player.ContinueWhenOffered();
         }},
    };
    for (const auto& [name, step] : steps) {
        // Until it rests, the camera has the lines redrawn in every frame anyway.
        player.Wait(2);
        step();
        // With neither a block nor a main solid, no line is right.
        std::vector<const Obj3dCls*> shown;
        if (player.World.AddedO3dGO) shown.push_back(player.Block().O3d.get());
        if (player.World.MainO3d) shown.push_back(player.World.MainO3d.get());
        EXPECT_EQ(FirstWrongStretch(cameraView, shown), "") << name;
    }
}

TEST_F(EdgeViews, RunningOutOfLinesStopsTheDrawingButNotThePlay) {
    player.Press("Start");
    for (const Vec3 corner : UnitCorners) player.BuildCell(corner * 2);
    player.Press("Insert");
    player.DragEdge(1, AxisX);
    EXPECT_EQ(std::ssize(ShownLines(cameraView)), EdgeView::NoOfLines);
}

}  // namespace
}  // namespace blockwright
