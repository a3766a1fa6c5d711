/*
 * Connects the world to its helper scripts, opens the menu, and runs the work of each frame. The
 * scripts are looked up once, in OnCreate and OnStart, and the frame steps rely on what was found.
 */
#include "game/world/GameWorld.h"

#include "game/ads/InterstitialScr.h"
#include "game/ads/RewardedVideoAdScr.h"
#include "game/camera/CamControlTrackBallType.h"
#include "game/camera/TargetAndMoveRoutine.h"
#include "game/edges/CameraO3dEdgeDisplay.h"

namespace blockwright {

void GameWorld::OnCreate() {
    RVADS = ADSGo->Find<RewardedVideoAdScr>();
    InstADSScr = ADSInstGo->Find<InterstitialScr>();
}

void GameWorld::OnStart() {
    TAMR = MCam->Object().Find<TargetAndMoveRoutine>();
    CCBT = MCam->Object().Find<CamControlTrackBallType>();
    CamDispScr = MCam->Object().Find<CameraO3dEdgeDisplay>();
    InsertRGOActionBText = InsertRGOActionButton->Object().FindHereOrBelow<Text>();
    ResetCamera();

    // Missing defaults are stored first, so that LoadSettings finds a value for every setting.
    SettingsStartUp();
    LoadSettings();
    EnterState(GameStateMenu);
    SetSFXButons();
    MenuBackgroundGO->SetActive(false);
    TurnOffAllTutorial();
}

void GameWorld::OnFrame() {
    PlayNextTrackWhenDue();
    TurnCameraByPointer();
    // Playing and editing count as building; in the menu and after a level is cleared the camera
    // drifts.
    if (IsBuilding()) {
        ShowUndoButtons();
        if (IsInTutorial) TutorialFrame();
    } else {
        MainCamRandomMovement();
    }
    AnimateLevelClearText();

    // The glide carries the camera on after a drag has ended, and the edge lines must go with it.
    if (CamDispScr->CameraHasMoved()) CamDispScr->UpdateScreen();
}

}  // namespace blockwright
