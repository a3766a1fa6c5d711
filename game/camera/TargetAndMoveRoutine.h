#pragma once

#include "platform/scene/Camera.h"
#include "platform/scene/SceneScript.h"
#include "platform/values/Quat.h"

namespace blockwright {

/// The field of view, in degrees, with which the game is played.
inline constexpr double PlayFieldOfView = 65;

/// The camera's glide. In every fixed step its object covers a quarter of the way to a target position and
/// turns toward a view point or a fixed rotation. Angles are in degrees.
class TargetAndMoveRoutine : public SceneScript {
public:
    /// The share of the remaining turn that is made per second; the start step sets it to 15.
    float RotationSpeed = 0;

    void OnStart() override;
    void OnFixedStep() override;

    /// Sets the camera gliding to a position, looking at a point.
    void TagetAndMove(Vec3 TargetPos, Vec3 TargetViewPoint, double FieldOfViewvar);
    /// Sets it gliding to a position and to the rotation of the Euler angles `RotationVar`.
    void TargetAndMove2(Vec3 TargetPos, Vec3 RotationVar, double FieldOfViewvar);
    /// Swings the target position about the view point: around the vertical, then downward.
    void RotateAroundTarget(float RotAlongY, float RotAlongX);

    /// Where the camera is now.
    Vec3 GetCurrentPosition() const;
    /// The view point (not the target position).
    Vec3 GetTagetPos() const { return TargetViewPt; }

private:
    enum RotationType { RotTypeLookAtViewPt = 0, RotTypeFixedRotation = 1 };

    /// `WPos` turned about an axis through `RotPtWPos`.
    static Vec3 RotateV3AroundPointV2(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3, float RotationInDeg);
    /// `WPos` turned about `RotPtWPos` by Euler angles.
    static Vec3 RotateV3AroundPoint(Vec3 WPos, Vec3 RotPtWPos, float XRot, float YRot, float ZRot);

    Vec3 TargetPosition;
    Vec3 TargetViewPt;
    Quat _lookRotation;
    double FieldOfViewVar = 0;
    Ref<Camera> cam;
    RotationType RotType = RotTypeLookAtViewPt;
};

}  // namespace blockwright
