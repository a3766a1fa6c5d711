/*
 * Glides the camera toward a target pose. The setters only store the target, and each fixed step
 * then moves the object part of the way there. The turn aims either at a view point or at a stored
 * rotation, depending on which setter ran last. The start step must come first, since it finds the
 * camera that the fixed step writes to.
 */
#include "game/camera/TargetAndMoveRoutine.h"

#include "platform/Engine.h"

namespace blockwright {
namespace {

constexpr float GlideShare = 0.25f;
constexpr float StartRotationSpeed = 15;

}  // namespace

void TargetAndMoveRoutine::OnStart() {
    FieldOfViewVar = PlayFieldOfView;
    RotationSpeed = StartRotationSpeed;
    cam = Object().Find<Camera>();
}

void TargetAndMoveRoutine::OnFixedStep() {
    Transform& pose = Object().Placement;
    // The share is per step and not scaled by time: from 0 toward 8 the camera reaches 2, then
    // 3.5.
    pose.Position += (pose.Position - TargetPosition) * -GlideShare;
    // Aimed from the position just reached, so the view point stays the goal while the camera
    // travels.
    if (RotType == RotTypeLookAtViewPt) _lookRotation = Quat::Facing(TargetViewPt - pose.Position, AxisY);
    pose.Rotation = Quat::Slerp(pose.Rotation, _lookRotation, Engine::Current().DeltaTime() * RotationSpeed);
    cam->FieldOfView = static_cast<float>(FieldOfViewVar);
}

void TargetAndMoveRoutine::TagetAndMove(Vec3 TargetPos, Vec3 TargetViewPoint, double FieldOfViewvar) {
    TargetPosition = TargetPos;
    TargetViewPt = TargetViewPoint;
    RotType = RotTypeLookAtViewPt;
    FieldOfViewVar = FieldOfViewvar;
}

// `TargetViewPt` keeps its earlier value here, so `GetTagetPos` and `RotateAroundTarget` still use
// the old point.
void TargetAndMoveRoutine::TargetAndMove2(Vec3 TargetPos, Vec3 RotationVar, double FieldOfViewvar) {
    TargetPosition = TargetPos;
    _lookRotation = Quat::FromEuler(RotationVar);
    RotType = RotTypeFixedRotation;
    FieldOfViewVar = FieldOfViewvar;
}

void TargetAndMoveRoutine::RotateAroundTarget(float RotAlongY, float RotAlongX) {
    const Vec3 tiltAxis = Cross(AxisY, TargetPosition - TargetViewPt);
    TargetPosition = RotateV3AroundPointV2(TargetPosition, TargetViewPt, AxisY, RotAlongY);
    TargetPosition = RotateV3AroundPointV2(TargetPosition, TargetViewPt, tiltAxis, RotAlongX);
}

Vec3 TargetAndMoveRoutine::GetCurrentPosition() const {
    return Object().Placement.Position;
}

Vec3 TargetAndMoveRoutine::RotateV3AroundPointV2(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3,
                                                 float RotationInDeg) {
    return RotPtWPos + Quat::AboutAxis(RotationInDeg, RotationAxisV3) * (WPos - RotPtWPos);
}

Vec3 TargetAndMoveRoutine::RotateV3AroundPoint(Vec3 WPos, Vec3 RotPtWPos, float XRot, float YRot,
                                               float ZRot) {
    return RotPtWPos + Quat::FromEuler({XRot, YRot, ZRot}) * (WPos - RotPtWPos);
}

}  // namespace blockwright
