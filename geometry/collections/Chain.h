#pragma once

#include "geometry/collections/ArrayLisst.h"

namespace blockwright {

/// A doubly linked order over entries from 0 to capacity - 1: the item numbers or the values of a list.
class Chain {
public:
    CheckedArray<std::int64_t> Parent;  ///< By entry: the one before it, `NoItem` for the head.
    CheckedArray<std::int64_t> Child;   ///< By entry: the one after it, `NoItem` for the tail.
    std::int64_t FirstEntry = 0;        ///< The head; `NoItem` once the chain has been emptied.
    std::int64_t LastEntry = 0;         ///< The tail, likewise.

protected:
    explicit Chain(std::int64_t capacity) : Parent("A chain", capacity), Child("A chain", capacity) {}

    /// In an empty chain these three make `entry` the only one, whatever the neighbour.
    void Append(std::int64_t entry) { LinkAfter(entry, LastEntry); }
    void LinkAfter(std::int64_t entry, std::int64_t previous);
    void LinkBefore(std::int64_t entry, std::int64_t next);
    /// The entry keeps its own `Parent` and `Child`, but they are stale and may lead anywhere. So a walk that
    /// stands on it cannot go on: moving the pointer on from there (`IncrPointer`, `MoveNextPointer`) is a
    /// `Failure`.
    void Unlink(std::int64_t entry);

private:
    void LinkBetween(std::int64_t entry, std::int64_t previous, std::int64_t next);
    void Join(std::int64_t previous, std::int64_t next);

    std::int64_t length_ = 0;
};

}  // namespace blockwright
