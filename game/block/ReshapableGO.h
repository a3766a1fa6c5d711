#pragma once

#include <array>
#include <memory>

#include "game/block/BlockShape.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneScript.h"

namespace blockwright {

class CameraO3dEdgeDisplay;

/// What the player is doing with the block.
enum BlockStatus { RGOStatusIdle = 1, RGOStatusStretching = 2, RGOStatusMoving = 3 };

/// What a drag that begins on the block does.
enum BlockMode { ActionModeStretch = 0, ActionModeMove = 1 };

/// The resource path of the sound that a block makes when it snaps.
inline constexpr const char* TickClipPath = "Music/TickAC";

/// The block that the player stretches and moves before joining it. It reads the pointer every frame and
/// keeps its solid in step with its corners; `BlockRules.h` decides which shapes it may take.
///
/// The faces are scene objects of their own and outlive the block's object, so that a join can keep them.
class ReshapableGO : public SceneScript {
public:
    std::shared_ptr<Obj3dCls> O3d;  ///< The block's solid, from the creation step on.
    BlockMode ActionMode = ActionModeStretch;
    BlockStatus RGOStatus = RGOStatusIdle;
    bool ForceFreeze = false;    ///< The block ignores the pointer; a drag under way waits.
    bool ForceMute = false;      ///< The block does not tick.
    bool UndoAvailable = false;  ///< The last drag can be undone.
    bool HasMoved = false;
    bool HasStretched = false;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    const BlockCorners& Corners() const { return CornerV3; }
    /// The edge that is being dragged; it has a meaning only while the block is stretching.
    int HeldEdge() const { return ClosestMPNo; }

    /// Takes back the last drag that changed the block. There is one step of undo.
    void UndoFunction();

    /// Readies the solid for a join by dropping or reducing its collapsed faces.
    void DeleteZeroAreaMeshes();
    /// Gives the solid its six faces again after a join was refused, so that editing can go on.
    void RestoreFaces();

    /// Puts the corners where a caller says, whatever the rules. It can be undone like a drag.
    void ExternalReshape(Vec3 corner0, Vec3 corner1, Vec3 corner2, Vec3 corner3, Vec3 corner4, Vec3 corner5,
                         Vec3 corner6, Vec3 corner7);

    /// Whether the block as it was when the stretch began is still a solid with one edge moved.
    bool AdjustmentIsOk(int MpNoVar, Vec3 MovementV3) const;
    /// Of the points that lie whole steps from `RefPt` along any one axis, the nearest to the last drag
    /// point.
    Vec3 FindClosestSnapPt(Vec3 RefPt) const;

private:
    // The solid and the undo (ReshapableGO.cpp).
    void UpdateMeshes();
    void UpdateMeshArr();
    void ShowCurrentMeshes();
    void RedrawEdges();
    void IdleFrame();
    Ray PointerRay() const;

    // Stretching (ReshapableGOStretch.cpp).
    void ChooseGrip(const Ray& ray);
    void StretchFrame(const Ray& ray);

    // Moving (ReshapableGOMove.cpp).
    void GrabForMove(const Ray& ray);
    void MoveFrame(const Ray& ray);
    Vec3 DisplacementToward(const Ray& ray) const;
    void TickIfMoved();
    void CalculateUpdateRGOCenter() { RGOCenterVar = CentreOf(CornerV3); }

    BlockCorners CornerV3 = StartCorners;
    BlockCorners TempPtsForUndo{};               ///< The corners when the current touch began.
    BlockCorners PrevPtsForUndo = StartCorners;  ///< The corners that an undo restores.
    bool IsCurrentlyInTouch = false;             ///< The pointer was down in the previous idle frame too.

    // A stretch is always measured from where it began.
    int ClosestMPNo = -1;
    BlockCorners CornerPtsBaseLocation{};
    Triangle GripBasePts{};  ///< The plane in which the grip is dragged; the first point is the grip.
    Vec3 DragToPt;           ///< Where the pointer meets that plane.
    Vec3 PrevSnapPoint;      ///< The grip's place in the shape that is shown.

    // So is a move.
    BlockCorners OrigCornerV3{};
    Vec3 MoveBasePt;
    Vec3 RGOCenterVar;
    Vec3 PrevRGOCenterVar;
    float TickLastPlayTime = 0;

    Ref<AudioSource> TickAS;
    Ref<Camera> MCam;
    Ref<CameraO3dEdgeDisplay> CamDispScr;
};

}  // namespace blockwright
