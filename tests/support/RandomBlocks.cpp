/*
 * Draws random blocks on whole coordinates. Each starts as a box; for the kinds beyond boxes about
 * half are then stretched by random drags, and a drag counts only if the game's rules allow it and
 * no face becomes harder than the kind permits.
 */
#include "tests/support/RandomBlocks.h"

#include <algorithm>
#include <cmath>

#include "game/block/BlockRules.h"
#include "tests/support/UnionByClipping.h"

namespace blockwright {
namespace {

constexpr int DragsTried = 24;

BlockCorners RandomBox(bool unitCell, RandomSource& random) {
    Vec3 low;
    Vec3 high;
    for (int axis = 0; axis < 3; ++axis) {
        const std::int64_t start = random.IntBelow(0, SpaceSize);
        low[axis] = static_cast<float>(start);
        // The far side lies from `start + 1` up to `SpaceSize`, so no box is flat.
        high[axis] = static_cast<float>(unitCell ? start + 1 : random.IntBelow(start + 1, SpaceSize + 1));
    }
    return BoxCorners(low, high);
}

BlockKind KindOfFace(Vec3 normal) {
    std::array sizes{std::abs(normal.x), std::abs(normal.y), std::abs(normal.z)};
    std::ranges::sort(sizes);
    // The zeros in the normal tell the kind: (0, 0, 1) is a box's face, (0, 2, 2) a ramp's, (0, 1,
    // 2) a slope's, and (1, 1, 1) is free.
    if (sizes[0] > 0) return BlockKind::Free;
    if (sizes[1] == 0) return BlockKind::Boxes;
    return sizes[1] == sizes[2] ? BlockKind::Ramps : BlockKind::Slopes;
}

bool IsOfKind(const BlockCorners& block, BlockKind kind) {
    for (int face = 0; face < NoOfBlockFaces; ++face) {
        if (KindOfFace(FaceNormal(block, face)) > kind) return false;
    }
    const auto isInSpace = [](Vec3 corner) {
        return Bounds{SpaceCentre, SpaceCentre}.Reaches(corner, SpaceSize / 2.0f);
    };
    return kind == BlockKind::Free || std::ranges::all_of(block, isInSpace);
}

BlockCorners RandomlyStretched(BlockCorners block, BlockKind kind, RandomSource& random) {
    for (int attempt = 0; attempt < DragsTried; ++attempt) {
        BlockDrag drag{.Edge = static_cast<int>(random.IntBelow(0, NoOfBlockEdges))};
        const int axis = FreeAxes(drag.Edge)[random.IntBelow(0, 2)];
        drag.Movement[axis] = static_cast<float>(random.IntBelow(-SpaceSize, SpaceSize + 1));
        const std::optional<BlockCorners> stretched = AfterDrag(block, drag);
        // A refused drag uses up its attempt, so a box may come back as it was.
        if (stretched && IsOfKind(*stretched, kind)) block = *stretched;
    }
    return block;
}

}  // namespace

std::vector<BlockCorners> RandomBlocks(BlockKind kind, std::int64_t count, RandomSource& random) {
    std::vector<BlockCorners> blocks(count);
    for (BlockCorners& block : blocks) {
        block = RandomBox(kind == BlockKind::Cells, random);
        // Cells and boxes stop at the first condition and take no random number here.
        if (kind > BlockKind::Boxes && random.IntBelow(0, 2) == 1)
            block = RandomlyStretched(block, kind, random);
    }
    return blocks;
}

}  // namespace blockwright
