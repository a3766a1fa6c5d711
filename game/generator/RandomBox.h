#pragma once

#include "game/block/BlockShape.h"

namespace blockwright {

/// The cell whose lowest corner is given, grown at random into a box that stays inside the building space.
BlockCorners GrowRandomBox(Vec3 cell);

}  // namespace blockwright
