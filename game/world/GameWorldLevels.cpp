/*
 * Carries a level from its start to its win. `StartGame` and `ContinueGame` both go through
 * `BeginLevel`, which clears what was built, fetches the model for the new number and enters the
 * playing state. `CompareMainVsModel` tells whether the player's solid matches that model, and
 * `WinLevel` enters the cleared state, from which `ContinueGame` leads on.
 */
#include "game/ads/InterstitialScr.h"
#include "game/edges/CameraO3dEdgeDisplay.h"
#include "game/world/GameWorld.h"
#include "game/world/SettingKeys.h"
#include "platform/Engine.h"
#include "solids/Obj3dMiscFunctions.h"

namespace blockwright {
namespace {

constexpr std::int32_t FirstLevel = 1;
constexpr std::int32_t TutorialLevel = 10;
constexpr std::int32_t LevelsBetweenInterstitials = 7;

}  // namespace

void GameWorld::StartGame() {
    // The tutorial is free: it needs no credit here and takes none below.
    if (GameCredits <= 0 && !IsInTutorial) return;
    if (GameState != GameStatePlaying) {
        PMO3d.ResetSelections();
        BeginLevel(IsInTutorial ? TutorialLevel : FirstLevel);
        if (!IsInTutorial) {
            RemoveGameCredit();
            ShowInterstitial = true;
        }
    }
    EnterTutorialButton->SetShown(false);
}

void GameWorld::ContinueGame() {
    if (GameState == GameStatePlaying) return;
    GoSHowLevelCLear = false;
    BeginLevel(GameLevel + 1);

    SettingsStore& settings = Engine::Current().Host.Settings;
    // `BeginLevel` has already raised `GameLevel`, so a level counts as reached once it begins:
    // clearing 4 and going on stores 5.
    if (settings.GetInt(HighestLevelKey) < GameLevel) settings.SetInt(HighestLevelKey, GameLevel);
    ShowInterstitial = true;
}

void GameWorld::BeginLevel(std::int32_t level) {
    RemoveAllBuilt();
    GameLevel = level;
    GetNewModelO3d();
    ++LevelIncrements;
    EnterState(GameStatePlaying);
    ResetCamera();
}

/// Takes away all that the player has built: the block, the main solid and the history.
void GameWorld::RemoveAllBuilt() {
    RemoveBlock();
    RemoveMainSolid();
    O3dCollForUndo.Reset();
}

void GameWorld::GetNewModelO3d() {
    RemoveModel();
    // Reads `GameLevel`, which is why `BeginLevel` sets the number before it calls this method.
    ModelO3d = PMO3d.GetAnO3d(GameLevel);
    CamDispScr->UpdateScreen();
}

void GameWorld::RemoveModel() {
    if (ModelO3d) ModelO3d->TurnOffAllMEsh();
    ModelO3d.reset();
}

bool GameWorld::CompareMainVsModel() {
    if (!MainO3d || !ModelO3d) throw Failure("There is no main solid or no model to compare");
    const bool isSame = Obj3dMiscFunctions::O3dO3dIsSame(*MainO3d, *ModelO3d);
    Engine::Current().Host.Log.Write(isSame ? "O3d IS the same" : "O3d is NOT the same");
    return isSame;
}

void GameWorld::WinLevel() {
    GamePausedTime = Engine::Current().Time();
    EnterState(GameStateLevelClear);
    GoSHowLevelCLear = true;
    LevelClearAS->Play();
    // Due at levels 7, 14, 21 and so on. The flag is lowered after use and raised again when a
    // game starts or continues.
    if (ShowInterstitial && GameLevel % LevelsBetweenInterstitials == 0) {
        InstADSScr->GameOver();
        ShowInterstitial = false;
    }
}

}  // namespace blockwright
