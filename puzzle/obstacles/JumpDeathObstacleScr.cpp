/*
 * Adds an upright slab, 2.553 long, 1.1396 high and 0.24 thick, to the limits of the obstacle on
 * the same scene object.
 */
#include "puzzle/obstacles/JumpDeathObstacleScr.h"

#include "geometry/meshes/MeshCreationScripts.h"

namespace blockwright {
namespace {

constexpr float SlabLength = 2.553f;
constexpr float SlabHeight = 1.1396f;
constexpr double SlabThickness = 0.24;

}  // namespace

void JumpDeathObstacleScr::OnStart() {
    OGOScrRef = Object().Find<ObstacleGOScr>();
    SetVariables();
}

void JumpDeathObstacleScr::SetVariables() {
    // The limits come from the obstacle's own OnCreate, which must have run before this.
    if (!OGOScrRef->ObstacleLimits) throw Failure("The obstacle has no limits before its creation step");
    const std::vector<Vec3> front{
        {0, 0, 0}, {0, SlabHeight, 0}, {SlabLength, SlabHeight, 0}, {SlabLength, 0, 0}};
    OGOScrRef->ObstacleLimits->InsertMesh(MeshCreationScripts::ExtrudedMesh(front, SlabThickness));
}

}  // namespace blockwright
