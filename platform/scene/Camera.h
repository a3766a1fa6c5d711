#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/values/Ray.h"
#include "platform/values/ScreenRect.h"

namespace blockwright {

/// The bit of a layer in a camera's mask.
constexpr std::uint32_t LayerBit(int layer) {
    return std::uint32_t{1} << layer;
}

/// Draws the world into a part of the screen, over whatever is there already. It looks along its object's
/// +z, with +x to the right and +y up.
struct Camera : Component {
    static constexpr float NearDistance = 0.3f;
    static constexpr float FarDistance = 50;

    bool Orthographic = false;
    float FieldOfView = 60;           ///< Degrees from bottom to top, when in perspective.
    float OrthographicSize = 1;       ///< Half the height of the view in world units, when orthographic.
    ScreenRect Viewport{0, 0, 1, 1};  ///< May reach beyond the screen.
    std::uint32_t LayerMask = LayerBit(0);

    /// Half the height of the view, in world units, at `depth` ahead of the camera.
    float HalfHeightAt(float depth) const;

    /// The line of sight through a point of the screen.
    Ray ScreenPointToRay(Vec2 point) const;

    /// Where a point ahead of the camera appears on the screen.
    Vec2 WorldToScreenPoint(Vec3 point) const;
};

}  // namespace blockwright
