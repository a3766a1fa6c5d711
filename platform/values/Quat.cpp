/*
 * Builds, joins and applies rotations held as unit quaternions. In a product the right-hand
 * rotation acts first, which sets the order of the factors in `FromEuler` and `Facing`. Applying a
 * rotation to a vector relies on unit length, so the blends behind `Slerp` are normalised.
 */
#include "platform/values/Quat.h"

#include <algorithm>
#include <cmath>

namespace blockwright {
namespace {

/// Above this cosine two rotations are so close that a straight blend is the more exact one.
constexpr float NearlySameRotation = 0.9995f;

float Dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Quat Blend(Quat a, float shareOfA, Quat b, float shareOfB) {
    const Quat sum{a.x * shareOfA + b.x * shareOfB, a.y * shareOfA + b.y * shareOfB,
                   a.z * shareOfA + b.z * shareOfB, a.w * shareOfA + b.w * shareOfB};
    const float length = std::sqrt(Dot(sum, sum));
    return {sum.x / length, sum.y / length, sum.z / length, sum.w / length};
}

Quat AboutUnitAxis(float radians, Vec3 axis) {
    // Half the angle goes in, as a quaternion acts on a vector from both sides: 90 degrees about Y
    // gives y and w of about 0.707.
    const Vec3 v = axis * std::sin(radians / 2);
    return {v.x, v.y, v.z, std::cos(radians / 2)};
}

}  // namespace

Quat Quat::AboutAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalised(axis);
    return unit == Vec3{} ? Quat{} : AboutUnitAxis(degrees * RadiansPerDegree, unit);
}

Quat Quat::FromEuler(Vec3 degrees) {
    // Turns about Z first, then X, then Y, all about the fixed world axes.
    return AboutAxis(degrees.y, AxisY) * AboutAxis(degrees.x, AxisX) * AboutAxis(degrees.z, AxisZ);
}

Quat Quat::Facing(Vec3 forward, Vec3 up) {
    const Vec3 ahead = Normalised(forward);
    if (ahead == Vec3{}) return {};

    const float yaw = std::atan2(ahead.x, ahead.z);
    // The minus is there because a positive turn about X tips the Z axis towards negative Y.
    const float pitch = std::atan2(-ahead.y, std::hypot(ahead.x, ahead.z));
    const Quat aim = AboutUnitAxis(yaw, AxisY) * AboutUnitAxis(pitch, AxisX);
    // With `up` zero or along the line of sight, no roll is defined, so the aim stands as it is.
    if (Normalised(Cross(up, ahead)) == Vec3{}) return aim;

    // Seen from the aimed frame, `up` shows the roll still needed: a `localUp` of (-1, 0, 0) gives
    // atan2(1, 0), a quarter turn about Z.
    const Vec3 localUp = aim.Inverse() * up;
    return aim * AboutUnitAxis(std::atan2(-localUp.x, localUp.y), AxisZ);
}

Quat Quat::Slerp(Quat from, Quat to, float fraction) {
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation; the sign picks the shorter way.
    const float sign = Dot(from, to) < 0 ? -1.0f : 1.0f;
    const float cosine = sign * Dot(from, to);
    if (cosine > NearlySameRotation) return Blend(from, 1 - t, to, sign * t);

    const float angle = std::acos(cosine);
    // The usual division of both sines by that of the whole angle is left out, since `Blend`
    // normalises the sum anyway.
    return Blend(from, std::sin((1 - t) * angle), to, sign * std::sin(t * angle));
}

Quat operator*(Quat a, Quat b) {
    const Vec3 u{a.x, a.y, a.z};
    const Vec3 v{b.x, b.y, b.z};
    const Vec3 product = v * a.w + u * b.w + Cross(u, v);
    return {product.x, product.y, product.z, a.w * b.w - Dot(u, v)};
}

Vec3 operator*(Quat rotation, Vec3 v) {
    const Vec3 axis{rotation.x, rotation.y, rotation.z};
    // Gives the same as rotation * v * inverse with two cross products, but only for a unit
    // quaternion.
    const Vec3 twiceCross = Cross(axis, v) * 2;
    return v + twiceCross * rotation.w + Cross(axis, twiceCross);
}

}  // namespace blockwright
