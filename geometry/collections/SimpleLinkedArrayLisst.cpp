/*
 * Keeps a pool of item numbers and a chain over them in step. Both ways of inserting get a number
 * through `IssueBeside` first and link it second, while a deletion frees the number and then
 * unlinks it. The iteration pointer follows the `Child` links from the head, and insertions and
 * deletions do not move it.
 */
#include "geometry/collections/SimpleLinkedArrayLisst.h"

#include "platform/Failure.h"

namespace blockwright {

std::int64_t SimpleLinkedArrayLisst::AddNewItem() {
    return InsertAfter(LastEntry);
}

std::int64_t SimpleLinkedArrayLisst::InsertBefore(std::int64_t BeforeThisNumber) {
    LocVar = IssueBeside(BeforeThisNumber);
    LinkBefore(LocVar, BeforeThisNumber);
    return LocVar;
}

std::int64_t SimpleLinkedArrayLisst::InsertAfter(std::int64_t AfterThisNumber) {
    const std::int64_t itemNo = IssueBeside(AfterThisNumber);
    LinkAfter(itemNo, AfterThisNumber);
    return itemNo;
}

void SimpleLinkedArrayLisst::DeleteItem(std::int64_t LongValVar) {
    // A number that is not in use is left alone, because unlinking it again would work on stale
    // links.
    if (!IsExisting[LongValVar]) return;
    ArrayLisst::DeleteItem(LongValVar);
    Unlink(LongValVar);
}

void SimpleLinkedArrayLisst::DeleteFirstItem() {
    if (NoOfItems > 0) DeleteItem(FirstEntry);
}

std::int64_t SimpleLinkedArrayLisst::GetPositionOfItemInChain(std::int64_t ItemNo) const {
    std::int64_t entry = FirstEntry;
    for (std::int64_t position = 0; position < NoOfItems; ++position, entry = Child[entry]) {
        if (entry == ItemNo) return position;
    }
    return NoItem;
}

void SimpleLinkedArrayLisst::IncrPointer() {
    // A deleted item keeps its stale links, which would lead a walk astray.
    if (IterationPointer == NoItem || !IsExisting[IterationPointer])
        throw Failure("The iteration pointer stands on no item of the chain");
    IterationPointer = Child[IterationPointer];
}

std::int64_t SimpleLinkedArrayLisst::GetNextItemFromPointer() {
    const std::int64_t itemNo = IterationPointer;
    IncrPointer();
    return itemNo;
}

std::int64_t SimpleLinkedArrayLisst::IssueBeside(std::int64_t neighbour) {
    // The neighbour is checked before a number is issued, so a refused call leaves no item in the
    // pool that the chain lacks.
    if (NoOfItems > 0) RequireInUse(neighbour, "chained item");
    return ArrayLisst::AddNewItem();
}

}  // namespace blockwright
