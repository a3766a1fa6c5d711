#pragma once

#include "geometry/collections/Chain.h"
#include "geometry/collections/UniqueLongArrayLisst.h"

namespace blockwright {

/// A set whose values are also chained. The chain links the values themselves, not their item numbers.
class LinkedUniqueLongArrayLisst : public UniqueLongArrayLisst, public Chain {
public:
    explicit LinkedUniqueLongArrayLisst(std::int64_t MaxNoOfItems)
        : UniqueLongArrayLisst(MaxNoOfItems), Chain(MaxNoOfItems) {}

    /// A new value goes to the tail of the chain.
    std::int64_t AddItem(std::int64_t LongValVar) override;
    std::int64_t DeleteItemByVal(std::int64_t LongValVar) override;
    /// Adds a new value before the first smaller one. Returns the value's item number.
    std::int64_t InsertItemByDescendingOrder(std::int64_t LongValueVar);
    /// Adds a new value before a present one. Returns the value's item number.
    std::int64_t InsertBeforeItemValue(std::int64_t LongValueVar, std::int64_t BeforeThisLongVal);

    /// Puts the iteration pointer on the head.
    void ResetPointer() { PointerForIteration = FirstEntry; }
    /// Moves the pointer one value on. Unless it stands on a value of the set, that is a `Failure`.
    void MoveNextPointer();
    std::int64_t GetLongValueAndMovePointerToNext();

    std::int64_t PointerForIteration = 0;
};

}  // namespace blockwright
