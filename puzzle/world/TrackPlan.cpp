#include "puzzle/world/TrackPlan.h"

namespace blockwright {
namespace {

Vec3 Centre(GridCell cell, Vec3 cellSize) {
    return {static_cast<float>(cell.x) * cellSize.x, static_cast<float>(cell.level) * cellSize.y,
            static_cast<float>(cell.z) * cellSize.z};
}

/// Where the track passes from one cell to the next: the middle of their common side, at the next's level.
PosDir Crossing(GridCell from, GridCell to, Vec3 cellSize) {
    const GridStep step = from.StepTo(to);
    const Vec3 direction{static_cast<float>(step.x), 0, static_cast<float>(step.z)};
    const Vec3 halfStep = Vec3{direction.x * cellSize.x, 0, direction.z * cellSize.z} / 2;
    return {Centre(to, cellSize) - halfStep, direction};
}

}  // namespace

std::vector<PosDir> PlanTrack(GridCell firstUnit, std::span<const GridCell> route, GridCell secondUnit,
                              Vec3 cellSize) {
    PosDir start = Crossing(firstUnit, route.front(), cellSize);
    // When the first cell is an overpass, the track has to climb from the middle of the unit's own cell.
    if (route.front().level != firstUnit.level) start.Position = Centre(firstUnit, cellSize);

    std::vector<PosDir> joints{start};
    for (std::size_t i = 0; i < route.size(); ++i) {
        const bool isLast = i + 1 == route.size();
        const PosDir entry = Crossing(i == 0 ? firstUnit : route[i - 1], route[i], cellSize);
        const PosDir exit = Crossing(route[i], isLast ? secondUnit : route[i + 1], cellSize);
        const bool bends = exit.Direction != entry.Direction || exit.Position.y != entry.Position.y;
        if (bends) joints.push_back(entry);
        if (bends || isLast) joints.push_back(exit);
    }
    return joints;
}

}  // namespace blockwright
