#include "game/camera/CamControlTrackBallType.h"

#include <cmath>

#include "game/camera/TargetAndMoveRoutine.h"
#include "game/edges/CameraO3dEdgeDisplay.h"
#include "geometry/predicates/MiscFunctions.h"
#include "platform/scene/SceneObject.h"

namespace blockwright {
namespace {

/// Within this height of the orbit's top or bottom, the camera tilts no further that way.
constexpr double PoleHeightMargin = 0.1;
/// Within this distance of the vertical through its pivot, the world's up no longer says how to hold it.
constexpr double PoleRadius = 0.1;
constexpr float AngleTolerance = 0.0001f;

}  // namespace

void CamControlTrackBallType::OnStart() {
    Object().Find<Camera>()->FieldOfView = PlayFieldOfView;
    CamDispScr = Object().Find<CameraO3dEdgeDisplay>();
}

void CamControlTrackBallType::MoveCam(float RotVertAxis, float RotHorAxis) {
    Vec3& position = Object().Placement.Position;
    Vec3 offset = Quat::AboutAxis(RotVertAxis, AxisY) * (position - RotationPt);
    if (MayTilt(RotHorAxis)) offset = Quat::AboutAxis(RotHorAxis, Cross(AxisY, offset)) * offset;
    NewPos = RotationPt + offset;
    position = NewPos;
    Aim();
    CamDispScr->UpdateScreen();
}

void CamControlTrackBallType::MoveToPoint(Vec3 Pt) {
    Object().Placement.Position = Pt;
    MoveCam(0, 0);
}

/// 1 while the camera is above the floor, else -1.
float CamControlTrackBallType::Hemisphere() const {
    return Object().Placement.Position.y > 0 ? 1 : -1;
}

bool CamControlTrackBallType::IsStoppedByPole(float tilt) const {
    const float poleHeight = RotationPt.y + Hemisphere() * DistFromTarget;
    return Hemisphere() * tilt < 0 && std::abs(NewPos.y - poleHeight) < PoleHeightMargin;
}

bool CamControlTrackBallType::MayTilt(float tilt) const {
    if (IsStoppedByPole(tilt)) return false;

    const Vec3 position = Object().Placement.Position;
    const float angleSinceLastMove = MiscFunctions::FindAngle(RotationPt, position, NewPos, AngleTolerance);
    const float angleToPole =
        MiscFunctions::FindAngle(RotationPt, position, AxisY * Hemisphere(), AngleTolerance);
    // An angle that is not a number forbids nothing.
    return !(angleSinceLastMove > angleToPole);
}

void CamControlTrackBallType::Aim() {
    Quat& rotation = Object().Placement.Rotation;
    const Vec3 toPivot = RotationPt - NewPos;
    if (Length(Cross(toPivot, AxisY)) < PoleRadius) {
        rotation = Quat::Slerp(rotation, Quat::Facing(toPivot, AxisZ), RotationSpeed);
    } else {
        rotation = Quat::Facing(toPivot, AxisY);
    }
}

}  // namespace blockwright
