#include "game/block/ReshapableGO.h"

#include <algorithm>

#include "game/edges/CameraO3dEdgeDisplay.h"
#include "platform/Engine.h"
#include "platform/scene/MeshComponents.h"

namespace blockwright {
namespace {

constexpr float TickVolume = 0.5f;

/// A drag after which every corner is within this distance of its old place has changed nothing.
constexpr double LeastUndoableChange = 0.1;

}  // namespace

void ReshapableGO::OnCreate() {
    O3d = BuildBlockSolid(CornerV3);
    O3d->CreateGOToEachMesh();

    TickAS = Object().Add<AudioSource>();
    TickAS->Clip = Engine::Current().AudioClips.Find(TickClipPath);
    TickAS->SetVolume(TickVolume);

    MCam = Engine::Current().Objects.MainCamera;
    if (MCam) CamDispScr = MCam->Object().Find<CameraO3dEdgeDisplay>();
}

void ReshapableGO::OnStart() {
    RedrawEdges();
}

void ReshapableGO::OnFrame() {
    if (ForceFreeze) return;

    if (RGOStatus == RGOStatusIdle) {
        IdleFrame();
    } else if (!Engine::Current().Pointer().IsDown()) {
        if (RGOStatus == RGOStatusMoving) CalculateUpdateRGOCenter();
        RGOStatus = RGOStatusIdle;
        UpdateMeshArr();
    } else if (RGOStatus == RGOStatusStretching) {
        StretchFrame(PointerRay());
    } else {
        MoveFrame(PointerRay());
    }
}

void ReshapableGO::IdleFrame() {
    const PointerState& pointer = Engine::Current().Pointer();
    const bool isPressed = pointer.TouchCount > 0 || pointer.MouseWentDown;
    // Only the beginning of a press takes hold: one that slides onto a grip goes on turning the camera.
    if (isPressed && !IsCurrentlyInTouch) {
        TempPtsForUndo = CornerV3;
        if (ActionMode == ActionModeStretch) ChooseGrip(PointerRay());
        if (ActionMode == ActionModeMove) GrabForMove(PointerRay());
    }
    IsCurrentlyInTouch = isPressed;
}

Ray ReshapableGO::PointerRay() const {
    return MCam->ScreenPointToRay(Engine::Current().Pointer().Position());
}

/// Rebuilds the faces, their outlines and the edge lines from the corners.
void ReshapableGO::UpdateMeshes() {
    for (int face = 0; face < NoOfBlockFaces; ++face) O3d->MeshArr[face] = BuildBlockFace(CornerV3, face);
    ShowCurrentMeshes();
    O3d->DefineEdges();
    RedrawEdges();
}

void ReshapableGO::ShowCurrentMeshes() {
    for (std::int64_t face = 0; face < O3d->NoOfMeshAdded; ++face) {
        O3d->GOForMeshes[face]->Find<MeshFilter>()->Mesh = O3d->MeshArr[face];
    }
}

void ReshapableGO::RedrawEdges() {
    if (CamDispScr) CamDispScr->UpdateScreen();
}

/// Ends a drag: if it changed the block, the shape from before it becomes the one that an undo restores.
void ReshapableGO::UpdateMeshArr() {
    const auto isNear = [](Vec3 before, Vec3 now) { return Distance(before, now) <= LeastUndoableChange; };
    if (std::ranges::equal(TempPtsForUndo, CornerV3, isNear)) return;
    PrevPtsForUndo = TempPtsForUndo;
    UndoAvailable = true;
}

void ReshapableGO::UndoFunction() {
    if (!UndoAvailable) return;
    CornerV3 = PrevPtsForUndo;
    UpdateMeshes();
    UndoAvailable = false;
}

void ReshapableGO::DeleteZeroAreaMeshes() {
    DeleteCollapsedFaces(*O3d);
    ShowCurrentMeshes();
}

void ReshapableGO::RestoreFaces() {
    O3d->TurnOffAllMEsh();
    O3d = BuildBlockSolid(CornerV3);
    O3d->CreateGOToEachMesh();
}

void ReshapableGO::ExternalReshape(Vec3 corner0, Vec3 corner1, Vec3 corner2, Vec3 corner3, Vec3 corner4,
                                   Vec3 corner5, Vec3 corner6, Vec3 corner7) {
    TempPtsForUndo = CornerV3;
    CornerV3 = {corner0, corner1, corner2, corner3, corner4, corner5, corner6, corner7};
    UpdateMeshes();
    UpdateMeshArr();
}

}  // namespace blockwright
