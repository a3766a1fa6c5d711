#pragma once

#include <array>
#include <cstdint>
#include <numeric>

#include "platform/values/Vec3.h"

namespace blockwright::model_table {

/// The search measures in whole numbers, this many to a cell, so that it needs no tolerances.
/// The number is a multiple of 1 to 10, so the planes of blocks nearly always meet on whole numbers.
inline constexpr std::int64_t Cell = 2520;
inline constexpr std::int64_t HalfCell = Cell / 2;
/// The building space reaches from 0 to this on each axis.
inline constexpr std::int64_t SpaceEnd = 3 * Cell;

inline constexpr std::array<int, 3> Axes{0, 1, 2};

/// An exact point or direction.
struct Point : std::array<std::int64_t, 3> {};

inline Point operator+(Point a, Point b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
inline Point operator-(Point a, Point b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
inline Point operator*(Point p, std::int64_t factor) {
    return {p[0] * factor, p[1] * factor, p[2] * factor};
}
inline Point operator/(Point p, std::int64_t divisor) {
    return {p[0] / divisor, p[1] / divisor, p[2] / divisor};
}
inline std::int64_t Dot(Point a, Point b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
inline Point Cross(Point a, Point b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

/// The unit vector of an axis.
inline Point Along(int axis) {
    return {axis == 0, axis == 1, axis == 2};
}

/// The point as seen along an axis: with that coordinate zero.
inline Point Flattened(Point p, int axis) {
    p[axis] = 0;
    return p;
}

/// The greatest number that divides all three coordinates.
inline std::int64_t CommonDivisor(Point p) {
    return std::gcd(std::gcd(p[0], p[1]), p[2]);
}

inline bool IsOnGrid(Point p, std::int64_t spacing) {
    return p[0] % spacing == 0 && p[1] % spacing == 0 && p[2] % spacing == 0;
}

/// Spreads a point over 64 bits, for fingerprints.
inline std::uint64_t Scramble(Point point) {
    constexpr std::uint64_t OddMultiplier = 0x9e3779b97f4a7c15;
    std::uint64_t bits = 1;
    for (const std::int64_t coordinate : point) {
        bits = (bits + static_cast<std::uint64_t>(coordinate)) * OddMultiplier;
        bits ^= bits >> 29;
    }
    return bits;
}

/// The exact form of a point of the game's, which must lie on the half-cell grid.
inline Point ToPoint(Vec3 v) {
    return {std::llround(v.x * Cell), std::llround(v.y * Cell), std::llround(v.z * Cell)};
}

/// A straight piece of line, with a direction.
struct Segment {
    Point From;
    Point To;

    Point Span() const { return To - From; }
    Segment Reversed() const { return {To, From}; }
    /// True when the point lies on it, the ends included.
    bool Holds(Point p) const { return Dot(p - From, p - To) <= 0 && Cross(p - From, Span()) == Point{}; }

    friend auto operator<=>(const Segment&, const Segment&) = default;
};

inline Segment Flattened(const Segment& segment, int axis) {
    return {Flattened(segment.From, axis), Flattened(segment.To, axis)};
}

/// A plane with a facing. Equal planes have equal fields.
struct Plane {
    Point Normal;  ///< In lowest terms.
    std::int64_t Offset = 0;

    static Plane Through(Point point, Point facing) {
        const Point normal = facing / CommonDivisor(facing);
        return {normal, Dot(normal, point)};
    }

    /// Positive in front of the plane, negative behind it.
    std::int64_t Height(Point p) const { return Dot(Normal, p) - Offset; }
    Plane Reversed() const { return {Normal * -1, -Offset}; }
    /// The one of its two facings that stands for both.
    Plane Unsigned() const { return Normal > Point{} ? *this : Reversed(); }

    friend auto operator<=>(const Plane&, const Plane&) = default;
};

}  // namespace blockwright::model_table
