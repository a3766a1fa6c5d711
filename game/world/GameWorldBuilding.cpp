#include <utility>

#include "game/Layers.h"
#include "game/block/Join.h"
#include "game/edges/CameraO3dEdgeDisplay.h"
#include "game/world/GameWorld.h"
#include "platform/Engine.h"
#include "platform/Failure.h"

namespace blockwright {

void GameWorld::InstantiateRGO() {
    if (!AddedO3dGO) {
        AddedO3dGO = Engine::Current().Objects.Instantiate(RGOTemplate, {}, {});
        RGORef = AddedO3dGO->Find<ReshapableGO>();
        RGOIsActive = true;
        AdoptBlockSolid();
        RGORef->ActionMode = RGOActionMode;
        RGORef->ForceMute = !SFXOn;
        InitializeButtonDisplayValues();
        EnterState(GameStateEditing);
    }
    if (IsInTutorial) TutorialOnInsert();
}

/// Readies the solid that the block has just built for being shown.
void GameWorld::AdoptBlockSolid() {
    AddedO3dScrRef = RGORef->O3d;
    AddedO3dScrRef->DefineEdges();
    AddedO3dScrRef->PutOnLayer(BuildLayer);
}

void GameWorld::ChangeRGOActionMode() {
    RGOActionMode = RGOActionMode == ActionModeStretch ? ActionModeMove : ActionModeStretch;
    RGORef->ActionMode = RGOActionMode;
    InitializeButtonDisplayValues();
}

void GameWorld::UndoForInsertedBlock() {
    RGORef->UndoFunction();
    Undo3DO->SetShown(false);
}

void GameWorld::CancelAdditionofObject() {
    RemoveBlock();
    EnterState(GameStatePlaying);
    CamDispScr->UpdateScreen();
    if (IsInTutorial) TutorialOnCancel();
}

void GameWorld::AddO3ds() {
    RGORef->DeleteZeroAreaMeshes();
    std::shared_ptr<Obj3dCls> joined;
    try {
        joined = JoinToMain(MainO3d.get(), AddedO3dScrRef);
    } catch (const Failure&) {
        // The union cannot hold the result, and the join is refused. Editing goes on, and a drag needs the
        // faces that were dropped for the join.
        RGORef->RestoreFaces();
        AdoptBlockSolid();
        return;
    }
    ReplaceMainSolid(std::move(joined));

    // Editing ends first, so that a comparison that fails cannot leave the game editing without a block.
    EnterState(GameStatePlaying);
    if (!IsInTutorial && CompareMainVsModel()) WinLevel();
    CamDispScr->UpdateScreen();
    if (IsInTutorial) TutorialOnJoin();
}

/// Shows the outcome of a join in place of the main solid and the block, and records it.
void GameWorld::ReplaceMainSolid(std::shared_ptr<Obj3dCls> joined) {
    if (MainO3d) {
        // The history keeps it for an undo.
        MainO3d->InactivateAllMesh();
        joined->CreateGOToEachMesh();
    } else {
        // The block's solid lives on as the main solid, with its faces.
        AddedO3dScrRef.reset();
    }
    RemoveBlock();
    MainO3d = std::move(joined);
    MainO3d->PutOnLayer(BuildLayer);
    O3dCollForUndo.AddO3dInLink(MainO3d);
}

void GameWorld::RemoveBlock() {
    if (AddedO3dScrRef) AddedO3dScrRef->TurnOffAllMEsh();
    AddedO3dScrRef.reset();
    Destroy(AddedO3dGO);
    RGOIsActive = false;
}

void GameWorld::RemoveMainSolid() {
    if (MainO3d) MainO3d->TurnOffAllMEsh();
    MainO3d.reset();
}

void GameWorld::UndoFunction() {
    O3dCollForUndo.UndoFunction();
    FollowHistory();
}

void GameWorld::RedoFunction() {
    O3dCollForUndo.RedoFunction();
    FollowHistory();
}

void GameWorld::FollowHistory() {
    MainO3d = O3dCollForUndo.O3ds[O3dCollForUndo.CurrentMain];
    CamDispScr->UpdateScreen();
}

}  // namespace blockwright
