#pragma once

#include <cmath>

namespace blockwright {

/// A point or a direction, in building cells. The world is left-handed: x right, y up, z away from the front.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    /// The coordinate on axis 0 (x), 1 (y) or 2 (z).
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }

    friend constexpr bool operator==(Vec3, Vec3) = default;
};

inline constexpr Vec3 AxisX{1, 0, 0};
inline constexpr Vec3 AxisY{0, 1, 0};
inline constexpr Vec3 AxisZ{0, 0, 1};
inline constexpr Vec3 Axes[] = {AxisX, AxisY, AxisZ};

constexpr Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3 operator-(Vec3 v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vec3 operator*(Vec3 v, float factor) {
    return {v.x * factor, v.y * factor, v.z * factor};
}
constexpr Vec3 operator*(float factor, Vec3 v) {
    return v * factor;
}
constexpr Vec3 operator/(Vec3 v, float divisor) {
    return {v.x / divisor, v.y / divisor, v.z / divisor};
}
constexpr Vec3& operator+=(Vec3& a, Vec3 b) {
    return a = a + b;
}

constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float Length(Vec3 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}

/// `v` at unit length; the zero vector when `v` is too short to have a direction.
inline Vec3 Normalised(Vec3 v) {
    constexpr float ShortestDirection = 1e-5f;
    const float length = Length(v);
    return length > ShortestDirection ? v / length : Vec3{};
}

}  // namespace blockwright
