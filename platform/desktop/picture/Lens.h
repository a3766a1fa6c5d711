#pragma once

#include "platform/desktop/picture/Picture.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"

namespace blockwright {

/// How a camera sees the world in this frame. A "seen" point is in the camera's own frame: x to the right,
/// y up and z ahead.
class Lens {
public:
    explicit Lens(const Camera& camera) : camera_(camera), pose_(camera.Object().Placement) {}

    bool Shows(const Component& component) const {
        return (camera_.LayerMask & LayerBit(component.Object().Layer)) != 0;
    }

    Vec3 Seen(Vec3 point) const { return pose_.Rotation.Inverse() * (point - pose_.Position); }

    /// True when the camera is on the side to which a face through `point` turns its `normal`.
    bool IsFacedBy(Vec3 point, Vec3 normal) const {
        return Dot(normal, camera_.Orthographic ? pose_.Forward() : point - pose_.Position) < 0;
    }

    /// The pixels that one world unit covers at `depth` ahead.
    float PixelsPerUnitAt(float depth) const {
        return camera_.Viewport.Height / (2 * camera_.HalfHeightAt(depth));
    }

    Spot Project(Vec3 seen) const {
        constexpr float Near = Camera::NearDistance;
        constexpr float Far = Camera::FarDistance;
        const float w = camera_.Orthographic ? 1 : seen.z;
        const float depth =
            camera_.Orthographic ? 2 * seen.z - (Far + Near) : (Far + Near) * seen.z - 2 * Far * Near;
        const Vec2 point = camera_.Viewport.Centre() * w + Vec2{seen.x, seen.y} * PixelsPerUnitAt(1);
        return {point.x, point.y, depth / (Far - Near), w};
    }

private:
    const Camera& camera_;
    const Transform& pose_;
};

}  // namespace blockwright
