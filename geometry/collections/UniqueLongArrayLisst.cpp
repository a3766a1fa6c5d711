/*
 * Gives each value of the set one pool item and maps both ways through `ValueIndex`, so adding a
 * present value or deleting an absent one changes nothing.
 */
#include "geometry/collections/UniqueLongArrayLisst.h"

namespace blockwright {

std::int64_t UniqueLongArrayLisst::AddItem(std::int64_t LongValVar) {
    if (!Contains(LongValVar)) LongVar = HoldIn(Alist, LongValVar);
    return LongValueLoc[LongValVar];
}

std::int64_t UniqueLongArrayLisst::DeleteItemByVal(std::int64_t LongValVar) {
    return Contains(LongValVar) ? ReleaseFrom(Alist, LongValVar) : 0;
}

void UniqueLongArrayLisst::FillThisList() {
    for (std::int64_t value = 0; value < LongValue.Length(); ++value) AddItem(value);
}

}  // namespace blockwright
