#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/collections/UniqueLongArrayLisst.h"
#include "geometry/meshes/MeshCreationScripts.h"
#include "puzzle/units/PuzzleUnitCls.h"
#include "puzzle/world/OccupancyGrid.h"

namespace blockwright {

class TeskPuzzleCreator;

/// The grid world (`PGOW`): lays a creator's graph of units out in space, one small action at a time.
/// It places the units, then lays each path's cells, then builds each path's track. It shows nothing.
class PuzzleGOWorld {
public:
    static constexpr int MaxNoOfMeshes = 100;

    /// The values of `MeshGoStatus`.
    enum MeshStatus : int { NothingToMesh = 0, SelectPath = 1, WalkPath = 2 };

    /// The sizes only set the start cell, in their middle; the grid's own size is fixed.
    /// The creator must have its start unit, and must outlive the world.
    PuzzleGOWorld(TeskPuzzleCreator& PCVar, int XSizeVar, int YSizeVar, int ZSizeVar,
                  std::int64_t MaxNoOfItems);

    /// Does the next action, if any is left.
    void GoCreateObjectsUpdateCall();
    /// True once no action is left. Meshing also ends when `MeshArr` is full.
    bool IsIdle() const;

    // Placing units (UnitPlacement.cpp).

    /// The turn of a placed unit: places and queues the units it leads to, 2 or 3 cells off on both axes.
    /// A unit for which none of those cells is free is neither placed nor queued.
    void CreateAPseudoGO(std::int64_t PUNoVar);
    /// The first unit beyond a connection that is not a path. A broken or circular chain is a `Failure`.
    std::int64_t PUNodeAtTheEndOfThisConnection(std::int64_t FromPUNoVar, int ConnVar) const;
    /// True when the ground is free, and inside the grid, for two cells around (the far corners excepted).
    bool LocationIsClear(int XLoc, int ZLoc) const;
    /// The side of the first cell that faces the second. A tie goes to the x sides.
    static int GetPreferredPGOWRotation(int X1, int Z1, int X2, int Z2);

    // Laying paths (PathLaying.cpp).

    /// Gives a path a side of each of its two units, and crawls from the one to the other.
    /// The path gets its entry in `Routes`, or else in `UnlaidPaths`.
    void CreateGOWPathBetweenPUs(std::int64_t PUNo1, std::int64_t PUNo2, std::int64_t PathNo);
    /// Extends the route of path `PUNo` to the target by segments of 1 to 3 cells, each across the one
    /// before. `GoingAwayCounter` is the charge so far for steps away from the target, which bounds the
    /// search; it is only read. When there is no way, `FailedBelow` is true and all is as it was.
    void CreatePathCrawl(std::int64_t PUNo, int CurrXPos, int CurrZPos, int TargetXPos, int TargetZPos,
                         int FromXDir, int FromZDir, bool& FailedBelow, int& GoingAwayCounter);

    TeskPuzzleCreator& PC;
    int XSize;
    int YSize;
    int ZSize;
    GridCell StartPGOWLoc;
    Vec3 GridSize{5, 2.2f, 5};  ///< Of one cell, in world units.
    OccupancyGrid OccupyingPU;

    CheckedArray<bool> PUNoAlreadyAnalyzed;  ///< By unit number: its turn is over, or its path is laid.
    UniqueLongArrayLisst OpenNodes;          ///< The units that wait for their turn.
    std::int64_t PUNodeAtOtherEnd = 0;       ///< The unit that the latest turn reached last.
    /// The units that placement has left without a cell, in the order of the creator's list: no cell near
    /// a unit that reached them was free, or only such a unit leads to them. Their paths are not laid.
    std::vector<std::int64_t> UnplacedUnits;

    /// By unit number: the cells of a path, in order from the unit at its first connection.
    CheckedArray<std::vector<GridCell>> Routes;
    /// The paths for which the crawl found no way. They have no cells and no track.
    std::vector<std::int64_t> UnlaidPaths;
    std::int64_t PathNoVarForUpdateIteration = 0;  ///< How far along the unit list the laying has come.

    MeshCreationScripts MCS;
    CheckedArray<MeshPtr> MeshArr{"The puzzle's mesh list", MaxNoOfMeshes};  ///< The tracks, path after path.
    int NoOfMeshInArr = 0;
    std::int64_t PathNoVarForUpdateIterationMeshCreation = 0;  ///< How far the meshing has come.
    int MeshGoStatus = NothingToMesh;
    std::int64_t MCrCurrPUNo = 0;              ///< The number of the path selected for meshing.
    const PuzzleUnitCls* MCrCurrPU = nullptr;  ///< That path, in the creator's store.
    std::int64_t EPUNo = 0;                    ///< The unit at its second end, once it has its track.

private:
    PuzzleUnitCls& Unit(std::int64_t unitNo);
    const PuzzleUnitCls& Unit(std::int64_t unitNo) const;
    bool HasUnitsAfter(std::int64_t position) const;

    void TakeNextTurn();
    void LayNextPath();
    void SelectNextPath();
    void MeshSelectedPath();

    /// A cell 2 or 3 cells off on both axes, with clearance if one can be drawn, or else only free.
    /// Nothing when no such cell is free.
    std::optional<GridCell> DrawCellNear(GridCell centre) const;
    /// Records in `UnplacedUnits` the units that placement has ended without placing.
    void RecordUnplacedUnits();

    /// Gives the path a free side of one of its units, if possible the one that faces the other.
    GridStep TakeSide(std::int64_t unitNo, std::int64_t otherUnitNo, std::int64_t pathNo);
    /// Where a route must end: the target cell, and the step from it on to the unit that the path reaches
    /// there. A route may not come to the target from that unit's own cell, which it can pass over: the
    /// track would then have to turn back on itself to reach the unit's side. No step means no such unit.
    struct RouteGoal {
        GridCell target;
        GridStep onToUnit;
    };

    /// `CreatePathCrawl` toward a goal, from the first cell of the route, reached by `departure`. The charge
    /// is only read. When there is no way, `failed` is true and the route and the grid are as they were.
    void CrawlToGoal(std::int64_t pathNo, GridCell first, const RouteGoal& goal, GridStep departure,
                     bool& failed, int charge);
    /// A depth-first search from the route's last cell: short segments first, toward the target before away.
    bool Crawl(std::int64_t pathNo, const RouteGoal& goal, GridStep arrival, int charge);
    /// Lays a segment, which must end on free ground, and crawls on. Takes it back if that leads nowhere.
    /// A segment that would reach the target from the goal's unit is not tried.
    bool TrySegment(std::int64_t pathNo, const RouteGoal& goal, GridStep direction, int length, int charge);
    /// Adds the cell, or else the one above it, to the route. False when both are taken.
    bool Claim(std::int64_t pathNo, GridCell ground);
    void ShortenRoute(std::int64_t pathNo, std::size_t noOfCells);
};

}  // namespace blockwright
