#pragma once

#include <vector>

#include "app/look/WidgetKit.h"
#include "app/views/Sides.h"
#include "platform/scene/Camera.h"

namespace blockwright {

/// Shows the building space in the main view: a grid on the sides behind the solid, and a coloured frame and
/// a name for each drawn side. Made before the main camera, so that the names never cover the solid.
class SpaceGuides {
public:
    explicit SpaceGuides(SceneObject& parent);

    /// Shows the grids of the sides that are turned away from `camera`, and sets each name beside its side.
    void Arrange(const Camera& camera, float unit, bool withNames);

private:
    struct Wall {
        SpaceSide Side;
        SceneObject& Grid;
    };

    struct Sign {
        DrawnSide Side;
        Text& Name;
    };

    std::vector<Wall> walls_;
    std::vector<Sign> signs_;
};

}  // namespace blockwright
