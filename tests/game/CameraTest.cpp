/*
 * Checks how the camera glides, orbits and answers to drags. The glide test drives the routine on
 * a bare engine, while the control tests use a player's pointer or call the trackball directly and
 * then read the camera's position. Orbits are measured from the centre of the building space,
 * (1.5, 1.5, 1.5).
 */
#include "game/camera/CamControlTrackBallType.h"
#include "game/camera/TargetAndMoveRoutine.h"
#include "tests/support/TestPlayer.h"

namespace blockwright {
namespace {

TEST(CameraGlide, CoversAQuarterOfTheWayInAStepAndOrbitsItsViewPoint) {
    TestEngine engine;
    SceneObject& object = engine.Objects.Create("Camera");
    const Camera& camera = object.Add<Camera>();
    auto& glide = object.Add<TargetAndMoveRoutine>();
    engine.Step();
    glide.TagetAndMove({4, 8, -4}, {}, 40);
    engine.Step(2);
    // A quarter of (4, 8, -4). A second glide step would add a quarter of the rest and bring x to
    // 1.75.
    EXPECT_EQ(glide.GetCurrentPosition(), (Vec3{1, 2, -1}));
    EXPECT_EQ(camera.FieldOfView, 40);

    // From (5, 5, -5) the offset to the centre is (3.5, 3.5, -6.5). A turn of 90 makes it (-6.5,
    // 3.5, -3.5), hence (-5, 5, -2). Turning down by 10 lowers the camera but keeps its distance.
    const struct {
        float around, down;
        Vec3 position;
    } orbits[] = {{90, 0, {-5, 5, -2}}, {30, 10, {1.52f, 3.84f, -6.33f}}};
    for (const auto& [around, down, position] : orbits) {
        glide.TagetAndMove({5, 5, -5}, SpaceCentre, 65);
        // The camera has not glided yet, so the rotation has to act on the goal just set, not on
        // the current position.
        glide.RotateAroundTarget(around, down);
        engine.Wait(1);
        EXPECT_TRUE(Near(glide.GetCurrentPosition(), position, 0.01f));
        EXPECT_TRUE(Near(object.Placement.Forward(), Normalised(SpaceCentre - position), 0.01f));
    }

    glide.TargetAndMove2({}, {0, 90, 0}, 65);
    engine.Wait(1);
    EXPECT_TRUE(Near(object.Placement.Forward(), AxisX));
    // Giving angles instead of a point leaves the earlier view point in place.
    EXPECT_EQ(glide.GetTagetPos(), SpaceCentre);
}

Vec3 CameraPosition(const Player& player) {
    return player.World.MCam->Object().Placement.Position;
}

TEST(CameraControl, ADragTurnsFromItsFourthFrameOn) {
    TestPlayer player;
    player.Press("Start");
    for (const float x : {300.0f, 500.0f, 700.0f}) player.Hold({x, 300});
    EXPECT_TRUE(Near(CameraPosition(player), {5, 5, -5}));
    player.Hold({900, 300});
    EXPECT_TRUE(Near(CameraPosition(player), {-5, 5, -2}));
}

TEST(CameraControl, WithThePanelOpenInALevelOnlyAFingerTurns) {
    for (const Hand hand : {Hand::Mouse, Hand::Finger}) {
        TestPlayer player{Seed{}, {.PointsWith = hand}};
        player.Press("Start");
        player.Press("Menu");
        player.TurnCamera({100, 0});
        EXPECT_EQ(Distance(CameraPosition(player), {5, 5, -5}) > 1, hand == Hand::Finger);
    }
}

TEST(CameraControl, TheTrackballStopsShortOfThePoles) {
    TestPlayer player;
    auto& trackball = *player.World.MCam->Object().Find<CamControlTrackBallType>();
    for (const float tilt : {-1.0f, 1.0f}) {
        for (int step = 0; step < 200; ++step) trackball.MoveCam(0, tilt);
        const Vec3 offset = CameraPosition(player) - SpaceCentre;
        EXPECT_NEAR(offset.y, -tilt * trackball.DistFromTarget, 0.1);
        // At the pole z would be 0, and beyond it positive, so this shows that the camera stayed
        // on its own side.
        EXPECT_LT(offset.z, -0.5f);
    }
}

TEST(CameraControl, ALongDragEndsAtThePoleWithoutSpinningTheView) {
    for (const float pixelsAFrame : {-4.0f, 25.0f}) {
        TestPlayer player;
        player.Press("Start");
        // The reference follows the camera while rightward keeps the starting direction. Passing
        // over a pole would flip the view and part the two.
        const Quat& rotation = player.World.MCam->Object().Placement.Rotation;
        const Vec3 rightward = rotation * AxisX;
        for (int frame = 0; frame < 200; ++frame) {
            player.Hold({300, 300 + pixelsAFrame * static_cast<float>(frame)});
            ASSERT_TRUE(Near(rotation * AxisX, rightward, 0.01f));
        }
        EXPECT_GT(std::abs(CameraPosition(player).y - SpaceCentre.y), 8);
    }
}

TEST(CameraControl, TheMenuDriftsSlowlyAroundTheBuildingSpace) {
    TestPlayer player;
    float travelled = 0;
    for (int frame = 0; frame < 8000; ++frame) {
        const Vec3 before = CameraPosition(player);
        player.Step();
        travelled += Distance(before, CameraPosition(player));
        ASSERT_LT(Distance(before, CameraPosition(player)), 0.05f);
        ASSERT_NEAR(CameraPosition(player).y, 1.5, 4.5);
        // It begins above the height of 4, beyond which it is turned down, and below -1 it is turned up.
        if (frame > 1000) {
            ASSERT_NEAR(CameraPosition(player).y, 1.5, 2.7) << frame;
        }
    }
    // Standing still would satisfy the limits above, so the drift must also cover some distance.
    EXPECT_GT(travelled, 5);
}

}  // namespace
}  // namespace blockwright
