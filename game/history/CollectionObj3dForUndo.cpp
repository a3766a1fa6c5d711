/*
 * Keeps the solids in a linked list, with CurrentMain as the place in it. Adding cuts off whatever
 * lies after that place, while undo and redo only move it to the parent or child. An entry's solid
 * is hidden on a step and given up only on deletion.
 */
#include "game/history/CollectionObj3dForUndo.h"

#include <utility>

namespace blockwright {

CollectionObj3dForUndo::CollectionObj3dForUndo(std::int64_t NoOfItemsVar)
    : O3ds("The history", NoOfItemsVar), O3dList(NoOfItemsVar), FirstItemInO3dList(O3dList.AddNewItem()) {
    CurrentMain = FirstItemInO3dList;
}

std::int64_t CollectionObj3dForUndo::AddO3dInLink(std::shared_ptr<Obj3dCls> O3dV) {
    DropEntriesAfter(CurrentMain);
    // With 10 places this fires at 9 entries, the start and 8 joins; the child of the start is the
    // oldest join.
    if (O3dList.NoOfItems + 1 == O3dList.Capacity()) DeleteO3dByItemNo(O3dList.Child[FirstItemInO3dList]);

    CurrentMain = O3dList.AddNewItem();
    O3ds[CurrentMain] = std::move(O3dV);
    return CurrentMain;
}

void CollectionObj3dForUndo::UndoFunction() {
    if (CanUndo()) StepTo(O3dList.Parent[CurrentMain]);
}

void CollectionObj3dForUndo::RedoFunction() {
    if (CanRedo()) StepTo(O3dList.Child[CurrentMain]);
}

void CollectionObj3dForUndo::Reset() {
    DropEntriesAfter(FirstItemInO3dList);
    CurrentMain = FirstItemInO3dList;
}

void CollectionObj3dForUndo::StepTo(std::int64_t entry) {
    InactivateO3dByItemNo(CurrentMain);
    CurrentMain = entry;
    ActivateO3dByItemNo(CurrentMain);
}

// The entry must be in the list, since the loop ends only on reaching it.
void CollectionObj3dForUndo::DropEntriesAfter(std::int64_t entry) {
    while (O3dList.LastEntry != entry) DeleteO3dByItemNo(O3dList.LastEntry);
}

void CollectionObj3dForUndo::DeleteO3dByItemNo(std::int64_t ItemNoV) {
    if (const auto solid = std::exchange(O3ds[ItemNoV], nullptr)) solid->TurnOffAllMEsh();
    O3dList.DeleteItem(ItemNoV);
}

void CollectionObj3dForUndo::InactivateO3dByItemNo(std::int64_t ItemNoV) {
    if (O3ds[ItemNoV]) O3ds[ItemNoV]->InactivateAllMesh();
}

void CollectionObj3dForUndo::ActivateO3dByItemNo(std::int64_t ItemNoV) {
    if (O3ds[ItemNoV]) O3ds[ItemNoV]->ActivateAllMesh();
}

}  // namespace blockwright
