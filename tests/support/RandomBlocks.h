#pragma once

#include <vector>

#include "game/block/BlockShape.h"
#include "platform/services/RandomSource.h"

namespace blockwright {

/// What a run of blocks may hold, from the plainest to the hardest to join. Each kind takes in those before.
enum class BlockKind {
    Cells,   ///< Unit cubes.
    Boxes,   ///< Boxes of any size.
    Ramps,   ///< Faces at 45 degrees.
    Slopes,  ///< Faces at any slope within a coordinate plane.
    Free,    ///< Faces inclined to all three axes, and corners outside the building space.
};

/// Blocks that a player can make, half of them or more boxes.
std::vector<BlockCorners> RandomBlocks(BlockKind kind, std::int64_t count, RandomSource& random);

}  // namespace blockwright
