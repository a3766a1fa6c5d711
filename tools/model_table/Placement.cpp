/*
 * Picks a pose for a shape by trying orientations, least used first, and every whole-cell position
 * of each. The first pose whose drawings are new and pin the shape down is reserved at once, so
 * later calls avoid it. Orientations must leave the shape in the low corner, where Reserve shifts
 * surfaces before counting them.
 */
#include "tools/model_table/Placement.h"

#include <algorithm>

#include "platform/Failure.h"
#include "tools/model_table/Ambiguity.h"
#include "tools/model_table/Lists.h"
#include "tools/model_table/Shortlist.h"

namespace blockwright::model_table {

void Placer::Reserve(const Surface& surface) {
    drawingsInUse_.insert(Draw(surface));
    ++usesOfOrientation_[Pose{.Shift = BoxAround(surface).From * -1}(surface)];
}

Pose Placer::Place(const Shape& shape) {
    std::vector<Pose> orientations = OrientationsByClarity(shape.Skin);
    // Stable, so that equally used orientations stay in order of clarity.
    std::ranges::stable_sort(orientations, {},
                             [&](const Pose& pose) { return usesOfOrientation_[pose(shape.Skin)]; });
    for (const Pose& orientation : orientations) {
        for (const Pose& pose : PositionsOf(shape.Skin, orientation)) {
            const Surface posed = pose(shape.Skin);
            if (drawingsInUse_.contains(Draw(posed)) || !DrawingsPinDown(posed)) continue;
            Reserve(posed);
            return pose;
        }
    }
    throw Failure("A shape has run out of poses");
}

std::vector<Pose> Placer::PositionsOf(const Surface& surface, const Pose& orientation) {
    const Point size = BoxAround(orientation(surface)).To;
    std::vector<Pose> poses{orientation};
    for (const int axis : Axes) {
        // Loops over a copy, because the list grows meanwhile. A shape of 2 by 1 by 3 cells gets 2
        // * 3 * 1 = 6 positions.
        for (Pose pose : std::vector{poses}) {
            for (std::int64_t end = size[axis] + Cell; end <= SpaceEnd; end += Cell) {
                pose.Shift[axis] += Cell;
                poses.push_back(pose);
            }
        }
    }
    Shuffle(poses, random_);
    return poses;
}

}  // namespace blockwright::model_table
