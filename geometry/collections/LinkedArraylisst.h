#pragma once

#include "geometry/collections/ArrayLisst.h"
#include "geometry/collections/Chain.h"
#include "geometry/collections/ValueIndex.h"

namespace blockwright {

/// A pool of distinct values from 0 to capacity - 1. Its chain links the values in their order of addition.
class LinkedArraylisst : public ArrayLisst, public Chain, public ValueIndex {
public:
    explicit LinkedArraylisst(std::int64_t MaxNoOfItems);

    /// Appends the value unless it is present, and returns its item number.
    std::int64_t AddNewItemLAL(std::int64_t LVal);
    /// Removes the value, if it is present.
    void DeleteItemByVal(std::int64_t LongValVar);
    /// The pool's `Clear` would leave the chain standing.
    void Clear() = delete;
};

}  // namespace blockwright
