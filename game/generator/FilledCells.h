#pragma once

#include "game/generator/OccupiedCellsColl.h"
#include "solids/Obj3dCls.h"

namespace blockwright {

/// Sets the flags of exactly the cells that a box on whole coordinates fills. Its outlines must be defined.
void MarkFilledCells(const Obj3dCls& box, CellFlags& cells);

}  // namespace blockwright
