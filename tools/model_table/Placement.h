#pragma once

#include <map>
#include <set>

#include "platform/services/RandomSource.h"
#include "tools/model_table/Drawings.h"
#include "tools/model_table/Shape.h"

namespace blockwright::model_table {

/// Finds each chosen shape its pose in the building space: as clear as can be, in an orientation that the
/// shape has had least often, and with drawings that pin it down and that no other model has.
class Placer {
public:
    explicit Placer(RandomSource& random) : random_(random) {}

    /// Takes note of a model that is in the table already.
    void Reserve(const Surface& surface);
    /// A `Failure` when no pose is left for the shape.
    Pose Place(const Shape& shape);

private:
    std::vector<Pose> PositionsOf(const Surface& surface, const Pose& orientation);

    RandomSource& random_;
    std::set<Drawings> drawingsInUse_;
    std::map<Surface, int> usesOfOrientation_;  ///< By the surface, shifted into the low corner.
};

}  // namespace blockwright::model_table
