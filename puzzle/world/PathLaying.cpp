/*
 * Lays the cells of a path by a depth-first search with backtracking. Each end unit first gives
 * the path a side, which fixes the first cell, the target cell and the step from there on to the
 * second unit. `Crawl` and `TrySegment` then call each other, one segment at a time, and turn
 * between the x and z axes. The route and the grid change together: `Claim` adds a cell to both,
 * and `ShortenRoute` takes it back from both.
 */
#include "puzzle/world/PuzzleGOWorld.h"

namespace blockwright {
namespace {

/// Each length that a segment tries in vain toward the target adds that length to the charge, which the later
/// segments inherit. A search gives up above this charge, so no segment is longer than 3 cells.
constexpr int MaxCharge = 3;

int Sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

void PuzzleGOWorld::CreateGOWPathBetweenPUs(std::int64_t PUNo1, std::int64_t PUNo2, std::int64_t PathNo) {
    const GridStep departure = TakeSide(PUNo1, PUNo2, PathNo);
    const GridCell first = Unit(PUNo1).PGOWLoc.GroundAfter(departure);
    const GridStep secondSide = TakeSide(PUNo2, PUNo1, PathNo);
    const RouteGoal goal{Unit(PUNo2).PGOWLoc.GroundAfter(secondSide), -secondSide};
    Unit(PathNo).PGOWLoc = first;

    bool failed = false;
    CrawlToGoal(PathNo, first, goal, departure, failed, 0);
    // The sides stay taken and `PGOWLoc` stays set even when the crawl has failed.
    if (failed) UnlaidPaths.push_back(PathNo);
}

void PuzzleGOWorld::CreatePathCrawl(std::int64_t PUNo, int CurrXPos, int CurrZPos, int TargetXPos,
                                    int TargetZPos, int FromXDir, int FromZDir, bool& FailedBelow,
                                    int& GoingAwayCounter) {
    // The empty step equals no direction of travel, so this goal may be reached from any side.
    const RouteGoal goal{{TargetXPos, GridCell::Ground, TargetZPos}, {}};
    CrawlToGoal(PUNo, {CurrXPos, GridCell::Ground, CurrZPos}, goal, {FromXDir, FromZDir}, FailedBelow,
                GoingAwayCounter);
}

void PuzzleGOWorld::CrawlToGoal(std::int64_t pathNo, GridCell first, const RouteGoal& goal,
                                GridStep departure, bool& failed, int charge) {
    const std::size_t cellsBefore = Routes[pathNo].size();
    failed = !Claim(pathNo, first) || !Crawl(pathNo, goal, departure, charge);
    if (failed) ShortenRoute(pathNo, cellsBefore);
}

GridStep PuzzleGOWorld::TakeSide(std::int64_t unitNo, std::int64_t otherUnitNo, std::int64_t pathNo) {
    PuzzleUnitCls& unit = Unit(unitNo);
    const int connection = unit.ReturnConnectioNo(unitNo, pathNo);
    if (connection == PuzzleUnitCls::NoConnection)
        throw Failure("A unit at the end of a path has no connection to it");

    const GridCell other = Unit(otherUnitNo).PGOWLoc;
    int side = GetPreferredPGOWRotation(unit.PGOWLoc.x, unit.PGOWLoc.z, other.x, other.z);
    // If all four sides are taken, four turns lead back to the preferred one, which is then
    // shared.
    for (int tried = 0; tried < NoOfSides && unit.PGOWHasConnection[side]; ++tried)
        side = (side + 1) % NoOfSides;
    unit.Connections[connection].ConnectionMap = side;
    unit.PGOWHasConnection[side] = true;
    return GridStep::Through(side);
}

bool PuzzleGOWorld::Crawl(std::int64_t pathNo, const RouteGoal& goal, GridStep arrival, int charge) {
    const GridStep remaining = Routes[pathNo].back().StepTo(goal.target);
    const GridStep toward = arrival.x != 0 ? GridStep{0, Sign(remaining.z)} : GridStep{Sign(remaining.x), 0};
    // Arriving along x, the route can only go on along z. If it is already level with the target
    // on that axis, it gives up, and the caller tries another segment.
    if (toward == GridStep{}) return false;

    // From a charge of 0 the tries are 1 toward, 1 away, 2 toward, 2 away and 3 toward, made with
    // charges 0, 1, 1, 3 and 3. The next charge would be 6, so the search stops. From a charge of
    // 3, only 1 toward is left.
    for (int length = 1;; ++length) {
        if (TrySegment(pathNo, goal, toward, length, charge)) return true;
        charge += length;
        if (charge > MaxCharge) return false;
        if (TrySegment(pathNo, goal, -toward, length, charge)) return true;
    }
}

bool PuzzleGOWorld::TrySegment(std::int64_t pathNo, const RouteGoal& goal, GridStep direction, int length,
                               int charge) {
    const std::vector<GridCell>& route = Routes[pathNo];
    const GridCell end = route.back().GroundAfter({direction.x * length, direction.z * length});
    if (!OccupyingPU.IsFree(end)) return false;
    const bool reachesGoal = end == goal.target;
    // For a unit at x 5 and a target at x 4, the step on to the unit is +x, so a segment that
    // arrives heading -x, over the unit, is refused.
    if (reachesGoal && direction == -goal.onToUnit) return false;

    const std::size_t cellsBefore = route.size();
    // The end is free on the ground, so its claim takes the ground cell and the loop's comparison,
    // which includes the level, comes true. Cells before it may be overpasses.
    bool claimed = true;
    while (claimed && route.back() != end) claimed = Claim(pathNo, route.back().GroundAfter(direction));
    if (claimed && (reachesGoal || Crawl(pathNo, goal, direction, charge))) return true;

    ShortenRoute(pathNo, cellsBefore);
    return false;
}

// Outside the grid neither level is free, so the claim returns false before the grid can throw.
bool PuzzleGOWorld::Claim(std::int64_t pathNo, GridCell ground) {
    const GridCell cell =
        OccupyingPU.IsFree(ground) ? ground : GridCell{ground.x, GridCell::Overpass, ground.z};
    if (!OccupyingPU.IsFree(cell)) return false;
    OccupyingPU[cell] = pathNo;
    Routes[pathNo].push_back(cell);
    return true;
}

// A claimed cell was empty before, so emptying it restores the grid. It must be emptied before it
// leaves the route, which is the record of where it lies.
void PuzzleGOWorld::ShortenRoute(std::int64_t pathNo, std::size_t noOfCells) {
    for (std::vector<GridCell>& route = Routes[pathNo]; route.size() > noOfCells; route.pop_back()) {
        OccupyingPU[route.back()] = OccupancyGrid::Empty;
    }
}

}  // namespace blockwright
