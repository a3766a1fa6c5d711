#include "puzzle/world/TrackPlan.h"

#include <algorithm>

namespace blockwright {
namespace {

Vec3 Centre(GridCell cell, Vec3 cellSize) {
    return {static_cast<float>(cell.x) * cellSize.x, static_cast<float>(cell.level) * cellSize.y,
            static_cast<float>(cell.z) * cellSize.z};
}

/// Where the track passes from one cell to the next: the middle of their common side. It passes at the higher
/// of their levels, so that it runs level over a cell that it passes over and ramps in the cells on either
/// side.
PosDir Crossing(GridCell from, GridCell to, Vec3 cellSize) {
    const GridStep step = from.StepTo(to);
    const Vec3 direction{static_cast<float>(step.x), 0, static_cast<float>(step.z)};
    const Vec3 halfStep = Vec3{direction.x * cellSize.x, 0, direction.z * cellSize.z} / 2;
    const GridCell higher{to.x, std::max(from.level, to.level), to.z};
    return {Centre(higher, cellSize) - halfStep, direction};
}

/// A joint where the last one is already would only make a mesh of no length.
void Append(std::vector<PosDir>& joints, const PosDir& joint) {
    if (joints.empty() || joints.back().Position != joint.Position) joints.push_back(joint);
}

}  // namespace

std::vector<PosDir> PlanTrack(GridCell firstUnit, std::span<const GridCell> route, GridCell secondUnit,
                              Vec3 cellSize) {
    std::vector<PosDir> joints;
    const PosDir start = Crossing(firstUnit, route.front(), cellSize);
    // When the first cell is an overpass, the track climbs to it from the middle of the unit's own cell. That
    // ramp is twice as steep as the others, which each take a whole cell; but it cannot climb in the first
    // cell, over which it must run level, and a climb over the whole of the unit's cell would begin at the
    // unit's far side, where another track of the unit may begin, and would cross any other such climb. Half
    // a cell keeps each track to the half of the unit's cell that faces its path.
    if (route.front().level != firstUnit.level)
        Append(joints, {Centre(firstUnit, cellSize), start.Direction});
    Append(joints, start);

    for (std::size_t i = 0; i < route.size(); ++i) {
        const bool isLast = i + 1 == route.size();
        const PosDir entry = Crossing(i == 0 ? firstUnit : route[i - 1], route[i], cellSize);
        const PosDir exit = Crossing(route[i], isLast ? secondUnit : route[i + 1], cellSize);
        const bool bends = exit.Direction != entry.Direction || exit.Position.y != entry.Position.y;
        if (bends) Append(joints, entry);
        if (bends || isLast) Append(joints, exit);
    }
    return joints;
}

}  // namespace blockwright
