#pragma once

#include <vector>

#include "geometry/collections/SimpleLinkedArrayLisst.h"
#include "platform/values/Vec3.h"

namespace blockwright {

/// An edge of a solid that keeps points on it in order of their distance from its start.
class EdgeLineForO3d {
public:
    static constexpr std::int64_t MaxNoOfSubPts = 20;

    EdgeLineForO3d() { Reset(); }

    /// Forgets the points and keeps the ends.
    void Reset();
    /// Stores a point after all that are no farther from the start, and returns its item number.
    std::int64_t InsertPoint(Vec3 PtV);

    Vec3 MSPt;                                    ///< The start.
    Vec3 MEPt;                                    ///< The end.
    CheckedArray<Vec3> SubPts;                    ///< By item number.
    SimpleLinkedArrayLisst SubPtsArrangement{0};  ///< The item numbers, nearest first.
};

/// An edge as a plain list of points.
struct EdgeInV3 {
    std::vector<Vec3> V3s;
};

}  // namespace blockwright
