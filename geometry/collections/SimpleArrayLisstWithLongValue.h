#pragma once

#include "geometry/collections/ArrayLisst.h"

namespace blockwright {

/// A pool whose items each carry a value; values may repeat. An "ordered location" is a dense-list position.
class SimpleArrayLisstWithLongValue : public ArrayLisst {
public:
    explicit SimpleArrayLisstWithLongValue(std::int64_t MaxNoOfItems);

    /// Adds an item with this value and returns its number.
    std::int64_t AddNewItemWithLongValue(std::int64_t LongVar);
    /// The value at a position; a stale one beyond the items in use.
    std::int64_t GetValueByOrderedLocation(std::int64_t LongVar) const {
        return LongValues[ItemVal[LongVar]];
    }
    /// The last position that holds the value, or `NoItem`.
    std::int64_t GetOrderedLocationOfLongValue(std::int64_t LongVar) const;
    /// Deletes the item at a position.
    void DeleteByOrderedLocation(std::int64_t LocVar) { DeleteItem(ItemVal[LocVar]); }
    /// Deletes the last item that holds the value, if any does.
    void DeleteItemByLongValue(std::int64_t LongVar);

    CheckedArray<std::int64_t> LongValues;  ///< By item number.
    std::int64_t LocVar = 0;                ///< The number issued by the last `AddNewItemWithLongValue`.
};

}  // namespace blockwright
