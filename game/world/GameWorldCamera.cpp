#include <algorithm>

#include "game/camera/CamControlTrackBallType.h"
#include "game/camera/TargetAndMoveRoutine.h"
#include "game/world/GameWorld.h"
#include "platform/Engine.h"

namespace blockwright {
namespace {

/// A drag turns the camera from this frame of it on, by when the block has had its chance to take it.
constexpr std::int32_t FirstTurningFrame = 4;
constexpr float DegreesPerHundredPixels = 15;

// The drift is a random walk of the turning rates, in degrees a frame.
constexpr float DriftStep = 0.01f;
constexpr float FastestDriftAround = 0.3f;
constexpr float FastestDriftTilt = 0.1f;
// Outside these heights it is nudged back.
constexpr float HighestDrift = 4;
constexpr float LowestDrift = -1;

float Wander(float rate, float limit) {
    return std::clamp(rate + Engine::Current().Host.Random.FloatBetween(-DriftStep, DriftStep), -limit,
                      limit);
}

}  // namespace

void GameWorld::ResetCamera() {
    TAMR->TagetAndMove(StartCameraPosition, SpaceCentre, PlayFieldOfView);
    CCBT->MoveToPoint(StartCameraPosition);
}

/// The trackball turns the camera at once; the glide is told too, or it would pull the camera back.
void GameWorld::TurnCamera(float aroundVertical, float downward) {
    // The glide knows no poles, and would carry the camera over one and spin the view.
    if (CCBT->IsStoppedByPole(downward)) downward = 0;
    TAMR->RotateAroundTarget(aroundVertical, downward);
    CCBT->MoveCam(aroundVertical, downward);
}

void GameWorld::TurnCameraByPointer() {
    const PointerState& pointer = Engine::Current().Pointer();
    const bool mouseIsForPanel = IsBuilding() && MenuBackgroundGO->IsActive();
    const bool isDown = pointer.TouchCount > 0 || (pointer.MouseHeld && !mouseIsForPanel);
    const bool blockHasPointer = RGOIsActive && RGORef->RGOStatus != RGOStatusIdle;
    if (!isDown || blockHasPointer) {
        MoveCameraDelayCounter = 0;
        return;
    }

    if (MoveCameraDelayCounter == 0) PrevScreenPt = pointer.Position();
    MoveCameraDelayCounter = std::min(MoveCameraDelayCounter + 1, FirstTurningFrame);
    if (MoveCameraDelayCounter < FirstTurningFrame) return;

    const Vec2 movement = (pointer.Position() - PrevScreenPt) * DegreesPerHundredPixels;
    PrevScreenPt = pointer.Position();
    TurnCamera(movement.x / 100, movement.y / 100);
    // Every step counts, a touch held still as much as a swipe: the player has found out that the background
    // takes a drag.
    if (IsInTutorial) TutScroll->SetShown(false);
}

void GameWorld::MainCamRandomMovement() {
    MainCamXMovement = Wander(MainCamXMovement, FastestDriftAround);
    MainCamYMovement = Wander(MainCamYMovement, FastestDriftTilt);
    const float height = MCam->Object().Placement.Position.y;
    if (height > HighestDrift) MainCamYMovement += DriftStep;
    if (height < LowestDrift) MainCamYMovement -= DriftStep;
    TurnCamera(MainCamXMovement, MainCamYMovement);
}

}  // namespace blockwright
