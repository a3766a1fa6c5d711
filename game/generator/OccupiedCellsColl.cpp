/*
 * Turns cells into positions in one row of flags, and numbers the cells recorded as taken,
 * refusing repeats.
 */
#include "game/generator/OccupiedCellsColl.h"

#include <algorithm>

#include "platform/Failure.h"

namespace blockwright {

bool OccupiedCellPropertiesCls::IsInSpace() const {
    return std::min({XLoc, YLoc, ZLoc}) >= 0 && std::max({XLoc, YLoc, ZLoc}) < SpaceSize;
}

int CellFlags::Position(OccupiedCellPropertiesCls cell) {
    if (!cell.IsInSpace()) throw Failure("A cell lies outside the building space");
    // Z runs fastest: (0, 0, 1) is at 1 and (0, 1, 0) at SpaceSize.
    return (cell.XLoc * SpaceSize + cell.YLoc) * SpaceSize + cell.ZLoc;
}

std::int64_t OccupiedCellsColl::AddOccupiedCell(std::int32_t xloc, std::int32_t yloc, std::int32_t zloc) {
    const OccupiedCellPropertiesCls cell{xloc, yloc, zloc};
    // IsSet throws for a cell outside the space, before anything has changed.
    if (CellIsOccupied.IsSet(cell)) return NoItem;
    const std::int64_t itemNo = AddNewItem();
    CellIsOccupied.Set(cell);
    CellProps[itemNo] = cell;
    return itemNo;
}

}  // namespace blockwright
