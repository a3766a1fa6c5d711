#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/block/ReshapableGO.h"
#include "game/history/CollectionObj3dForUndo.h"
#include "game/world/GameWorldScene.h"
#include "models/PremadeO3dCls.h"
#include "platform/scene/SceneScript.h"

namespace blockwright {

class CamControlTrackBallType;
class CameraO3dEdgeDisplay;
class InterstitialScr;
class RewardedVideoAdScr;
class TargetAndMoveRoutine;

/// The states of the game. A game goes from level to level; only the tutorial leads back to the menu.
enum WorldState { GameStateMenu = 1, GameStatePlaying = 2, GameStateEditing = 3, GameStateLevelClear = 5 };

/// What the tutorial is waiting for.
enum TutorialStep {
    TutorialStepAddBlock = 1,
    TutorialStepEditBlock = 2,
    TutorialStepAddSecond = 3,
    TutorialStepJoinSecond = 4,
    TutorialStepGoal = 5,
};

/// The centre of the game: its state, the solids of the level, and the handlers of every control.
/// Each group below is defined in the source file that it names.
class GameWorld : public SceneScript, public GameWorldScene {
public:
    static constexpr Vec3 StartCameraPosition{5, 5, -5};
    static constexpr std::int64_t HistoryCapacity = 10;

    WorldState GameState = GameStateMenu;
    std::int32_t GameLevel = 0;  ///< 0 until the first game.
    std::int32_t GameCredits = 0;
    BlockMode RGOActionMode = ActionModeStretch;  ///< Carries over from block to block.
    bool SFXOn = false;
    bool IsInTutorial = false;
    TutorialStep TutorialState = TutorialStepAddBlock;
    bool RewardedVideoShown = false;  ///< The last offer of a video was taken up.

    std::shared_ptr<Obj3dCls> ModelO3d;  ///< The solid to be built; null in the menu.
    std::int64_t LevelIncrements = 0;    ///< Counts the changes of model, for the plane views.
    Vec3 GWCenter{2, 2, 2};              ///< Tells the plane views on which side of them the model is.

    std::shared_ptr<Obj3dCls> MainO3d;  ///< What has been joined so far, or null.
    CollectionObj3dForUndo O3dCollForUndo{HistoryCapacity};

    Ref<SceneObject> AddedO3dGO;  ///< The block, or none. The next two hold while there is one.
    Ref<ReshapableGO> RGORef;
    std::shared_ptr<Obj3dCls> AddedO3dScrRef;

    // The engine's steps (GameWorld.cpp).
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // From level to level (GameWorldLevels.cpp).

    /// Starts at level 1 for a credit, or the tutorial's level for nothing.
    void StartGame();
    /// Goes on to the next level, which costs nothing.
    void ContinueGame();
    /// Replaces the model by one for the current level.
    void GetNewModelO3d();
    /// Whether the main solid is the model, in shape and place. The answer is logged.
    bool CompareMainVsModel();

    // Building (GameWorldBuilding.cpp).

    /// Inserts a block, unless there is one.
    void InstantiateRGO();
    /// Switches between stretching and moving.
    void ChangeRGOActionMode();
    /// Takes back the block's last drag.
    void UndoForInsertedBlock();
    /// Removes the block.
    void CancelAdditionofObject();
    /// Joins the block to the main solid and tests the level. A join that the union refuses changes nothing,
    /// and the block stays to be edited.
    void AddO3ds();
    /// Takes back the last join.
    void UndoFunction();
    /// Brings back a join that was taken back.
    void RedoFunction();

    // Controls (GameWorldControls.cpp).

    /// Shows the controls of a state and hides those of the others.
    void SetUIForGamestate(WorldState GameStateVar);
    /// Opens the menu panel, which freezes the block.
    void ShowMenu();
    void CloseMenu();
    void ExitProgram();

    // Stored settings and credits (GameWorldSettings.cpp).

