#pragma once

#include "geometry/collections/ArrayLisst.h"
#include "geometry/collections/Chain.h"

namespace blockwright {

/// A pool whose item numbers are also chained, in an order that the caller builds.
class SimpleLinkedArrayLisst : public ArrayLisst, public Chain {
public:
    explicit SimpleLinkedArrayLisst(std::int64_t MaxNoOfItems)
        : ArrayLisst(MaxNoOfItems), Chain(MaxNoOfItems) {}

    /// Issues a number at the tail of the chain.
    std::int64_t AddNewItem() override;
    /// Issues a number just before an item in use. An empty list ignores the argument.
    std::int64_t InsertBefore(std::int64_t BeforeThisNumber);
    /// Issues a number just after an item in use. An empty list ignores the argument.
    std::int64_t InsertAfter(std::int64_t AfterThisNumber);
    /// Takes a number in use back and out of the chain. The iteration pointer stays where it is.
    void DeleteItem(std::int64_t LongValVar) override;
    /// Deletes the head, if there is one.
    void DeleteFirstItem();
    /// The pool's `Clear` would leave the chain standing.
    void Clear() = delete;

    /// How many items come before this one in the chain; `NoItem` when it is not in it.
    std::int64_t GetPositionOfItemInChain(std::int64_t ItemNo) const;

    /// Puts the iteration pointer on the head.
    void ResetIterationPointer() { IterationPointer = FirstEntry; }
    /// Moves the pointer one item on. Unless it stands on an item in use, that is a `Failure`.
    void IncrPointer();
    std::int64_t GetItemAtPointer() const { return IterationPointer; }
    /// Returns the item at the pointer and moves the pointer on.
    std::int64_t GetNextItemFromPointer();
    /// Another name for `GetNextItemFromPointer`.
    std::int64_t GetItemAtPointerThenIncrPointer() { return GetNextItemFromPointer(); }

    std::int64_t LocVar = 0;            ///< The number issued by the last `InsertBefore`.
    std::int64_t IterationPointer = 0;  ///< `NoItem` once it has passed the tail.

private:
    std::int64_t IssueBeside(std::int64_t neighbour);
};

}  // namespace blockwright
