#pragma once

#include <vector>

#include "app/views/Sides.h"
#include "platform/scene/Material.h"
#include "platform/scene/SceneObject.h"

namespace blockwright {

/// Draws lines that never change, as components of one object.
class GuideLines {
public:
    GuideLines(SceneObject& owner, Colour colour, float width);

    void Add(Vec3 from, Vec3 to) const;
    /// The lines between a side's cells and around them, `out` in front of the side.
    void AddGrid(const SpaceSide& side, float out) const;

private:
    SceneObject& owner_;
    MaterialPtr look_;
    float width_;
};

}  // namespace blockwright
