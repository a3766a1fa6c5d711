#pragma once

#include <optional>
#include <vector>

#include "game/block/BlockShape.h"
#include "platform/values/Ray.h"

namespace blockwright {

/// One finished drag: an edge stretched, or the whole block moved, by whole cells along one axis.
struct BlockDrag {
    /// In place of an edge: the drag moves the block.
    static constexpr int WholeBlock = -1;

    int Edge = WholeBlock;
    Vec3 Movement;
};

/// How near the pointer's ray must pass to a grip to take hold of it.
inline constexpr float GripDistance = 0.3f;

/// The edge that a press takes hold of: of the grips that its ray passes, the one nearest to `eye`.
std::optional<int> EdgeUnder(const BlockCorners& corners, const Ray& ray, Vec3 eye);

/// The points to which a grip snaps, in the order in which they are tried: whole steps along one of the
/// edge's free axes, ending inside the building space on that axis. The grip's own place is among them.
std::vector<Vec3> SnapPoints(Vec3 grip, int edge);

/// The first of `points` that is nearest to `target`; `fallback` when there are none.
Vec3 NearestPoint(const std::vector<Vec3>& points, Vec3 target, Vec3 fallback);

/// `point` moved by -5 to 4 whole steps along an axis, wherever that coordinate stays in the building space.
std::vector<Vec3> WholeStepsAlong(Vec3 point, int axis);

/// The corners with both ends of one edge moved, whether or not that is allowed.
BlockCorners WithEdgeMoved(BlockCorners corners, int edge, Vec3 movement);

/// True unless an end of the edge has reached or passed a neighbouring corner on a free axis. Landing exactly
/// on that neighbour is allowed: it is how wedges are made.
bool KeepsClearOfNeighbours(const BlockCorners& corners, int edge);

/// True for a proper solid: its faces are flat and unfolded, no two share a plane, and it is not inside out.
bool IsSoundShape(const BlockCorners& corners);

/// How many of `steps` along an axis the block can move before a corner would leave the building space.
float StepsThatFit(const BlockCorners& corners, int axis, float steps);

/// The corners, all moved alike.
BlockCorners Shifted(BlockCorners corners, Vec3 movement);

/// The block after a drag, or nothing when no player could make that drag.
std::optional<BlockCorners> AfterDrag(const BlockCorners& corners, const BlockDrag& drag);

/// Every drag that changes the block and is allowed: the stretches edge by edge, then the moves.
std::vector<BlockDrag> PossibleDrags(const BlockCorners& corners);

}  // namespace blockwright
