/*
 * Adds a chain to a list of distinct values, so they can be walked in a chosen order. Each change
 * updates the chain and the base list together.
 */
#include "geometry/collections/LinkedUniqueLongArrayLisst.h"

#include "platform/Failure.h"

namespace blockwright {

std::int64_t LinkedUniqueLongArrayLisst::AddItem(std::int64_t LongValVar) {
    // Linked before the base adds it; afterwards `Contains` would be true and the value would stay
    // unlinked.
    if (!Contains(LongValVar)) Append(LongValVar);
    return UniqueLongArrayLisst::AddItem(LongValVar);
}

std::int64_t LinkedUniqueLongArrayLisst::DeleteItemByVal(std::int64_t LongValVar) {
    if (Contains(LongValVar)) Unlink(LongValVar);
    return UniqueLongArrayLisst::DeleteItemByVal(LongValVar);
}

std::int64_t LinkedUniqueLongArrayLisst::InsertItemByDescendingOrder(std::int64_t LongValueVar) {
    std::int64_t value = FirstEntry;
    for (std::int64_t position = 0; position < Alist.NoOfItems; ++position, value = Child[value]) {
        // Relies on a chain already in descending order. Into 9, 5, 2 the value 6 goes before 5; a
        // 5 stops at itself and is not linked twice.
        if (value <= LongValueVar) return InsertBeforeItemValue(LongValueVar, value);
    }
    return AddItem(LongValueVar);
}

std::int64_t LinkedUniqueLongArrayLisst::InsertBeforeItemValue(std::int64_t LongValueVar,
                                                               std::int64_t BeforeThisLongVal) {
    // An empty chain takes any neighbour, since `LinkBefore` ignores it then.
    if (Alist.NoOfItems > 0 && !Contains(BeforeThisLongVal))
        throw Failure("The value to insert before is not in the chain");
    if (!Contains(LongValueVar)) LinkBefore(LongValueVar, BeforeThisLongVal);
    return UniqueLongArrayLisst::AddItem(LongValueVar);
}

void LinkedUniqueLongArrayLisst::MoveNextPointer() {
    if (PointerForIteration == NoItem || !Contains(PointerForIteration))
        throw Failure("The iteration pointer stands on no value of the chain");
    PointerForIteration = Child[PointerForIteration];
}

std::int64_t LinkedUniqueLongArrayLisst::GetLongValueAndMovePointerToNext() {
    // Read before the move, so the tail is still returned; the pointer is then `NoItem` and the
    // next call fails.
    const std::int64_t value = PointerForIteration;
    MoveNextPointer();
    return value;
}

}  // namespace blockwright
