#pragma once

#include <cmath>
#include <concepts>

#include "platform/values/Vec3.h"

namespace blockwright {

/// A `Vec3` in double precision, for the steps between reading float points and storing one.
struct PreciseVec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
};

constexpr PreciseVec3 Precise(Vec3 v) {
    return {v.x, v.y, v.z};
}
constexpr Vec3 Rounded(PreciseVec3 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

constexpr PreciseVec3 operator+(PreciseVec3 a, PreciseVec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr PreciseVec3 operator-(PreciseVec3 a, PreciseVec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr PreciseVec3 operator*(PreciseVec3 v, double factor) {
    return {v.x * factor, v.y * factor, v.z * factor};
}

/// The vector from one point to another, without the rounding of a float subtraction.
constexpr PreciseVec3 Towards(Vec3 from, Vec3 to) {
    return Precise(to) - Precise(from);
}

// These are templates only so that a braced list, as in `Length({1, 2, 3})`, still means a `Vec3`.
template <std::same_as<PreciseVec3> V>
constexpr double Dot(V a, V b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
template <std::same_as<PreciseVec3> V>
constexpr V Cross(V a, V b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
template <std::same_as<PreciseVec3> V>
double Length(V v) {
    return std::sqrt(Dot(v, v));
}

}  // namespace blockwright
