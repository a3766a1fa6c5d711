#pragma once

#include <cstdint>
#include <span>

#include "platform/values/CheckedArray.h"

namespace blockwright {

/// Stands where an item number or a position is expected and there is none.
inline constexpr std::int64_t NoItem = -1;

/// A pool of the item numbers 0 to capacity - 1, by which its owner indexes parallel arrays of objects.
///
/// A fresh pool counts down from its highest number, and a number given back is the next one issued. So two
/// pools of one capacity that see the same calls issue the same numbers.
class ArrayLisst {
public:
    explicit ArrayLisst(std::int64_t MaxNoOfItems);
    ArrayLisst(const ArrayLisst&) = default;
    ArrayLisst(ArrayLisst&&) = default;
    ArrayLisst& operator=(const ArrayLisst&) = default;
    ArrayLisst& operator=(ArrayLisst&&) = default;
    virtual ~ArrayLisst() = default;

    /// Issues a free number and appends it to the dense list. A full pool is a `Failure`.
    virtual std::int64_t AddNewItem();
    /// Takes a number back, if it is in use. The last number of the dense list moves into its position.
    virtual void DeleteItem(std::int64_t ItemNo);

    /// Takes all numbers back, to be issued again as by a fresh pool. Costs only as much as was used.
    void Clear();

    /// The numbers in use, in dense-list order. Adding or deleting an item outdates the view.
    std::span<const std::int64_t> Items() const { return {ItemVal.begin(), ItemVal.begin() + NoOfItems}; }
    std::int64_t Capacity() const { return ItemVal.Length(); }
    /// A `Failure` unless the number is in use. `kind` says what it numbers: "link", "node".
    void RequireInUse(std::int64_t itemNo, const char* kind) const;

    CheckedArray<std::int64_t> ItemVal;  ///< The dense list: the numbers in use, then stale ones.
    std::int64_t NoOfItems = 0;
    CheckedArray<bool> IsExisting;           ///< By item number: whether it is in use.
    CheckedArray<std::int64_t> FreeItemVal;  ///< The stack of free numbers.
    std::int64_t NoOfFreeItems;
    CheckedArray<std::int64_t> ItemNoLoc;  ///< By item number in use: its position in `ItemVal`.

private:
    std::int64_t mostItemsSoFar_ = 0;
};

}  // namespace blockwright
