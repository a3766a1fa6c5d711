/*
 * Leads the player through the tutorial as a chain of steps held in `TutorialState`: add a block,
 * edit it, add a second, join it, see the goal. Inserting and joining move the step forward, and
 * cancelling moves it back by one. `TutorialFrame` handles what depends on time, measured from
 * `TutorialTimeVar`, which holds the time of the first insert and later that of the second join.
 */
#include <initializer_list>

#include "game/edges/CameraO3dEdgeDisplay.h"
#include "game/world/GameWorld.h"
#include "platform/Engine.h"
#include "solids/Obj3dMiscFunctions.h"

namespace blockwright {
namespace {

/// Seconds after the first insert.
constexpr float EditHintsDelay = 5;
/// Seconds after the second join.
constexpr double GoalDelay = 2.5;
constexpr float ExitDelay = 20;

void Hide(std::initializer_list<Ref<Button>> hints) {
    for (const Ref<Button>& hint : hints) hint->SetShown(false);
}

}  // namespace

void GameWorld::EnterTutorial() {
    // Must be set before `StartGame`, which reads it to waive the credit and to pick the
    // tutorial's level.
    IsInTutorial = true;
    // With no credits left this can bring up the credits button in the menu; entering the playing
    // state in `StartGame` hides it again.
    CloseMenu();
    TutorialState = TutorialStepAddBlock;
    StartGame();
    for (const auto& hint : {TutAddButton, TutScroll, TutExitButton}) hint->SetShown(true);
}

void GameWorld::ExitTutorial() {
    TurnOffAllTutorial();
    IsInTutorial = false;
    EnterState(GameStateMenu);
    RemoveAllBuilt();
    RemoveModel();
    CamDispScr->UpdateScreen();
    ++LevelIncrements;
}

void GameWorld::TurnOffAllTutorial() {
    Hide({TutAddButton, TutCubeLocation, TutEditMode, TutStrechMode, TutMoveMode, TutDoneEditing,
          TutAddAnotherCube, TutJoinO3d, TUtGoal, TutScroll, TutExitButton});
}

void GameWorld::TutorialOnInsert() {
    if (TutorialState == TutorialStepAddBlock) {
        TutorialState = TutorialStepEditBlock;
        TutAddButton->SetShown(false);
        TutCubeLocation->SetShown(true);
        TutorialTimeVar = Engine::Current().Time();
        // Cleared so that the edit hints judge only what is done with the block just inserted.
        RGORef->HasMoved = false;
        RGORef->HasStretched = false;
    } else if (TutorialState == TutorialStepAddSecond) {
        TutorialState = TutorialStepJoinSecond;
        TutAddAnotherCube->SetShown(false);
        TutJoinO3d->SetShown(true);
    }
}

void GameWorld::TutorialOnJoin() {
    if (TutorialState == TutorialStepEditBlock) {
        TutorialState = TutorialStepAddSecond;
        // The location hint is in the list because the player may join before the edit hints have
        // replaced it.
        Hide({TutEditMode, TutMoveMode, TutStrechMode, TutDoneEditing, TutCubeLocation});
        TutAddAnotherCube->SetShown(true);
    } else if (TutorialState == TutorialStepJoinSecond) {
        TutorialState = TutorialStepGoal;
        // With the insert button gone too, no further block can be added by it while the goal is
        // shown.
        Hide({TutJoinO3d, Insert3DO});
        TutorialTimeVar = Engine::Current().Time();
    }
}

void GameWorld::TutorialOnCancel() {
    if (TutorialState == TutorialStepEditBlock) {
        TutorialState = TutorialStepAddBlock;
        TutEditMode->SetShown(false);
        TutAddButton->SetShown(true);
    } else if (TutorialState == TutorialStepJoinSecond) {
        TutorialState = TutorialStepAddSecond;
        TutJoinO3d->SetShown(false);
        TutAddAnotherCube->SetShown(true);
    }
}

void GameWorld::TutorialFrame() {
    const float now = Engine::Current().Time();
    if (TutorialState == TutorialStepEditBlock && now > TutorialTimeVar + EditHintsDelay) {
        ShowEditHints();
    } else if (TutorialState == TutorialStepGoal && now > TutorialTimeVar + ExitDelay) {
        // Tested before the goal, whose condition also holds by then; the other way round the exit
        // would never be reached. With a join at 100, the goal is due after 102.5 and the exit
        // after 120.
        ExitTutorial();
    } else if (TutorialState == TutorialStepGoal && now > TutorialTimeVar + GoalDelay) {
        ShowGoal();
    }
}

/// Asks for what the current mode does, then for the other mode, and once both are done for the join.
void GameWorld::ShowEditHints() {
    // In move mode an unmoved block brings up the move hint. Once it has moved, the hint to change
    // mode takes over, and in stretch mode the stretch hint follows until that is done as well.
    const bool isMoving = RGOActionMode == ActionModeMove;
    const bool modeIsDone = isMoving ? RGORef->HasMoved : RGORef->HasStretched;
    const bool bothAreDone = RGORef->HasMoved && RGORef->HasStretched;

    TutCubeLocation->SetShown(false);
    TutStrechMode->SetShown(!isMoving && !modeIsDone);
    TutMoveMode->SetShown(isMoving && !modeIsDone);
    TutEditMode->SetShown(modeIsDone && !bothAreDone);
    if (bothAreDone) TutDoneEditing->SetShown(true);
}

/// Puts a copy of the model in the place of what the player has built.
void GameWorld::ShowGoal() {
    if (!ModelO3d) throw Failure("The tutorial has no model to show");
    RemoveBlock();
    RemoveMainSolid();
    TUtGoal->SetShown(true);
    // A copy keeps the main solid and the model separate objects, so each can be removed on its
    // own when the tutorial ends.
    MainO3d = Obj3dMiscFunctions::CopyO3d(*ModelO3d);
    MainO3d->DefineEdges();
    MainO3d->CreateGOToEachMesh();
    CamDispScr->UpdateScreen();
}

}  // namespace blockwright
