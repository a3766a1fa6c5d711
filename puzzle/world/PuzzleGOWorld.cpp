/*
 * Runs the grid world as a state machine in which one call does one action. Units take their turns
 * until `OpenNodes` is empty; then a cursor moves along the creator's unit list and lays the
 * paths; then a second cursor selects each path that has a route, and the next call builds its
 * track. The phases must keep this order, since a path needs the cells of both its units and a
 * track needs the finished route. `IsIdle` reads the same queue, cursors and status to tell when
 * nothing is left.
 */
#include "puzzle/world/PuzzleGOWorld.h"

#include <algorithm>

#include "platform/Engine.h"
#include "puzzle/TeskPuzzleCreator.h"
#include "puzzle/world/TrackPlan.h"

namespace blockwright {

PuzzleGOWorld::PuzzleGOWorld(TeskPuzzleCreator& PCVar, int XSizeVar, int YSizeVar, int ZSizeVar,
                             std::int64_t MaxNoOfItems)
    : PC(PCVar),
      XSize(XSizeVar),
      YSize(YSizeVar),
      ZSize(ZSizeVar),
      StartPGOWLoc{XSizeVar / 2, GridCell::Ground, ZSizeVar / 2},
      PUNoAlreadyAnalyzed("The grid world's unit list", MaxNoOfItems),
      OpenNodes(MaxNoOfItems),
      Routes("The grid world's route list", MaxNoOfItems) {
    OpenNodes.AddItem(PC.StartPU);
    MCS.CreateSimplePathSection();
}

void PuzzleGOWorld::GoCreateObjectsUpdateCall() {
    if (IsIdle()) return;
    if (OpenNodes.Alist.NoOfItems > 0) {
        TakeNextTurn();
    } else if (HasUnitsAfter(PathNoVarForUpdateIteration)) {
        LayNextPath();
    } else if (MeshGoStatus == SelectPath) {
        SelectNextPath();
    } else {
        // Only `WalkPath` gets here: with `NothingToMesh` the world is idle and the call has
        // already returned.
        MeshSelectedPath();
    }
}

bool PuzzleGOWorld::IsIdle() const {
    if (OpenNodes.Alist.NoOfItems > 0 || HasUnitsAfter(PathNoVarForUpdateIteration)) return false;
    // A full `MeshArr` ends the work even if a path is still selected. `NothingToMesh` remains
    // only when the laying had no unit to step to, as with a lone start unit.
    if (MeshGoStatus == NothingToMesh || NoOfMeshInArr == MaxNoOfMeshes) return true;
    return MeshGoStatus == SelectPath && !HasUnitsAfter(PathNoVarForUpdateIterationMeshCreation);
}

PuzzleUnitCls& PuzzleGOWorld::Unit(std::int64_t unitNo) {
    return PC.CPU.PuzzleUnits[unitNo];
}

const PuzzleUnitCls& PuzzleGOWorld::Unit(std::int64_t unitNo) const {
    return PC.CPU.PuzzleUnits[unitNo];
}

// `position` is the last place already handled in the dense list, not a unit number. With 3 units,
// position 1 still has one after it and position 2 has none.
bool PuzzleGOWorld::HasUnitsAfter(std::int64_t position) const {
    return position + 1 < PC.CPU.NoOfItems;
}

void PuzzleGOWorld::TakeNextTurn() {
    const std::int64_t waiting = OpenNodes.Alist.NoOfItems;
    const float drawn = Engine::Current().Host.Random.FloatBetween(0, static_cast<float>(waiting));
    // With 3 waiting, a draw of 2.7 gives place 2; the limit keeps a draw of exactly 3 from
    // pointing past the end.
    const std::int64_t unitNo =
        OpenNodes.GetItemByLoc(std::min(static_cast<std::int64_t>(drawn), waiting - 1));
    CreateAPseudoGO(unitNo);
    // The turn can queue further units, so the unit leaves by its number, and the list is tested
    // for emptiness only after that.
    OpenNodes.DeleteItemByVal(unitNo);
    if (OpenNodes.Alist.NoOfItems == 0) RecordUnplacedUnits();
}

void PuzzleGOWorld::RecordUnplacedUnits() {
    // Each placed unit has had its turn, and only a placed unit has one.
    for (const std::int64_t unitNo : PC.CPU.Items()) {
        if (Unit(unitNo).Type != PUTypePath && !PUNoAlreadyAnalyzed[unitNo]) UnplacedUnits.push_back(unitNo);
    }
}

void PuzzleGOWorld::LayNextPath() {
    MeshGoStatus = SelectPath;
    // Position 0 is passed over: it holds the start unit.
    const std::int64_t unitNo = PC.CPU.ItemVal[++PathNoVarForUpdateIteration];
    const PuzzleUnitCls& unit = Unit(unitNo);
    // A call that meets another kind of unit, or a path already laid, only moves the cursor on.
    if (unit.Type != PUTypePath || PUNoAlreadyAnalyzed[unitNo]) return;

    const std::int64_t first = unit.Connections[PuzzleUnitCls::TowardStart].ConnectedToPU;
    const std::int64_t second = unit.Connections[PuzzleUnitCls::TowardEnd].ConnectedToPU;
    // Placement is over, so a unit that has not had its turn has no cell, nor a side for the path to leave
    // by.
    if (!PUNoAlreadyAnalyzed[first] || !PUNoAlreadyAnalyzed[second]) {
        UnlaidPaths.push_back(unitNo);
        return;
    }
    CreateGOWPathBetweenPUs(first, second, unitNo);
    // A failed crawl leaves the route empty, so the path is not marked as laid and the meshing
    // passes it over.
    PUNoAlreadyAnalyzed[unitNo] = !Routes[unitNo].empty();
}

void PuzzleGOWorld::SelectNextPath() {
    // Paths without a route are skipped within the same call. If none is left, the status stays
    // `SelectPath` with its cursor at the end, which `IsIdle` reads as finished.
    while (HasUnitsAfter(PathNoVarForUpdateIterationMeshCreation)) {
        const std::int64_t unitNo = PC.CPU.ItemVal[++PathNoVarForUpdateIterationMeshCreation];
        if (Routes[unitNo].empty()) continue;  // No path, or one that found no way.
        MCrCurrPUNo = unitNo;
        MCrCurrPU = &Unit(unitNo);
        MeshGoStatus = WalkPath;
        return;
    }
}

void PuzzleGOWorld::MeshSelectedPath() {
    const auto cellAt = [&](int end) { return Unit(MCrCurrPU->Connections[end].ConnectedToPU).PGOWLoc; };
    const std::vector<PosDir> joints = PlanTrack(cellAt(PuzzleUnitCls::TowardStart), Routes[MCrCurrPUNo],
                                                 cellAt(PuzzleUnitCls::TowardEnd), GridSize);

    // Each pair of neighbouring joints gives one mesh, so 4 joints give 3. If the array fills up
    // on the way, the rest of the track is left out.
    for (std::size_t i = 1; i < joints.size() && NoOfMeshInArr < MaxNoOfMeshes; ++i) {
        const auto& [start, startDirection] = joints[i - 1];
        const auto& [end, endDirection] = joints[i];
        // A ramp tips over past the point it is aimed at, so aim that much short to meet the next stretch.
        const Vec3 overshoot = MCS.TrackEnd(start, end, endDirection).Position - end;
        // If a track aimed at 10 would end at 10.5, the overshoot is 0.5 and the aim becomes 9.5.
        MeshArr[NoOfMeshInArr++] = MCS.OpenEndedSinglePathMesh(MCS.TrackMeshType, start, startDirection,
                                                               end - overshoot, endDirection);
    }
    EPUNo = MCrCurrPU->Connections[PuzzleUnitCls::TowardEnd].ConnectedToPU;
    MeshGoStatus = SelectPath;
}

}  // namespace blockwright
