#pragma once

#include <cstdint>
#include <memory>

#include "game/block/ReshapableGO.h"
#include "game/generator/OccupiedCellsColl.h"
#include "platform/scene/SceneTemplate.h"

namespace blockwright {

/// Makes a random solid by joining random boxes. It has no steps of its own, and the game does not use it.
class ShapeCreatorCls : public SceneScript {
public:
    static constexpr std::int64_t MostRecordedCells = 19;

    SceneTemplate RGOTemplate;          ///< Makes an object that carries a `ReshapableGO`.
    std::shared_ptr<Obj3dCls> MainO3d;  ///< All blocks so far, or null.

    Ref<SceneObject> AddedO3dGO;  ///< The latest block, its script and its solid.
    Ref<ReshapableGO> RGORef;
    std::shared_ptr<Obj3dCls> AddedO3dScrRef;

    /// The cells next to which new blocks begin. The generator records none itself; while there are none, a
    /// block begins anywhere.
    OccupiedCellsColl OCColl{MostRecordedCells};

    std::int32_t NoOfO3dToAdd = 0;  ///< For a caller's use; it has no effect.
    std::int32_t GameLevel = 0;     ///< Likewise.

    explicit ShapeCreatorCls(SceneTemplate RGOTemplateVar);

    /// Adds one block to the scene and to the main solid, and logs which cells are filled. The block stays in
    /// the scene, frozen. `LevelVal` has no effect.
    void AddNewRGO(std::int32_t LevelVal);

private:
    void ChooseCell();
    void ChooseFreeNeighbour();
    bool NewLocIsOk(std::int32_t XXX, std::int32_t YYY, std::int32_t ZZZ) const;
    void UpdateCellOccupation(const Obj3dCls& O3dV);
    void JoinBlock();
    void LogOccupation() const;
    /// Forgets which cells are filled, and nothing else.
    void ResetForAnotherUse() { GridNodeIsOccupied = {}; }

    CellFlags GridNodeIsOccupied;  ///< The cells that the blocks fill.

    // The cell in which the latest block began.
    std::int32_t RGOXCellLoc = 0;
    std::int32_t RGOYCellLoc = 0;
    std::int32_t RGOZCellLoc = 0;
};

}  // namespace blockwright
