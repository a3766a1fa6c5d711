/*
 * Pairs each item number of a pool with a value and finds or deletes items by that value, going
 * from a position in the dense list to the item number and from there to `LongValues`.
 */
#include "geometry/collections/SimpleArrayLisstWithLongValue.h"

namespace blockwright {

SimpleArrayLisstWithLongValue::SimpleArrayLisstWithLongValue(std::int64_t MaxNoOfItems)
    : ArrayLisst(MaxNoOfItems), LongValues("A value list", MaxNoOfItems) {}

std::int64_t SimpleArrayLisstWithLongValue::AddNewItemWithLongValue(std::int64_t LongVar) {
    LocVar = AddNewItem();
    LongValues[LocVar] = LongVar;
    return LocVar;
}

std::int64_t SimpleArrayLisstWithLongValue::GetOrderedLocationOfLongValue(std::int64_t LongVar) const {
    // Searching down from the last position lets the last match win: with values 5, 7, 5 at
    // positions 0 to 2, a search for 5 returns 2.
    for (std::int64_t position = NoOfItems - 1; position >= 0; --position) {
        if (GetValueByOrderedLocation(position) == LongVar) return position;
    }
    return NoItem;
}

void SimpleArrayLisstWithLongValue::DeleteItemByLongValue(std::int64_t LongVar) {
    const std::int64_t position = GetOrderedLocationOfLongValue(LongVar);
    if (position != NoItem) DeleteByOrderedLocation(position);
}

}  // namespace blockwright
