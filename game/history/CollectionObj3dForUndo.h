#pragma once

#include <cstdint>
#include <memory>

#include "geometry/collections/SimpleLinkedArrayLisst.h"
#include "solids/Obj3dCls.h"

namespace blockwright {

/// The history of a level: the main solid as it stood after each join, behind an empty start. Undo and redo
/// rebuild nothing; they hide one entry's faces and show another's.
class CollectionObj3dForUndo {
public:
    CheckedArray<std::shared_ptr<Obj3dCls>> O3ds;  ///< By entry; null for the empty start.
    SimpleLinkedArrayLisst O3dList;                ///< The entries, oldest first.
    std::int64_t CurrentMain = NoItem;             ///< The entry that is the main solid.

    /// One place always stays free, and the empty start takes another: 10 keeps 8 joins.
    explicit CollectionObj3dForUndo(std::int64_t NoOfItemsVar);

    /// Makes a solid the newest and current entry, and returns its number. The entries that were undone are
    /// dropped, and so is the oldest joined solid when the history is full.
    std::int64_t AddO3dInLink(std::shared_ptr<Obj3dCls> O3dV);

    bool CanUndo() const { return CurrentMain != O3dList.FirstEntry; }
    bool CanRedo() const { return CurrentMain != O3dList.LastEntry; }

    /// One entry back, if there is one.
    void UndoFunction();
    /// One entry forward, if there is one.
    void RedoFunction();
    /// Drops everything but the empty start.
    void Reset();

private:
    void StepTo(std::int64_t entry);
    void DropEntriesAfter(std::int64_t entry);
    void DeleteO3dByItemNo(std::int64_t ItemNoV);
    void InactivateO3dByItemNo(std::int64_t ItemNoV);
    void ActivateO3dByItemNo(std::int64_t ItemNoV);

    std::int64_t FirstItemInO3dList;  ///< The empty start.
};

}  // namespace blockwright
