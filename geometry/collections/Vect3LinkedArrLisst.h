#pragma once

#include <vector>

#include "geometry/collections/SimpleLinkedArrayLisst.h"
#include "platform/values/Vec3.h"

namespace blockwright {

/// Points of a line, chained in their order from `SPt` towards `EPt`.
class Vect3LinkedArrLisst : public SimpleLinkedArrayLisst {
public:
    /// Points nearer to each other than this are one point.
    static constexpr float SamePointDistance = 0.01f;

    /// Starts with the two ends in it, unless `DontInsertPoints`.
    Vect3LinkedArrLisst(std::int64_t MaxNoOfItems, Vec3 SPtVar, Vec3 EPtVar, bool DontInsertPoints);

    /// Stores the point in its place, unless it is there already, and returns its item.
    /// It moves the iteration pointer.
    std::int64_t InsertAV3(Vec3 V3Var);
    Vec3 GetV3AtPointer() const { return V3Arr[IterationPointer]; }
    /// All points, head first.
    std::vector<Vec3> GetV3InArr() const;

    CheckedArray<Vec3> V3Arr;  ///< By item number.
    Vec3 SPt;
    Vec3 EPt;
    Vec3 Dir;  ///< From `SPt` to `EPt`.

private:
    std::int64_t Store(std::int64_t itemNo, Vec3 point);
};

}  // namespace blockwright
