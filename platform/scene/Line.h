#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Material.h"
#include "platform/values/Vec3.h"

namespace blockwright {

/// A line through points of the world, drawn as a ribbon that faces the camera. Widths are in world units.
struct Line : Component {
    bool Enabled = true;
    std::vector<Vec3> Points;
    float StartWidth = 1;
    float EndWidth = 1;
    MaterialPtr Look;
};

}  // namespace blockwright
