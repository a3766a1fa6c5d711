/*
 * Checks how puzzle units are given cells on a grid, how paths are laid between those units, and
 * how a laid route becomes track joints. Most cases start from an EmptyWorld, write unit fields or
 * cell marks into it directly, run one operation of the world and read back the route, the marks
 * or the lists of what was given up. Routes from LayPathTo and Crawl go through CheckedRoute, so
 * the marks on the grid are compared with the route as well. Marks stay in a world after a route
 * is laid, so each route here gets a fresh world.
 */
#include <algorithm>
#include <cstdlib>
#include <set>

#include "PuzzleFixture.h"
#include "puzzle/world/TrackPlan.h"
#include "tests/support/Expectations.h"

namespace blockwright {
namespace {

using Cells = std::vector<GridCell>;

// The fixture looks these units up and does not create them, so the creator's start step has to
// have given out exactly these numbers.
constexpr std::int64_t Start = 499;
constexpr std::int64_t End = 498;
constexpr std::int64_t Path = 497;
// Marks a cell as taken by something that is none of the three units above.
constexpr std::int64_t Other = 7;
/// How far a unit may be placed from the one before it, on either axis.
constexpr int Offsets[] = {-3, -2, 2, 3};

/// A cell by its offset from the middle of the grid.
GridCell At(int x, int z, int level = GridCell::Ground) {
    // The middle is cell 200 on both axes, so At(-4, 1) is x 196, z 201.
    return {200 + x, level, 200 + z};
}

/// The world of the first puzzle, with nothing placed yet.
struct EmptyWorld : StartedPuzzle {
    Cells LayPathTo(GridCell endCell) {
        // The inner assignment yields the location it has just stored, so the unit's own cell and
        // the cell marked with its number cannot differ.
        World().OccupyingPU[Unit(Start).PGOWLoc = At(0, 0)] = Start;
        World().OccupyingPU[Unit(End).PGOWLoc = endCell] = End;
        World().CreateGOWPathBetweenPUs(Start, End, Path);
        return CheckedRoute();
    }

    /// Crawls from a cell that was entered along +x.
    Cells Crawl(GridCell from, GridCell to, int charge = 0) {
        bool failed = false;
        World().CreatePathCrawl(Path, from.x, from.z, to.x, to.z, 1, 0, failed, charge);
        // Failure and an empty route have to go together, so a caller may test either one.
        EXPECT_EQ(failed, World().Routes[Path].empty());
        return CheckedRoute();
    }

