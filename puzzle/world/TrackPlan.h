#pragma once

#include <span>
#include <vector>

#include "geometry/PosDir.h"
#include "puzzle/world/GridCell.h"

namespace blockwright {

/// The joints of the track that follows `route` from the side of one unit to the side of the other, in world
/// units; from the first unit's middle when the route's first cell is an overpass. One mesh goes between each
/// joint and the next: a straight run, or the inside of a cell where the track turns or ramps. `route` has at
/// least one cell.
std::vector<PosDir> PlanTrack(GridCell firstUnit, std::span<const GridCell> route, GridCell secondUnit,
                              Vec3 cellSize);

}  // namespace blockwright
