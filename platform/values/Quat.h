#pragma once

#include <numbers>

#include "platform/values/Vec3.h"

namespace blockwright {

inline constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

/// A rotation, as a unit quaternion. The default one turns nothing. Angles are in degrees.
struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    /// The turn about `axis`: 90 degrees about +y takes -z to -x. About the zero vector it turns nothing.
    static Quat AboutAxis(float degrees, Vec3 axis);

    /// The turn about z, then about x, then about y.
    static Quat FromEuler(Vec3 degrees);

    /// Turns +z onto `forward` and +y as near to `up` as that allows. A zero `forward` turns nothing;
    /// one along `up` is reached without a roll.
    static Quat Facing(Vec3 forward, Vec3 up);

    /// The rotation `fraction` (limited to 0..1) of the shorter way from `from` to `to`.
    static Quat Slerp(Quat from, Quat to, float fraction);

    Quat Inverse() const { return {-x, -y, -z, w}; }

    friend constexpr bool operator==(Quat, Quat) = default;
};

/// First `b`, then `a`.
Quat operator*(Quat a, Quat b);

/// `v` turned by `rotation`.
Vec3 operator*(Quat rotation, Vec3 v);

}  // namespace blockwright
