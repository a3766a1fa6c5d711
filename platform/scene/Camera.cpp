/*
 * Converts between screen points and world space, both ways by the height of the view at a given
 * depth.
 */
#include "platform/scene/Camera.h"

#include <cmath>

#include "platform/scene/SceneObject.h"

namespace blockwright {

float Camera::HalfHeightAt(float depth) const {
    return Orthographic ? OrthographicSize : depth * std::tan(FieldOfView * RadiansPerDegree / 2);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Transform& pose = Object().Placement;
    // World units from the centre, at depth 1 in perspective: with 60 degrees and a viewport 600
    // high, 300 above the centre gives about 0.577.
    const Vec2 offset = (point - Viewport.Centre()) * (2 * HalfHeightAt(1) / Viewport.Height);
    const Vec3 sideways = pose.Rotation * Vec3{offset.x, offset.y, 0};
    if (Orthographic) return {pose.Position + sideways, pose.Forward()};
    return {pose.Position, Normalised(pose.Forward() + sideways)};
}

Vec2 Camera::WorldToScreenPoint(Vec3 point) const {
    const Transform& pose = Object().Placement;
    const Vec3 seen = pose.Rotation.Inverse() * (point - pose.Position);
    // In perspective this divides by the depth, hence only points ahead.
    return Viewport.Centre() + Vec2{seen.x, seen.y} * (Viewport.Height / (2 * HalfHeightAt(seen.z)));
}

}  // namespace blockwright