    /// Stores the default of every setting that is missing.
    void SettingsStartUp();
    void LoadSettings();
    /// Spends one credit.
    void RemoveGameCredit();
    /// Gives free credits and offers an advertisement.
    void AddGameCredits(std::int32_t NoOfGC);
    /// Changes, stores and shows the number of credits, which never overflows or falls below 0.
    void ChangeCreditsBy(std::int32_t change);

    // Sound (GameWorldSound.cpp).

    /// Switches all sound, the music too, on or off.
    void SoundsToggle();
    /// Applies and stores the value of the music slider.
    void VolumeMusicChange();

    // The tutorial (GameWorldTutorial.cpp).

    void EnterTutorial();
    /// Returns to the menu and leaves nothing of the tutorial's level.
    void ExitTutorial();
    /// Hides every hint.
    void TurnOffAllTutorial();

    // The camera (GameWorldCamera.cpp).

    /// One frame of the slow random drift.
    void MainCamRandomMovement();

    // Aids for developers, bound to no control (GameWorldAids.cpp).

    /// Shows an open tube.
    void InstantiateCylinder();
    /// Writes the main solid, if there is one, to a text file.
    void WriteMainO3dPropertiesInConsole();
    /// Makes a model of the easiest group the main solid, and changes nothing else.
    void LoadO3dFromFile();
    /// Skips to the next level's model.
    void InreaseLevel();
    /// The number modulo 1000 as four digits, a point and two cut decimals: "0012.50".
    static std::string FormatToFixedNoFormat(float Number);

private:
    bool IsBuilding() const { return GameState == GameStatePlaying || GameState == GameStateEditing; }

    void BeginLevel(std::int32_t level);
    void RemoveAllBuilt();
    void RemoveModel();
    void WinLevel();

    void AdoptBlockSolid();
    void RemoveBlock();
    void RemoveMainSolid();
    void ReplaceMainSolid(std::shared_ptr<Obj3dCls> joined);
    void FollowHistory();

    void EnterState(WorldState state);
    void InitializeButtonDisplayValues();
    void ShowUndoButtons();
    void ShowCredits();
    void SetMenuPanelOpen(bool open);
    Routine ShowContinueButton();
    void AnimateLevelClearText();

    void SetCredits(std::int32_t credits);
    void GetFreeCoinFunc();
    void SetSFXButons();
    void ApplyMusicVolume();
    void PlayNextTrackWhenDue();

    void TutorialOnInsert();
    void TutorialOnJoin();
    void TutorialOnCancel();
    void TutorialFrame();
    void ShowEditHints();
    void ShowGoal();

    void ResetCamera();
    void TurnCameraByPointer();
    void TurnCamera(float aroundVertical, float downward);

    PremadeO3dCls PMO3d;

    Ref<TargetAndMoveRoutine> TAMR;
    Ref<CamControlTrackBallType> CCBT;
    Ref<CameraO3dEdgeDisplay> CamDispScr;
    Ref<RewardedVideoAdScr> RVADS;
    Ref<InterstitialScr> InstADSScr;
    Ref<Text> InsertRGOActionBText;

    bool RGOIsActive = false;       ///< There is a block.
    bool ShowInterstitial = false;  ///< This level may still end with an interstitial.
    bool GoSHowLevelCLear = false;  ///< The level-clear text is running.
    float GamePausedTime = 0;       ///< When the last level was cleared.
    float TutorialTimeVar = 0;      ///< When the tutorial's current wait began.

    std::int32_t LastMusicNoPlayed = 0;
    float MusicPlayerLastPlayTime = 0;

    std::int32_t MoveCameraDelayCounter = 0;  ///< Frames of the current drag.
    Vec2 PrevScreenPt;                        ///< Up to where the camera has followed the drag.
    float MainCamXMovement = 0;               ///< The drift, in degrees a frame: around the vertical,
    float MainCamYMovement = 0;               ///< and downward.
};

}  // namespace blockwright