    /// The route, having checked that near the middle no other cell is marked with its number.
    Cells CheckedRoute() {
        // Marks are looked for on two levels up to 10 cells from the middle; beyond that they go
        // unseen. A marked cell that the route visits twice fails too, because its count is then 2
        // and not 1.
        const Cells& route = World().Routes[Path];
        for (int x = -10; x <= 10; ++x) {
            for (int z = -10; z <= 10; ++z) {
                for (const GridCell cell : {At(x, z), At(x, z, 1)}) {
                    EXPECT_EQ(World().OccupyingPU[cell] == Path, std::ranges::count(route, cell) == 1);
                }
            }
        }
        // Returned as a copy, because many callers use a temporary EmptyWorld whose routes end
        // with the statement.
        return route;
    }
};

TEST(GridWorld, RefusesAUnitCapacityBeyondThirtyTwoBitsBeforeAllocating) {
    StartedPuzzle puzzle;
    // The two values lie just outside what a non-negative 32-bit int can hold: 1 << 31 is
    // 2147483648, one more than the largest.
    for (const std::int64_t capacity : {std::int64_t{-1}, std::int64_t{1} << 31})
        EXPECT_THROW(PuzzleGOWorld(puzzle.creator, 400, 3, 400, capacity), Failure) << capacity;
}

TEST(Placement, PrefersTheSideAlongTheLongerAxis) {
    // Each row holds x, z and the expected side, where 0 is +x, 1 is +z, 2 is -x and 3 is -z. On a
    // tie the x axis wins, so (2, 2) gives 0 and (-2, -2) gives 2. With no offset at all the
    // answer is 0.
    const int cases[][3] = {{3, 2, 0}, {-3, 2, 2}, {2, 3, 1}, {2, -3, 3}, {2, 2, 0}, {-2, -2, 2}, {0, 0, 0}};
    for (const auto& [x, z, side] : cases)
        EXPECT_EQ(PuzzleGOWorld::GetPreferredPGOWRotation(0, 0, x, z), side);
}

TEST(Placement, ClearanceLeavesOutTheCornersAndEndsAtTheGridsEdge) {
    EmptyWorld puzzle;
    PuzzleGOWorld& world = puzzle.World();
    // The taken cell is (202, 198). From (200, 200) it lies at offset (2, -2), a corner that does
    // not count; from (200, 199) it lies at (2, -1), which does.
    world.OccupyingPU[At(2, -2)] = Other;
    EXPECT_TRUE(world.LocationIsClear(200, 200));
    EXPECT_FALSE(world.LocationIsClear(200, 199));
    // Clearance reaches two cells each way. Around (2, 397) that is x 0 to 4 and z 395 to 399,
    // which still fits; around x 1 it would need x -1.
    EXPECT_TRUE(world.LocationIsClear(2, 397));
    EXPECT_FALSE(world.LocationIsClear(1, 397));
    // These cells leave the grid by x, by level and by z in turn. Indexing has to throw for them,
    // not wrap round to another cell.
    for (const GridCell outside : Cells{{400, 0, 0}, {0, 3, 0}, {0, 0, -1}})
        EXPECT_THROW(world.OccupyingPU[outside], Failure);
}

TEST(Placement, DrawsAllSixteenOffsetsAndTurnsThePathTowardEach) {
    EmptyWorld puzzle;
    std::set<std::pair<int, int>> offsets;
    // If the 16 offsets are drawn evenly, 200 draws miss one of them with a chance of well under
    // one in a thousand.
    for (int turn = 0; turn < 200; ++turn) {
        puzzle.World().CreateAPseudoGO(Start);
        const GridCell cell = puzzle.Unit(End).PGOWLoc;
        const auto [x, z] = At(0, 0).StepTo(cell);
        EXPECT_TRUE(std::ranges::count(Offsets, x) == 1 && std::ranges::count(Offsets, z) == 1);
        EXPECT_EQ(puzzle.Unit(Path).PGOWRotation, PuzzleGOWorld::GetPreferredPGOWRotation(0, 0, x, z));
        offsets.emplace(x, z);
        // Frees the cell for the next turn; otherwise the ends placed so far would narrow the
        // later draws and some offsets might not come up.
        puzzle.World().OccupyingPU[cell] = OccupancyGrid::Empty;
    }
    EXPECT_EQ(offsets.size(), 16u);
}

TEST(Placement, AUnitInACrowdedCornerStillGetsACellOfItsOwn) {
    EmptyWorld puzzle;
    // Extents of 0 still give a grid that holds the cells with x and z from 2 to 3. Three of those
    // four are taken, so the unit has to accept {3, 0, 2} although its neighbours leave it no
    // clearance.
    PuzzleGOWorld world(puzzle.creator, 0, 3, 0, 500);
    for (const GridCell taken : Cells{{2, 0, 2}, {2, 0, 3}, {3, 0, 3}}) world.OccupyingPU[taken] = Other;
    world.GoCreateObjectsUpdateCall();
    EXPECT_EQ(puzzle.Unit(End).PGOWLoc, (GridCell{3, 0, 2}));
}

TEST(Placement, GivesUpAUnitWithNoFreeCellAndFinishes) {
    for (const bool withAUnitBeyond : {false, true}) {
        EmptyWorld puzzle;
        Numbers unplaced{End};
        Numbers unlaid{Path};
        if (withAUnitBeyond) {
            // Only the unit that finds no cell leads to the end.
            const std::int64_t between = puzzle.creator.AddNewPuzzleUnit(PUTypeIntersection);
            const std::int64_t onward = puzzle.creator.AddNewPuzzleUnit(PUTypePath);
            // Splices both units in, so the chain runs Start, Path, between, onward, End. Now
            // `between` is the one that finds no cell, and End has to be given up with it, as does
            // the path on either side.
            puzzle.creator.InsertPUConnection(Path, PuzzleUnitCls::TowardEnd, between, 0, 1);
            puzzle.creator.InsertPUConnection(between, 1, onward, 0, 1);
            unplaced = {End, between};
            unlaid = {Path, onward};
        }
        PuzzleGOWorld world(puzzle.creator, 0, 3, 0, 500);
        const Cells taken{{2, 0, 2}, {2, 0, 3}, {3, 0, 2}, {3, 0, 3}};
        for (const GridCell cell : taken) world.OccupyingPU[cell] = Other;
        // The limit of ten steps turns a world that never becomes idle into a failed check instead
        // of an endless loop.
        for (int step = 0; step < 10 && !world.IsIdle(); ++step)
            EXPECT_NO_THROW(world.GoCreateObjectsUpdateCall());

        EXPECT_TRUE(world.IsIdle());
        EXPECT_EQ(world.UnplacedUnits, unplaced);
        EXPECT_EQ(world.UnlaidPaths, unlaid);
        // Giving up must not overwrite the cells of others, and with no path laid there is no mesh
        // either.
        for (const GridCell cell : taken) EXPECT_EQ(world.OccupyingPU[cell], Other);
        EXPECT_EQ(world.NoOfMeshInArr, 0);
    }
}

TEST(Placement, FollowsAChainOfPathsUnlessItIsBrokenOrCircular) {
    EmptyWorld puzzle;
    const std::int64_t second = puzzle.creator.AddNewPuzzleUnit(PUTypePath);
    // The second path goes in behind the first, with its connection 1 leading back and its
    // connection 0 leading on, so the walk from Start crosses two paths before it reaches End.
    puzzle.creator.InsertPUConnection(Path, 1, second, 1, 0);
    EXPECT_EQ(puzzle.World().PUNodeAtTheEndOfThisConnection(Start, 0), End);

    // With the onward link gone the walk has to throw, as a path is no valid answer for the unit
    // at the end.
    puzzle.Unit(second).Connections[0].HasConnection = false;
    EXPECT_THROW(puzzle.World().PUNodeAtTheEndOfThisConnection(Start, 0), Failure);
    // Joins the open end back to the first path. A walk that did not notice the loop would not
    // finish.
    puzzle.creator.ConnectPU(second, 0, Path, 0);
    EXPECT_THROW(puzzle.World().PUNodeAtTheEndOfThisConnection(Start, 0), Failure);
}

TEST(PathLaying, RunsBetweenTheSidesThatFaceEachOther) {
    // Routes leave out the cells of both units. For an end at (2, 3) the longer axis is z, so the
    // path leaves Start by side 1 into (0, 1) and reaches the end unit by its side 3, from (2, 2).
    EXPECT_EQ(EmptyWorld().LayPathTo(At(2, 2)), (Cells{At(1, 0), At(1, 1), At(1, 2)}));
    EXPECT_EQ(EmptyWorld().LayPathTo(At(3, 3)), (Cells{At(1, 0), At(1, 1), At(2, 1), At(2, 2), At(2, 3)}));
    EXPECT_EQ(EmptyWorld().LayPathTo(At(2, 3)), (Cells{At(0, 1), At(1, 1), At(1, 2), At(2, 2)}));
}

TEST(PathLaying, TakesAShortestWayToAUnitAtAnyOffset) {
    for (const int x : Offsets) {
        for (const int z : Offsets)
            EXPECT_EQ(std::ssize(EmptyWorld().LayPathTo(At(x, z))), std::abs(x) + std::abs(z) - 1)
                << x << ", " << z;
    }
}

TEST(PathLaying, TakesTheNextFreeSideOrElseThePreferredOne) {
    EmptyWorld puzzle;
    // With all four sides of Start taken, the preferred side 0 is used again. The end unit prefers
    // side 2, which is taken, so it moves on to side 3 and the route arrives through (2, 1)
    // instead of (1, 2).
    puzzle.Unit(Start).PGOWHasConnection.fill(true);
    puzzle.Unit(End).PGOWHasConnection[2] = true;
    EXPECT_EQ(puzzle.LayPathTo(At(2, 2)), (Cells{At(1, 0), At(1, 1), At(2, 1)}));
    EXPECT_EQ(puzzle.Unit(Start).Connections[0].ConnectionMap, 0);
    EXPECT_EQ(puzzle.Unit(End).Connections[0].ConnectionMap, 3);
    EXPECT_EQ(puzzle.Unit(Path).PGOWLoc, At(1, 0));
}

TEST(PathLaying, GoesRoundItsSecondUnitToReachASideThatFacesAway) {
    EmptyWorld puzzle;
    // Seen from the end unit, Start lies toward +x, so side 0 is preferred. With sides 0 and 1
    // taken the next free one is 2, the far side, and the route has to finish at (-4, 1).
    puzzle.Unit(End).PGOWHasConnection[SidePlusX] = puzzle.Unit(End).PGOWHasConnection[SidePlusZ] = true;
    const Cells route = puzzle.LayPathTo(At(-3, 1));
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.back(), At(-4, 1));
    // Over the unit and on to that side, the track would have to turn back on itself.
    EXPECT_EQ(std::ranges::count(route, At(-3, 1, GridCell::Overpass)), 0);
}

TEST(PathLaying, CrawlsInShortSegmentsThatAlwaysTurn) {
    // The crawl was entered along +x, so its first step goes along z, and a target straight ahead
    // at (2, 0) gets no route. Three steps in one line reach (0, 3), while (0, 4) fails. In the
    // last row the first step goes to z 1 although the target is at z -1, and the route then
    // alternates between the axes.
    const struct {
        GridCell target;
        int charge;
        Cells route;
    } cases[] = {
        {At(0, 0), 0, {}},
        {At(2, 0), 0, {}},
        {At(0, 3), 0, {At(0, 0), At(0, 1), At(0, 2), At(0, 3)}},
        {At(0, 4), 0, {}},
        {At(0, 2), 3, {}},
        {At(-4, -1),
         0,
         {At(0, 0), At(0, 1), At(-1, 1), At(-1, 0), At(-2, 0), At(-2, -1), At(-3, -1), At(-4, -1)}},
    };
    for (const auto& [target, charge, route] : cases)
        EXPECT_EQ(EmptyWorld().Crawl(At(0, 0), target, charge), route);
    // Its first step away from the target would leave the grid.
    EXPECT_EQ(EmptyWorld().Crawl({0, 0, 0}, {0, 0, 2}), (Cells{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}));
}

TEST(PathLaying, PassesOverTakenCellsAndLeavesThemTheirNumbers) {
    // A taken ground cell is crossed on level 1, and this holds for the first cell of the route as
    // well. When the cell above is taken too, as in the last row, there is no way through.
    const struct {
        Cells taken;
        GridCell target;
        Cells route;
    } cases[] = {
        {{At(0, 1)}, At(0, 2), {At(0, 0), At(0, 1, 1), At(0, 2)}},
        {{At(0, 0)}, At(0, 1), {At(0, 0, 1), At(0, 1)}},
        {{At(0, 0), At(0, 1)}, At(0, 4), {}},
        {{At(0, 1), At(0, 1, 1)}, At(0, 2), {}},
    };
    for (const auto& [taken, target, route] : cases) {
        EmptyWorld puzzle;
        for (const GridCell cell : taken) puzzle.World().OccupyingPU[cell] = Other;
        EXPECT_EQ(puzzle.Crawl(At(0, 0), target), route);
        // The marks of others have to survive a crawl that fails as well as one that succeeds.
        for (const GridCell cell : taken) EXPECT_EQ(puzzle.World().OccupyingPU[cell], Other);
    }
}

TEST(PathLaying, APathWithoutAWayIsRecordedAndGetsNoTrack) {
    EmptyWorld puzzle;
    PuzzleGOWorld& world = puzzle.World();
    // This first call places the end unit but does not lay the path yet, which leaves a moment to
    // block the cells around that unit.
    world.GoCreateObjectsUpdateCall();
    // The ground cells on each side are taken while those above them stay free, and the path still
    // has to end up unlaid.
    for (int side = 0; side < NoOfSides; ++side)
        world.OccupyingPU[puzzle.Unit(End).PGOWLoc.GroundAfter(GridStep::Through(side))] = Other;
    for (int step = 0; step < 10; ++step) world.GoCreateObjectsUpdateCall();

    EXPECT_TRUE(world.IsIdle());
    EXPECT_EQ(world.UnlaidPaths, Numbers{Path});
    EXPECT_FALSE(world.PUNoAlreadyAnalyzed[Path]);
    EXPECT_EQ(world.NoOfMeshInArr, 0);
}

TEST(TrackPlan, HasJointsOnlyWhereTheTrackTurnsOrRamps) {
    // Joints lie on the borders between cells, and cells are 5 wide, so the border between x 0 and
    // x 1 is at 2.5. The straight run has just its two ends, 2.5 and 12.5; a turn in cell 2 adds
    // the border at 7.5 where the track enters that cell. When the route begins on an overpass, no
    // route cell is left for the ramp up, so the track starts at the first unit's middle.
    const struct {
        Cells route;
        GridCell secondUnit;
        std::vector<Vec3> joints;
    } cases[] = {
        {{{1, 0, 0}, {2, 0, 0}}, {3, 0, 0}, {{2.5f, 0, 0}, {12.5f, 0, 0}}},
        {{{1, 0, 0}, {2, 0, 0}}, {2, 0, 1}, {{2.5f, 0, 0}, {7.5f, 0, 0}, {10, 0, 2.5f}}},
        // Cells that turn one after the other share their joints.
        {{{1, 0, 0}, {1, 0, 1}, {2, 0, 1}},
         {2, 0, 2},
         {{2.5f, 0, 0}, {5, 0, 2.5f}, {7.5f, 0, 5}, {10, 0, 7.5f}}},
        // An overpass is level: the track ramps in the cells before and after it.
        {{{1, 1, 0}, {2, 0, 0}}, {3, 0, 0}, {{}, {2.5f, 2.2f, 0}, {7.5f, 2.2f, 0}, {12.5f, 0, 0}}},
        {{{1, 0, 0}, {2, 1, 0}, {3, 0, 0}},
         {4, 0, 0},
         {{2.5f, 0, 0}, {7.5f, 2.2f, 0}, {12.5f, 2.2f, 0}, {17.5f, 0, 0}}},
    };
    for (const auto& [route, secondUnit, joints] : cases) {
        std::vector<Vec3> planned;
        for (const PosDir& joint : PlanTrack({}, route, secondUnit, {5, 2.2f, 5}))
            planned.push_back(joint.Position);
        EXPECT_EQ(planned, joints);
    }
}

}  // namespace

}  // namespace blockwright
