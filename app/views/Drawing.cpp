#include "app/views/Drawing.h"

#include "app/look/Cutting.h"
#include "app/look/ScreenLayout.h"
#include "app/views/GuideLines.h"
#include "game/edges/ProjectEdgesOnThisPlane.h"

namespace blockwright {
namespace {

// How far outside its side of the building space each part lies. The grid is behind even the hidden lines.
constexpr float GridDistance = 0.5f;
constexpr float PlaneDistance = 1;
constexpr float CameraDistance = 3;

constexpr float HalfOfView = 1.82f;
constexpr float GridWidth = 0.022f;
constexpr float MarkWidth = 0.05f;
constexpr float MarkFromMiddle = 1.68f;
constexpr float MarkHalfLength = 0.4f;
constexpr float DashPeriod = 0.25f;

void AddPlaneView(const DrawnSide& side, GameWorld& world) {
    // Not a child of the drawing: it must go on following the model while the drawing is hidden.
    auto& view = Engine::Current().Objects.Create(side.Name).Add<ProjectEdgesOnThisPlane>();
    view.GWGO = world.Object();
    view.LayerVar = side.Layer;
    view.Tris = {side.PointAt(0, 0, PlaneDistance), side.PointAt(1, 0, PlaneDistance),
                 side.PointAt(0, 1, PlaneDistance)};
    view.ShownMaterial = std::make_shared<Material>(Material{palette::Ink});
    view.HiddenMaterial = std::make_shared<Material>(Material{palette::Slate, DashPeriod});
}

/// The grid, and beside it a stroke in the colour of each other drawn side, where that side is.
void AddGuides(SceneObject& guides, const DrawnSide& side) {
    guides.Layer = side.Layer;
    GuideLines(guides, palette::Shade, GridWidth).AddGrid(side, GridDistance);
    for (const DrawnSide& other : DrawnSides) {
        if (other.Layer == side.Layer) continue;
        const Vec3 middle = side.PointAt(0, 0, GridDistance) + other.Outward * MarkFromMiddle;
        const Vec3 half = Cross(side.Outward, other.Outward) * MarkHalfLength;
        GuideLines(guides, other.Tint, MarkWidth).Add(middle - half, middle + half);
    }
}

}  // namespace

Drawing::Drawing(SceneObject& parent, const DrawnSide& side, GameWorld& world)
    : world_(world),
      root_(parent.CreateChild("Drawing")),
      card_(AddPanel(root_, palette::Paper, side.Tint)),
      name_(AddText(root_, side.Name, Typeface::Bold, side.Tint)),
      camera_(root_.CreateChild("Camera").Add<Camera>()) {
    camera_.Orthographic = true;
    camera_.OrthographicSize = HalfOfView;
    camera_.LayerMask = LayerBit(side.Layer);
    camera_.Object().Placement = {side.PointAt(0, 0, CameraDistance), Quat::Facing(-side.Outward, side.Up)};
    AddGuides(root_.CreateChild("Guides"), side);
    AddPlaneView(side, world);
}

void Drawing::Arrange(ScreenRect area, float unit) {
    root_.SetActive(world_.GameState != GameStateMenu);
    PlaceCard(card_, area, unit);
    ScreenRect name = CutTop(area, ScreenLayout::DrawingNameHeight * unit);
    CutTop(name, Gap / 2 * unit);
    Place(name_, name, SmallText * unit);
    camera_.Viewport = area;
}

}  // namespace blockwright
