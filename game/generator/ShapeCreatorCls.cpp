/*
 * Builds a solid block by block: each round picks a starting cell, grows a random box from it,
 * reshapes a new block to that box, marks the cells it fills, and joins it to MainO3d. Two records
 * of cells are kept apart. OCColl decides where a block may begin, while GridNodeIsOccupied
 * gathers what the blocks fill and is read only for the log.
 */
#include "game/generator/ShapeCreatorCls.h"

#include <string>
#include <utility>

#include "game/block/Join.h"
#include "game/generator/DrawList.h"
#include "game/generator/FilledCells.h"
#include "game/generator/RandomBox.h"
#include "platform/Engine.h"

namespace blockwright {
namespace {

// Steps across the six faces of a cell; diagonals are left out, so a new cell shares a whole face
// with its base.
constexpr OccupiedCellPropertiesCls NeighbourSteps[] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                                        {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};

}  // namespace

ShapeCreatorCls::ShapeCreatorCls(SceneTemplate RGOTemplateVar) : RGOTemplate(std::move(RGOTemplateVar)) {}

void ShapeCreatorCls::AddNewRGO(std::int32_t /*LevelVal*/) {
    AddedO3dGO = Engine::Current().Objects.Instantiate(RGOTemplate, {}, {});
    RGORef = AddedO3dGO->Find<ReshapableGO>();
    AddedO3dScrRef = RGORef->O3d;
    // The block's faces will be the main solid's or destroyed, so a touch must not reshape it.
    RGORef->ForceFreeze = true;

    ChooseCell();
    const auto [v0, v1, v2, v3, v4, v5, v6, v7] = GrowRandomBox(
        {static_cast<float>(RGOXCellLoc), static_cast<float>(RGOYCellLoc), static_cast<float>(RGOZCellLoc)});
    RGORef->ExternalReshape(v0, v1, v2, v3, v4, v5, v6, v7);

    UpdateCellOccupation(*AddedO3dScrRef);
    JoinBlock();
    LogOccupation();
}

void ShapeCreatorCls::ChooseCell() {
    if (OCColl.NoOfItems > 0) {
        ChooseFreeNeighbour();
        return;
    }
    for (std::int32_t* index : {&RGOXCellLoc, &RGOYCellLoc, &RGOZCellLoc}) {
        *index = static_cast<std::int32_t>(Engine::Current().Host.Random.IntBelow(0, SpaceSize));
    }
}

/// When no recorded cell has a free neighbour, the cell stays as it was.
void ShapeCreatorCls::ChooseFreeNeighbour() {
    for (DrawList bases(OCColl.NoOfItems); !bases.IsEmpty();) {
        // Draw yields a position in the list, which ItemVal turns into the item number that
        // CellProps needs.
        const OccupiedCellPropertiesCls base = OCColl.CellProps[OCColl.ItemVal[bases.Draw()]];
        for (DrawList directions(std::ssize(NeighbourSteps)); !directions.IsEmpty();) {
            const auto [x, y, z] = NeighbourSteps[directions.Draw()];
            if (!NewLocIsOk(base.XLoc + x, base.YLoc + y, base.ZLoc + z)) continue;
            RGOXCellLoc = base.XLoc + x;
            RGOYCellLoc = base.YLoc + y;
            RGOZCellLoc = base.ZLoc + z;
            return;
        }
    }
}

bool ShapeCreatorCls::NewLocIsOk(std::int32_t XXX, std::int32_t YYY, std::int32_t ZZZ) const {
    const OccupiedCellPropertiesCls cell{XXX, YYY, ZZZ};
    // The space test must come first, as IsSet throws for a cell outside, such as x = -1 beside a
    // base at x = 0.
    return cell.IsInSpace() && !OCColl.CellIsOccupied.IsSet(cell);
}

void ShapeCreatorCls::UpdateCellOccupation(const Obj3dCls& O3dV) {
    MarkFilledCells(O3dV, GridNodeIsOccupied);
}

void ShapeCreatorCls::JoinBlock() {
    std::shared_ptr<Obj3dCls> joined = JoinToMain(MainO3d.get(), AddedO3dScrRef);
    // The first block has no main solid to replace, and its solid lives on as the main one with
    // its faces. Later the faces of both parts give way to those of the joined solid.
    if (MainO3d) {
        MainO3d->TurnOffAllMEsh();
        AddedO3dScrRef->TurnOffAllMEsh();
        joined->CreateGOToEachMesh();
    }
    MainO3d = std::move(joined);
}

// Writes one line for each pair of x and y, with z running along it.
void ShapeCreatorCls::LogOccupation() const {
    for (int x = 0; x < SpaceSize; ++x) {
        for (int y = 0; y < SpaceSize; ++y) {
            std::string line;
            for (int z = 0; z < SpaceSize; ++z) {
                if (z > 0) line += "   :::   ";
                line += std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + " : ";
                line += GridNodeIsOccupied.IsSet({x, y, z}) ? "True" : "False";
            }
            Engine::Current().Host.Log.Write(line);
        }
    }
}

}  // namespace blockwright
