#pragma once

#include "platform/values/Quat.h"
#include "platform/values/Vec3.h"

namespace blockwright {

/// A placement in the world: scaled, then turned, then moved. The default one changes nothing.
struct Transform {
    Vec3 Position;
    Quat Rotation;
    Vec3 Scale{1, 1, 1};

    /// The direction in which the placed thing looks: its own +z.
    Vec3 Forward() const { return Rotation * AxisZ; }

    /// Where the placed thing's own `point` lies in the world.
    Vec3 Apply(Vec3 point) const {
        return Position + Rotation * Vec3{point.x * Scale.x, point.y * Scale.y, point.z * Scale.z};
    }

    friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

}  // namespace blockwright
