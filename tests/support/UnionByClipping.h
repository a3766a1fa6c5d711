#pragma once

#include <span>

#include "game/block/BlockShape.h"

// A second opinion on the union of blocks. It clips whole faces by half-spaces in double precision,
// and shares neither method nor code with the kernel.

namespace blockwright {

/// The figures by which a union is judged.
struct UnionFigures {
    double Volume = 0;
    double Area = 0;
    std::int64_t NoOfFaces = 0;  ///< One for each plane and facing.
};

/// The figures of the union of convex blocks, as all that a player can make are.
UnionFigures UnionByClipping(std::span<const BlockCorners> blocks);

/// Points out of a face of a block; zero when the face has collapsed. Its coordinates are whole numbers.
Vec3 FaceNormal(const BlockCorners& block, int face);

}  // namespace blockwright
