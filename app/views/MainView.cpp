#include "app/views/MainView.h"

#include <algorithm>

#include "app/views/GuideLines.h"
#include "game/Layers.h"
#include "game/block/BlockRules.h"
#include "game/block/Join.h"
#include "game/camera/CamControlTrackBallType.h"
#include "game/camera/TargetAndMoveRoutine.h"
#include "game/edges/CameraO3dEdgeDisplay.h"

namespace blockwright {
namespace {

/// From the orbit, the building space fills 0.53 of the field of view at most. The viewport is made that much
/// larger than the stage, less a little room for the names of the sides.
constexpr float ViewportToStage = 1.8f;

constexpr float PoleRotationSpeed = 0.25f;
constexpr float HiddenEdgeOpacity = 0.5f;
constexpr float HiddenEdgeDashPeriod = 0.024f;
constexpr float EmblemEdgeWidth = 0.035f;

Camera& AddMainCamera(SceneObject& object, GameWorld& world) {
    Camera& camera = object.Add<Camera>();
    camera.LayerMask = LayerBit(0) | LayerBit(BuildLayer);

    auto& trackball = object.Add<CamControlTrackBallType>();
    trackball.RotationPt = SpaceCentre;
    trackball.DistFromTarget = Distance(GameWorld::StartCameraPosition, SpaceCentre);
    trackball.RotationSpeed = PoleRotationSpeed;
    object.Add<TargetAndMoveRoutine>();

    auto& edges = object.Add<CameraO3dEdgeDisplay>();
    edges.GWGO = world.Object();
    edges.ShownMaterial = std::make_shared<Material>(Material{palette::Ink});
    edges.HiddenMaterial = std::make_shared<Material>(
        Material{palette::Ink.WithOpacity(HiddenEdgeOpacity), HiddenEdgeDashPeriod});

    world.MCam = camera;
    Engine::Current().Objects.MainCamera = camera;
    return camera;
}

/// A tower with a sloping roof, a wing and a ramp.
SceneObject& AddEmblem() {
    constexpr int TopRightEdge = 10;
    constexpr int TopFrontEdge = 2;
    const BlockCorners blocks[] = {
        WithEdgeMoved(BoxCorners({0, 0, 2}, {1, 3, 3}), TopRightEdge, -AxisY),
        BoxCorners({0, 0, 1}, {3, 1, 3}),
        BoxCorners({2, 1, 2}, {3, 2, 3}),
        WithEdgeMoved(BoxCorners({1, 0, 0}, {2, 1, 1}), TopFrontEdge, -AxisY),
    };
    const std::shared_ptr<Obj3dCls> solid = JoinBlocks(blocks);
    solid->CombMeshCrGo();

    const GuideLines lines(*solid->GoForCombinedMesh, palette::Ink, EmblemEdgeWidth);
    for (const auto& [start, end] : solid->OutlineGraph().Sides()) lines.Add(start, end);
    return *solid->GoForCombinedMesh;
}

}  // namespace

MainView::MainView(SceneObject& parent, GameWorld& world)
    : world_(world),
      guides_(parent),
      camera_(AddMainCamera(parent.CreateChild("Main camera"), world)),
      emblem_(AddEmblem()),
      grips_(parent, world) {}

void MainView::Arrange(const ScreenLayout& layout) {
    const float side = std::min(layout.Stage.Width, layout.Stage.Height) * ViewportToStage;
    camera_.Viewport = ScreenRect::Around(layout.Stage.Centre(), side, side);
    emblem_.SetActive(world_.GameState == GameStateMenu);
    // The level-clear message stands where the top's name would.
    guides_.Arrange(camera_, layout.Unit, world_.GameState != GameStateLevelClear);
    grips_.Arrange();
}

}  // namespace blockwright
