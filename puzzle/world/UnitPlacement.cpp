/*
 * Gives puzzle units ground cells near a unit that already has one. A call handles one unit: it
 * follows each connection through the chain of paths to the unit at the far end, draws a free cell
 * for that one, records it in both `OccupyingPU` and the unit's `PGOWLoc`, and queues the unit in
 * `OpenNodes`. Except for the start, a unit needs its cell before its own call, since the draws
 * are centred on it.
 */
#include <cstdlib>
#include <optional>

#include "platform/Engine.h"
#include "puzzle/TeskPuzzleCreator.h"
#include "puzzle/world/PuzzleGOWorld.h"

namespace blockwright {
namespace {

/// The cells that a unit wants free on each side.
constexpr int Clearance = 2;
// Bounds the search: four offsets on each of two axes reach only 16 cells, and when none of them
// is clear the loop runs to this end.
constexpr int MaxDraws = 100001;

/// -3, -2, 2 or 3.
int DrawOffset(RandomSource& random) {
    const auto size = static_cast<int>(random.IntBelow(2, 4));
    return random.IntBelow(0, 2) == 1 ? -size : size;
}

}  // namespace

void PuzzleGOWorld::CreateAPseudoGO(std::int64_t PUNoVar) {
    const auto place = [this](std::int64_t unitNo, GridCell cell) {
        OccupyingPU[cell] = unitNo;
        Unit(unitNo).PGOWLoc = cell;
    };
    const PuzzleUnitCls& unit = Unit(PUNoVar);
    if (unit.Type == PUTypeStart) place(PUNoVar, StartPGOWLoc);

    for (int connection = 0; connection < unit.Connections.Length(); ++connection) {
        if (!unit.Connections[connection].HasConnection) continue;
        const std::int64_t reached = PUNodeAtOtherEnd = PUNodeAtTheEndOfThisConnection(PUNoVar, connection);
        if (PUNoAlreadyAnalyzed[reached]) continue;

        // Where no cell near this unit is free, another unit that leads to it may place it yet.
        const std::optional<GridCell> cell = DrawCellNear(unit.PGOWLoc);
        if (!cell) continue;
        place(reached, *cell);
        OpenNodes.AddItem(reached);
        Unit(unit.Connections[connection].ConnectedToPU).PGOWRotation =
            GetPreferredPGOWRotation(unit.PGOWLoc.x, unit.PGOWLoc.z, cell->x, cell->z);
    }
    PUNoAlreadyAnalyzed[PUNoVar] = true;
}

// Enters each path by one side and leaves by the other. A walk of as many steps as there are
// units, still on paths, must have met one unit twice, hence the circle.
std::int64_t PuzzleGOWorld::PUNodeAtTheEndOfThisConnection(std::int64_t FromPUNoVar, int ConnVar) const {
    std::int64_t current = FromPUNoVar;
    int wayOn = ConnVar;
    for (std::int64_t passed = 0; passed < PC.CPU.NoOfItems; ++passed) {
        const PuzzleUnitConnectionCls& link = Unit(current).Connections[wayOn];
        if (!link.HasConnection) throw Failure("A chain of paths is broken");
        const PuzzleUnitCls& next = Unit(link.ConnectedToPU);
        if (next.Type != PUTypePath) return link.ConnectedToPU;
        const bool cameFromStart = next.Connections[PuzzleUnitCls::TowardStart].ConnectedToPU == current;
        wayOn = cameFromStart ? PuzzleUnitCls::TowardEnd : PuzzleUnitCls::TowardStart;
        current = link.ConnectedToPU;
    }
    throw Failure("A chain of paths runs in a circle");
}

bool PuzzleGOWorld::LocationIsClear(int XLoc, int ZLoc) const {
    for (int x = -Clearance; x <= Clearance; ++x) {
        for (int z = -Clearance; z <= Clearance; ++z) {
            // Without its corners the 5 by 5 square leaves 21 cells to test, the centre among
            // them.
            const bool isCorner = std::abs(x) == Clearance && std::abs(z) == Clearance;
            if (!isCorner && !OccupyingPU.IsFree({XLoc + x, GridCell::Ground, ZLoc + z})) return false;
        }
    }
    return true;
}

// The axis with the larger difference decides, and a tie goes to x: from (0, 0), the cell (2, -3)
// gives `SideMinusZ` and (3, 3) gives `SidePlusX`.
int PuzzleGOWorld::GetPreferredPGOWRotation(int X1, int Z1, int X2, int Z2) {
    if (std::abs(X2 - X1) < std::abs(Z2 - Z1)) return Z2 > Z1 ? SidePlusZ : SideMinusZ;
    return X2 < X1 ? SideMinusX : SidePlusX;
}

// Takes the first draw that has clearance, else the last free cell drawn; the result is empty only
// when every draw hit an occupied cell.
std::optional<GridCell> PuzzleGOWorld::DrawCellNear(GridCell centre) const {
    RandomSource& random = Engine::Current().Host.Random;
    std::optional<GridCell> lastFree;
    for (int draw = 0; draw < MaxDraws; ++draw) {
        const GridCell cell = centre.GroundAfter({DrawOffset(random), DrawOffset(random)});
        if (!OccupyingPU.IsFree(cell)) continue;
        if (LocationIsClear(cell.x, cell.z)) return cell;
        lastFree = cell;
    }
    // A unit that is hemmed in does without clearance, but never shares a cell.
    return lastFree;
}

}  // namespace blockwright
