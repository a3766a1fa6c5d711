#pragma once

#include <array>
#include <vector>

#include "tools/model_table/Surface.h"

namespace blockwright::model_table {

/// A way to turn, mirror and shift a solid that keeps it on the grid.
struct Pose {
    std::array<int, 3> SourceAxis{0, 1, 2};  ///< For each new axis, the old one that it comes from.
    Point Sign{1, 1, 1};
    Point Shift{};

    Point Turn(Point direction) const {
        return {direction[SourceAxis[0]] * Sign[0], direction[SourceAxis[1]] * Sign[1],
                direction[SourceAxis[2]] * Sign[2]};
    }
    bool Mirrors() const { return Cross(Turn(Along(0)), Turn(Along(1))) != Turn(Along(2)); }

    Point operator()(Point point) const { return Turn(point) + Shift; }
    Convex operator()(Convex solid) const;
    Surface operator()(Surface surface) const;
};

/// The diagonal of the smallest box around the surface, from its low corner.
Segment BoxAround(const Surface& surface);

/// The 48 ways to turn and mirror what lies in the box, each shifted into the low corner of the space.
std::vector<Pose> Orientations(const Segment& box);

/// What a solid's form is, apart from its pose.
struct Congruence {
    std::uint64_t Fingerprint = 0;  ///< The same for all poses of a solid.
    int NoOfSymmetries = 0;         ///< The orientations that leave it as it is: at least one.
    bool HasMirrorPlane = false;
};

Congruence CongruenceOf(const Surface& surface);

}  // namespace blockwright::model_table
