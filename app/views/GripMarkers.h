#pragma once

#include <vector>

#include "game/world/GameWorld.h"
#include "platform/ui/Panel.h"

namespace blockwright {

/// Dots on the points by which the block can be dragged: the middles of its edges, or its centre.
class GripMarkers {
public:
    GripMarkers(SceneObject& parent, const GameWorld& world);

    /// Marks the grips that a press would take now: none behind another, and only the held one in a drag.
    void Arrange();

private:
    void Mark(Panel& dot, Vec3 point, float diameter, bool held) const;

    const GameWorld& world_;
    std::vector<Ref<Panel>> dots_;  ///< By edge; the first also serves for the centre.
};

}  // namespace blockwright
