/*
 * Ties a pool, a value index and a chain together, so that each value is held once and linked by
 * its value, not its item number.
 */
#include "geometry/collections/LinkedArraylisst.h"

namespace blockwright {

LinkedArraylisst::LinkedArraylisst(std::int64_t MaxNoOfItems)
    : ArrayLisst(MaxNoOfItems), Chain(MaxNoOfItems), ValueIndex(MaxNoOfItems) {
    // A chain starts with both ends at 0, which would pass for a value here.
    FirstEntry = LastEntry = NoItem;
}

std::int64_t LinkedArraylisst::AddNewItemLAL(std::int64_t LVal) {
    if (IsHeldIn(*this, LVal)) return LongValueLoc[LVal];
    const std::int64_t itemNo = HoldIn(*this, LVal);
    Append(LVal);
    return itemNo;
}

void LinkedArraylisst::DeleteItemByVal(std::int64_t LongValVar) {
    if (!IsHeldIn(*this, LongValVar)) return;
    ReleaseFrom(*this, LongValVar);
    Unlink(LongValVar);
}

}  // namespace blockwright
