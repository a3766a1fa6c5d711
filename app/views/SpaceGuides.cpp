#include "app/views/SpaceGuides.h"

#include "app/views/GuideLines.h"

namespace blockwright {
namespace {

constexpr float GridWidth = 0.014f;
constexpr float FrameWidth = 0.016f;
constexpr float FrameOpacity = 0.75f;
/// Frames are a little smaller than their sides, so that two do not share the edge where the sides meet.
constexpr float FrameFromMiddle = 1.47f;

constexpr Vec2 SignSize{64, 20};
constexpr float FarSignOpacity = 0.45f;

void AddFrame(SceneObject& owner, const DrawnSide& side) {
    const GuideLines lines(owner, side.Tint.WithOpacity(FrameOpacity), FrameWidth);
    for (const float offset : {-FrameFromMiddle, FrameFromMiddle}) {
        lines.Add(side.PointAt(offset, -FrameFromMiddle), side.PointAt(offset, FrameFromMiddle));
        lines.Add(side.PointAt(-FrameFromMiddle, offset), side.PointAt(FrameFromMiddle, offset));
    }
}

/// An upright side's name lies on the floor before it; the top's floats over it.
Vec3 SignPosition(const SpaceSide& side) {
    return side.Outward == AxisY ? side.PointAt(0, 0, 0.9f) : side.PointAt(0, -1.6f, 0.45f);
}

}  // namespace

SpaceGuides::SpaceGuides(SceneObject& parent) {
    for (const DrawnSide& side : DrawnSides) {
        for (const SpaceSide wall : {SpaceSide{side}, SpaceSide{-side.Outward, side.Up}}) {
            walls_.push_back({wall, parent.CreateChild("Grid")});
            GuideLines(walls_.back().Grid, palette::Rule, GridWidth).AddGrid(wall, 0);
        }
        AddFrame(parent.CreateChild("Frame"), side);
        signs_.push_back({side, AddText(parent, side.Name, Typeface::Bold, side.Tint)});
    }
}

void SpaceGuides::Arrange(const Camera& camera, float unit, bool withNames) {
    const Vec3 eye = camera.Object().Placement.Position;
    for (const Wall& wall : walls_) wall.Grid.SetActive(!wall.Side.IsTurnedToward(eye));
    for (const auto& [side, name] : signs_) {
        // Moved outward on the screen as well, since on a small stage a name is wider than its distance.
        const Vec2 anchor = camera.WorldToScreenPoint(SignPosition(side));
        const float outward = (anchor.x - camera.Viewport.Centre().x) / camera.Viewport.Width;
        const Vec2 centre = anchor + Vec2{outward * SignSize.x * unit, 0};
        Place(name, ScreenRect::Around(centre, SignSize.x * unit, SignSize.y * unit), SmallText * unit);
        name.SetShown(withNames);
        name.Ink = side.Tint.WithOpacity(side.IsTurnedToward(eye) ? 1 : FarSignOpacity);
    }
}

}  // namespace blockwright
