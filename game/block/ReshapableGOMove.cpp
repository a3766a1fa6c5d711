#include <cmath>

#include "game/block/BlockRules.h"
#include "game/block/ReshapableGO.h"
#include "geometry/predicates/MiscFunctions.h"
#include "platform/Engine.h"

namespace blockwright {
namespace {

/// How near the pointer's ray must pass to the block's centre to take hold of the block.
constexpr double GrabDistance = GripDistance * 2.2;

/// An axis that runs nearly along the line of sight, either way, cannot be steered. In radians.
constexpr double LeastAxisAngle = 0.09;
constexpr double GreatestAxisAngle = 3.05;
constexpr float AngleTolerance = 1e-4f;

/// The first step asks for more than half a cell, so that a shaky hand does not move the block.
constexpr double FirstStepThreshold = 0.65;
constexpr double FarthestAxisDistance = 10000;

constexpr double LeastMovement = 0.1;
constexpr double SecondsBetweenTicks = 0.05;

bool CanBeSteered(Vec3 axis, Vec3 cameraPosition) {
    const double angle = MiscFunctions::FindAngle({}, axis, SpaceCentre - cameraPosition, AngleTolerance);
    return angle > LeastAxisAngle && angle < GreatestAxisAngle;
}

/// Halves go to the even number.
float WholeSteps(float distance) {
    return std::abs(distance) > FirstStepThreshold ? std::nearbyint(distance) : 0;
}

}  // namespace

void ReshapableGO::GrabForMove(const Ray& ray) {
    CalculateUpdateRGOCenter();
    if (MiscFunctions::PointToRayDistance(RGOCenterVar, ray.Origin, ray.Ahead()) < GrabDistance) {
        RGOStatus = RGOStatusMoving;
        OrigCornerV3 = CornerV3;
        MoveBasePt = RGOCenterVar;
    }
}

void ReshapableGO::MoveFrame(const Ray& ray) {
    const Vec3 displacement = DisplacementToward(ray);
    CornerV3 = Shifted(OrigCornerV3, displacement);
    if (Length(displacement) > LeastMovement) HasMoved = true;
    UpdateMeshes();
    TickIfMoved();
    CalculateUpdateRGOCenter();
}

/// Whole steps along that axis, through the centre as it was grabbed, which the ray passes most closely.
Vec3 ReshapableGO::DisplacementToward(const Ray& ray) const {
    Vec3 displacement;
    double closest = FarthestAxisDistance;
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 onAxis;
        Vec3 onRay;
        const double distance = MiscFunctions::RayRayDist(MoveBasePt, MoveBasePt + Axes[axis], ray.Origin,
                                                          ray.Ahead(), onAxis, onRay);
        if (distance < closest && CanBeSteered(Axes[axis], MCam->Object().Placement.Position)) {
            closest = distance;
            displacement =
                Axes[axis] * StepsThatFit(OrigCornerV3, axis, WholeSteps(onAxis[axis] - MoveBasePt[axis]));
        }
    }
    return displacement;
}

/// The centre is still that of the previous frame here, so the tick comes one frame after the step.
void ReshapableGO::TickIfMoved() {
    const float now = Engine::Current().Time();
    const bool hasStepped = Distance(RGOCenterVar, PrevRGOCenterVar) > LeastMovement;
    if (hasStepped && !ForceMute && TickLastPlayTime + SecondsBetweenTicks < now) {
        TickAS->Play();
        TickLastPlayTime = now;
    }
    PrevRGOCenterVar = RGOCenterVar;
}

}  // namespace blockwright
