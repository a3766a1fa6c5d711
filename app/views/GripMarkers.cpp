#include "app/views/GripMarkers.h"

#include "app/look/WidgetKit.h"
#include "game/block/BlockRules.h"

namespace blockwright {
namespace {

// As shares of the camera's viewport, so that the dots keep their size on the block.
constexpr float EdgeDotDiameter = 0.019f;
constexpr float CentreDotDiameter = 0.036f;

constexpr float HeldGrowth = 1.5f;
constexpr float RimShare = 0.16f;

}  // namespace

GripMarkers::GripMarkers(SceneObject& parent, const GameWorld& world) : world_(world) {
    for (int edge = 0; edge < NoOfBlockEdges; ++edge)
        dots_.emplace_back(AddPanel(parent, palette::Grip, palette::Paper));
}

void GripMarkers::Arrange() {
    for (const Ref<Panel>& dot : dots_) dot->SetShown(false);
    if (!world_.RGORef) return;

    const ReshapableGO& block = *world_.RGORef;
    const bool held = block.RGOStatus != RGOStatusIdle;
    if (block.ActionMode == ActionModeMove) {
        Mark(*dots_.front(), CentreOf(block.Corners()), CentreDotDiameter, held);
        return;
    }
    const Vec3 eye = world_.MCam->Object().Placement.Position;
    for (int edge = 0; edge < NoOfBlockEdges; ++edge) {
        const Vec3 grip = GripOf(block.Corners(), edge);
        // A grip behind another gets no dot, since a press on it would take the other.
        const bool offered = held ? block.HeldEdge() == edge
                                  : EdgeUnder(block.Corners(), {eye, Normalised(grip - eye)}, eye) == edge;
        if (offered) Mark(*dots_[edge], grip, EdgeDotDiameter, held);
    }
}

void GripMarkers::Mark(Panel& dot, Vec3 point, float diameter, bool held) const {
    const float size = diameter * world_.MCam->Viewport.Height * (held ? HeldGrowth : 1);
    dot.SetShown(true);
    dot.Area = ScreenRect::Around(world_.MCam->WorldToScreenPoint(point), size, size);
    dot.CornerRadius = size / 2;
    dot.BorderWidth = size * RimShare;
}

}  // namespace blockwright
