#pragma once

#include "geometry/collections/ArrayLisst.h"
#include "geometry/collections/ItemStore.h"
#include "puzzle/units/PuzzleUnitCls.h"

namespace blockwright {

/// Numbers and holds the units of a puzzle. None is ever removed, so the dense list is in order of creation.
class CollectionPuzzleUnits : public ArrayLisst {
public:
    explicit CollectionPuzzleUnits(std::int64_t MaxNoOfItems)
        : ArrayLisst(MaxNoOfItems), PuzzleUnits("The store of puzzle units", MaxNoOfItems) {}

    /// Makes a unit of a type and returns its number.
    std::int64_t CPUAddNewItem(int TypeVar) {
        const std::int64_t unitNo = AddNewItem();
        PuzzleUnits.Put(unitNo, {});
        PuzzleUnits[unitNo].SetType(TypeVar);
        return unitNo;
    }

    ItemStore<PuzzleUnitCls> PuzzleUnits;  ///< By unit number.
};

}  // namespace blockwright
