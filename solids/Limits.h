#pragma once

#include <cstdint>
#include <string>

#include "platform/Failure.h"

namespace blockwright {

// The kernel's tolerances are true distances, in cells. Each lies far above the rounding of a float in the
// building space (2e-7) and far below the details that joined blocks usually have.

/// A point this near to a segment, a plane or a surface lies on it.
inline constexpr float TouchDistance = 2e-5f;
/// Points this near to each other are one node of a graph.
inline constexpr float SameNodeDistance = 1e-4f;
/// Crossing points this near to each other, or to a corner, are one point.
inline constexpr float MergeDistance = 1e-3f;
/// Parallel faces this near to each other lie in one plane.
inline constexpr float CoplanarDistance = 1e-3f;

/// The nodes, and the sides, of one face's outline.
inline constexpr std::int64_t OutlineCapacity = 50;
/// The nodes, and the links, of a whole solid's outline graph.
inline constexpr std::int64_t SolidGraphCapacity = 100;
/// The nodes, the links and the triangles of a working triangulator.
inline constexpr std::int64_t TriangulatorCapacity = 1000;
/// The barrier lines of a triangulator or a cut outline.
inline constexpr std::int64_t BarrierCapacity = 100;
/// The sides that bound the region of a triangulation.
inline constexpr std::int64_t BorderCapacity = 200;
/// The points at which one face of the other solid may cross a face that is cut.
inline constexpr std::int64_t MostCrossings = 50;
/// The longer links that one new link of a triangulation may displace at once.
inline constexpr std::int64_t MostCrossedLinks = 50;
/// In a union, the faces that lie in the plane of a group but face the other way.
inline constexpr std::int64_t MostOppositeFaces = 50;
/// In a union, the triangles of a group that are deleted for being glued to an opposite face.
inline constexpr std::int64_t MostGluedTriangles = 100;

/// A `Failure` when there are more than `limit` of `things`.
inline void RequireAtMost(std::int64_t limit, std::int64_t count, const char* things) {
    if (count > limit)
        throw Failure("There is room for no more than " + std::to_string(limit) + " " + things);
}

}  // namespace blockwright
