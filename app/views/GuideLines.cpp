/*
 * Adds each line as its own component of the owner, with one material shared by all lines of an
 * instance.
 */
#include "app/views/GuideLines.h"

#include "platform/scene/Line.h"

namespace blockwright {

GuideLines::GuideLines(SceneObject& owner, Colour colour, float width)
    : owner_(owner), look_(std::make_shared<Material>(Material{colour})), width_(width) {}

void GuideLines::Add(Vec3 from, Vec3 to) const {
    Line& line = owner_.Add<Line>();
    line.Points = {from, to};
    line.StartWidth = line.EndWidth = width_;
    line.Look = look_;
}

void GuideLines::AddGrid(const SpaceSide& side, float out) const {
    constexpr float Half = SpaceSize / 2.0f;
    // The bound is inclusive because n cells need n + 1 lines each way: a size of 3 gives offsets
    // -1.5, -0.5, 0.5 and 1.5.
    for (int cell = 0; cell <= SpaceSize; ++cell) {
        const float offset = static_cast<float>(cell) - Half;
        Add(side.PointAt(offset, -Half, out), side.PointAt(offset, Half, out));
        Add(side.PointAt(-Half, offset, out), side.PointAt(Half, offset, out));
    }
}

}  // namespace blockwright
