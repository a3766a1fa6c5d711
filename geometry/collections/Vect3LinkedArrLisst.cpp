/*
 * Keeps points in order along a line, with the order in the inherited chain and the points in
 * `V3Arr` under the same item numbers. An insertion walks from the head until it meets the same
 * point or one farther from `SPt`. Reading the points back follows the chain, not the item
 * numbers.
 */
#include "geometry/collections/Vect3LinkedArrLisst.h"

namespace blockwright {

Vect3LinkedArrLisst::Vect3LinkedArrLisst(std::int64_t MaxNoOfItems, Vec3 SPtVar, Vec3 EPtVar,
                                         bool DontInsertPoints)
    : SimpleLinkedArrayLisst(MaxNoOfItems),
      V3Arr("A chain of points", MaxNoOfItems),
      SPt(SPtVar),
      EPt(EPtVar),
      Dir(EPtVar - SPtVar) {
    if (DontInsertPoints) return;
    InsertAV3(SPt);
    InsertAV3(EPt);
}

std::int64_t Vect3LinkedArrLisst::InsertAV3(Vec3 V3Var) {
    if (NoOfItems == 0) return Store(AddNewItem(), V3Var);

    // Along a line of no length this is not a number, and every new point goes to the tail.
    const float distanceAlong = Dot(V3Var - SPt, Dir) / Length(Dir);
    for (ResetIterationPointer(); IterationPointer != NoItem; IncrPointer()) {
        const Vec3 stored = GetV3AtPointer();
        if (Distance(V3Var, stored) < SamePointDistance) return IterationPointer;
        // On a line from x = 0 to x = 10, a point at x = 4 fails 4 < 0 at the start and passes 4 <
        // 10 at the end, so it is linked between the two.
        if (distanceAlong < Distance(stored, SPt)) return Store(InsertBefore(IterationPointer), V3Var);
    }
    return Store(AddNewItem(), V3Var);
}

std::vector<Vec3> Vect3LinkedArrLisst::GetV3InArr() const {
    std::vector<Vec3> points;
    points.reserve(NoOfItems);
    for (std::int64_t entry = FirstEntry; std::ssize(points) < NoOfItems; entry = Child[entry]) {
        points.push_back(V3Arr[entry]);
    }
    return points;
}

std::int64_t Vect3LinkedArrLisst::Store(std::int64_t itemNo, Vec3 point) {
    V3Arr[itemNo] = point;
    return itemNo;
}

}  // namespace blockwright
