#pragma once

#include "platform/scene/SceneScript.h"
#include "platform/values/Vec3.h"

namespace blockwright {

class CameraO3dEdgeDisplay;

/// The camera's trackball: turns the camera at once about a point, and keeps it from tilting over a pole.
class CamControlTrackBallType : public SceneScript {
public:
    Vec3 RotationPt;           ///< The point that the camera orbits and faces.
    float DistFromTarget = 0;  ///< The radius of the orbit, which tells where its poles are.
    float RotationSpeed = 0;   ///< The share of the way by which one move re-aims the camera at a pole.

    void OnStart() override;
    /// Early, since the game world's start step already moves the camera.
    int StartOrder() const override { return -1; }

    /// Turns the camera about the vertical, then tilts it downward, in degrees; re-aims it and has the edge
    /// lines redrawn.
    void MoveCam(float RotVertAxis, float RotHorAxis);
    /// Puts the camera at a point, facing `RotationPt`.
    void MoveToPoint(Vec3 Pt);

    /// True when the camera is at the top or the bottom of its orbit, and the tilt would take it further.
    bool IsStoppedByPole(float tilt) const;

private:
    float Hemisphere() const;
    bool MayTilt(float tilt) const;
    void Aim();

    Vec3 NewPos;  ///< Where the last move put the camera; the glide may have carried it on since.
    Ref<CameraO3dEdgeDisplay> CamDispScr;
};

}  // namespace blockwright
