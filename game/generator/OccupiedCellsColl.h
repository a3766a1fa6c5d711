#pragma once

#include <array>
#include <cstdint>

#include "game/block/BlockShape.h"
#include "geometry/collections/ArrayLisst.h"

namespace blockwright {

/// A cell of the building space: the unit cube whose lowest corner has these coordinates.
struct OccupiedCellPropertiesCls {
    std::int32_t XLoc = 0;
    std::int32_t YLoc = 0;
    std::int32_t ZLoc = 0;

    bool IsInSpace() const;
};

/// One flag for each cell of the building space, all clear at first. Any other cell is a `Failure`.
class CellFlags {
public:
    bool IsSet(OccupiedCellPropertiesCls cell) const { return flags_[Position(cell)]; }
    void Set(OccupiedCellPropertiesCls cell) { flags_[Position(cell)] = true; }

private:
    static int Position(OccupiedCellPropertiesCls cell);

    std::array<bool, static_cast<std::size_t>(SpaceSize) * SpaceSize * SpaceSize> flags_{};
};

/// Records cells as taken, each under an item number. Cells are only ever added.
class OccupiedCellsColl : public ArrayLisst {
public:
    CheckedArray<OccupiedCellPropertiesCls> CellProps;  ///< By item number.
    CellFlags CellIsOccupied;

    explicit OccupiedCellsColl(std::int64_t MaxNoOfItems)
        : ArrayLisst(MaxNoOfItems), CellProps("The occupied cells", MaxNoOfItems) {}

    /// Records a cell and returns its item number; `NoItem` when it is recorded already.
    std::int64_t AddOccupiedCell(std::int32_t xloc, std::int32_t yloc, std::int32_t zloc);
};

}  // namespace blockwright
