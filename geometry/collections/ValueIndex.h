#pragma once

#include "geometry/collections/ArrayLisst.h"

namespace blockwright {

/// The two-way map between the items of a pool and distinct values from 0 to the pool's capacity - 1.
class ValueIndex {
public:
    CheckedArray<std::int64_t> LongValue;     ///< By item number: its value.
    CheckedArray<std::int64_t> LongValueLoc;  ///< By value: its item number, or 0 while it is absent.

protected:
    explicit ValueIndex(std::int64_t capacity)
        : LongValue("A value set", capacity), LongValueLoc("A value set", capacity) {}

    /// An entry of 0 may be a real item number, so the pool has the last word.
    bool IsHeldIn(const ArrayLisst& pool, std::int64_t value) const {
        const std::int64_t itemNo = LongValueLoc[value];
        return pool.IsExisting[itemNo] && LongValue[itemNo] == value;
    }

    /// Gives an absent value a new item and returns its number.
    std::int64_t HoldIn(ArrayLisst& pool, std::int64_t value) {
        const std::int64_t itemNo = pool.AddNewItem();
        LongValue[itemNo] = value;
        LongValueLoc[value] = itemNo;
        return itemNo;
    }

    /// Frees the item of a present value and returns its number.
    std::int64_t ReleaseFrom(ArrayLisst& pool, std::int64_t value) {
        const std::int64_t itemNo = LongValueLoc[value];
        pool.DeleteItem(itemNo);
        LongValueLoc[value] = 0;
        return itemNo;
    }
};

}  // namespace blockwright
