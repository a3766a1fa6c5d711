#pragma once

#include "geometry/collections/ArrayLisst.h"
#include "geometry/collections/ValueIndex.h"

namespace blockwright {

/// A set of values from 0 to capacity - 1, in the dense-list order of its own pool.
class UniqueLongArrayLisst : public ValueIndex {
public:
    /// A capacity below 0 or beyond `MaxArrayLength` is a `Failure`, before anything is allocated.
    explicit UniqueLongArrayLisst(std::int64_t MaxNoOfItems)
        : ValueIndex(MaxNoOfItems), Alist(MaxNoOfItems) {}
    UniqueLongArrayLisst(const UniqueLongArrayLisst&) = default;
    UniqueLongArrayLisst(UniqueLongArrayLisst&&) = default;
    UniqueLongArrayLisst& operator=(const UniqueLongArrayLisst&) = default;
    UniqueLongArrayLisst& operator=(UniqueLongArrayLisst&&) = default;
    virtual ~UniqueLongArrayLisst() = default;

    /// Adds the value unless it is present, and returns its item number.
    virtual std::int64_t AddItem(std::int64_t LongValVar);
    /// Removes the value and returns the item number it had; 0 for an absent value.
    virtual std::int64_t DeleteItemByVal(std::int64_t LongValVar);
    /// Removes the value stored under an item number (not a position).
    virtual void DeleteByLoc(std::int64_t LocVar) { DeleteItemByVal(LongValue[LocVar]); }
    /// The value at a position; those below `Alist.NoOfItems` make up the set.
    virtual std::int64_t GetItemByLoc(std::int64_t LocVar) const { return LongValue[Alist.ItemVal[LocVar]]; }
    /// Adds every value that the set can hold, in ascending order.
    void FillThisList();

    bool Contains(std::int64_t value) const { return IsHeldIn(Alist, value); }

    ArrayLisst Alist;
    std::int64_t LongVar = 0;  ///< The item number of the value added last.
};

}  // namespace blockwright
