#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "PuzzleFixture.h"
#include "tests/support/Expectations.h"

namespace blockwright {
namespace {

constexpr int VerticesPerTrackFace = 22;

/// A world that the engine has run until the generator had nothing left to do.
class GeneratedWorld {
public:
    GeneratedWorld(Seed seed, int noOfBridges)
        : engine_(seed), creator_(engine_.Objects.Create("Puzzle").Add<TeskPuzzleCreator>()) {
        engine_.Step();
        creator_.LevelVar = noOfBridges;
        // A frame is shorter than a fixed step, so it meshes one path at most.
        for (int frame = 0; frame < 1000 && !World().IsIdle(); ++frame) {
            int meshNo = World().NoOfMeshInArr;
            engine_.Step();
            while (meshNo < World().NoOfMeshInArr)
                tracks_[World().MCrCurrPUNo].push_back(World().MeshArr[meshNo++]);
        }
    }

    const PuzzleGOWorld& World() const { return *creator_.PGOW; }

    void ExpectSound() const {
        ASSERT_TRUE(World().IsIdle());
        EXPECT_EQ(engine_.Guard.NoOfAbandoned(), 0);
        EXPECT_EQ(creator_.NoOfObstructions, creator_.LevelVar);
        for (const std::int64_t unitNo : creator_.CPU.Items()) {
            if (Unit(unitNo).Type != PUTypePath) {
                EXPECT_EQ(World().OccupyingPU[Unit(unitNo).PGOWLoc], unitNo);
            } else if (std::ranges::count(World().UnlaidPaths, unitNo) == 1) {
                EXPECT_FALSE(tracks_.contains(unitNo));
            } else {
                ExpectChainOfNeighbours(unitNo);
                ExpectContinuousTrack(unitNo);
            }
        }
        ExpectAButtonBeforeEveryBridge();
    }

private:
    const PuzzleUnitCls& Unit(std::int64_t unitNo) const { return creator_.CPU.PuzzleUnits[unitNo]; }
    GridCell CellAtEnd(std::int64_t pathNo, int end) const {
        return Unit(Unit(pathNo).Connections[end].ConnectedToPU).PGOWLoc;
    }

    Vec3 GroundBetween(GridCell a, GridCell b) const {
        return Vec3{static_cast<float>(a.x + b.x), 0, static_cast<float>(a.z + b.z)} *
               (World().GridSize.x / 2);
    }

    void ExpectChainOfNeighbours(std::int64_t pathNo) const {
        const auto areNeighbours = [](GridCell a, GridCell b) {
            return std::abs(a.x - b.x) + std::abs(a.z - b.z) == 1;
        };
        GridCell previous = CellAtEnd(pathNo, 0);
        for (const GridCell cell : World().Routes[pathNo]) {
            EXPECT_EQ(World().OccupyingPU[cell], pathNo);
            EXPECT_TRUE(areNeighbours(previous, cell));
            previous = cell;
        }
        EXPECT_TRUE(areNeighbours(previous, CellAtEnd(pathNo, 1)));
    }

    /// The two edges of the channel's floor, row by row along a stretch.
    static std::vector<std::pair<Vec3, Vec3>> FloorRows(const RenderMesh& stretch) {
        std::vector<std::pair<Vec3, Vec3>> rows;
        for (int vertex = 2 * VerticesPerTrackFace; vertex < 3 * VerticesPerTrackFace; vertex += 2)
            rows.emplace_back(stretch.Vertices.at(vertex), stretch.Vertices.at(vertex + 1));
        return rows;
    }

    /// The two edges of the channel's floor, at the start (0) or the end (1) of a stretch.
    static std::pair<Vec3, Vec3> FloorEdges(const RenderMesh& stretch, int end) {
        const std::vector<std::pair<Vec3, Vec3>> rows = FloorRows(stretch);
        return end == 0 ? rows.front() : rows.back();
    }

    static Vec3 MiddleOf(std::pair<Vec3, Vec3> edges) { return (edges.first + edges.second) / 2; }

    /// A stretch goes on along its way from row to row, and keeps its floor the same way round: it never
    /// turns back or over. It ends heading for `ahead`.
    static testing::AssertionResult RunsOnward(const RenderMesh& stretch, Vec3 ahead) {
        const auto acrossOf = [](std::pair<Vec3, Vec3> edges) { return edges.first - edges.second; };
        const auto forwardOf = [&](std::pair<Vec3, Vec3> edges) { return Cross(AxisY, acrossOf(edges)); };
        const std::vector<std::pair<Vec3, Vec3>> rows = FloorRows(stretch);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const Vec3 to = MiddleOf(rows[i]);
            if (Dot(acrossOf(rows[i - 1]), acrossOf(rows[i])) <= 0)
                return testing::AssertionFailure() << "turns over at " << to;
            if (Dot(to - MiddleOf(rows[i - 1]), forwardOf(rows[i - 1])) <= 0)
                return testing::AssertionFailure() << "turns back at " << to;
        }
        const Vec3 end = MiddleOf(rows.back());
        if (Dot(ahead - end, forwardOf(rows.back())) <= 0)
            return testing::AssertionFailure() << "ends at " << end << " heading away from " << ahead;
        return testing::AssertionSuccess();
    }

    Vec3 CentreOf(GridCell cell) const {
        const Vec3 size = World().GridSize;
        return {static_cast<float>(cell.x) * size.x, static_cast<float>(cell.level) * size.y,
                static_cast<float>(cell.z) * size.z};
    }

    void ExpectContinuousTrack(std::int64_t pathNo) const {
        const bool cutShort =
            World().NoOfMeshInArr == PuzzleGOWorld::MaxNoOfMeshes && pathNo <= World().MCrCurrPUNo;
        if (cutShort) return;
        constexpr float Gap = 1e-3f;  // A few float steps, 1000 units from the origin.
        const std::vector<MeshPtr>& track = tracks_.at(pathNo);
        for (std::size_t i = 0; i < track.size(); ++i) {
            EXPECT_TRUE(
                std::ranges::all_of(track[i]->Vertices, [](Vec3 v) { return std::isfinite(Length(v)); }));
            if (i == 0) continue;
            EXPECT_TRUE(Near(FloorEdges(*track[i], 0).first, FloorEdges(*track[i - 1], 1).first, Gap));
            EXPECT_TRUE(Near(FloorEdges(*track[i], 0).second, FloorEdges(*track[i - 1], 1).second, Gap));
        }

        const std::vector<GridCell>& route = World().Routes[pathNo];
        const GridCell firstUnit = CellAtEnd(pathNo, 0);
        const bool startsWithARamp = route.front().level == GridCell::Overpass;
        EXPECT_TRUE(Near(MiddleOf(FloorEdges(*track.front(), 0)),
                         GroundBetween(firstUnit, startsWithARamp ? firstUnit : route.front()), Gap));
        EXPECT_TRUE(Near(MiddleOf(FloorEdges(*track.back(), 1)),
                         GroundBetween(route.back(), CellAtEnd(pathNo, 1)), Gap));
        for (std::size_t i = 0; i < track.size(); ++i) {
            const Vec3 ahead = i + 1 < track.size() ? MiddleOf(FloorEdges(*track[i + 1], 1))
                                                    : CentreOf(CellAtEnd(pathNo, 1));
            EXPECT_TRUE(RunsOnward(*track[i], ahead)) << "stretch " << i;
        }
        ExpectLevelOverpasses(pathNo);
    }

    /// Over a cell of another unit or path the track runs at the upper level: it ramps only beside it.
    void ExpectLevelOverpasses(std::int64_t pathNo) const {
        // The channel is 0.3 wide, so where it bends beside the cell it reaches a little way in.
        constexpr float Margin = 0.2f;
        const Vec3 size = World().GridSize;
        for (const GridCell cell : World().Routes[pathNo]) {
            const GridCell below{cell.x, GridCell::Ground, cell.z};
            if (cell.level != GridCell::Overpass || World().OccupyingPU[below] == pathNo) continue;
            const Vec3 centre = CentreOf(cell);
            for (const MeshPtr& stretch : tracks_.at(pathNo)) {
                for (const Vec3 vertex : stretch->Vertices) {
                    const bool isAbove = std::abs(vertex.x - centre.x) < size.x / 2 - Margin &&
                                         std::abs(vertex.z - centre.z) < size.z / 2 - Margin;
                    EXPECT_TRUE(!isAbove || vertex.y > centre.y - Margin) << vertex;
                }
            }
        }
    }

    /// Also that the walkthrough never jumps: it comes to each unit from one that it has been to.
    void ExpectAButtonBeforeEveryBridge() const {
        std::set<int> pressed;
        std::set<std::int64_t> visited{creator_.StartPU};
        for (const std::int64_t decisionNo : Walkthrough(creator_)) {
            const std::int64_t unitNo = creator_.CDU.DU[decisionNo].ActionPUNoLoc;
            const PuzzleUnitCls& unit = Unit(unitNo);
            if (unit.Type == PUTypePushButton) pressed.insert(unit.ColorType);
            EXPECT_TRUE(unit.Type != PUTypeBridge || pressed.contains(unit.ColorType));
            if (!visited.insert(unitNo).second) continue;

            const std::int64_t cameFrom = unit.Connections[PuzzleUnitCls::TowardStart].ConnectedToPU;
            EXPECT_TRUE(visited.contains(cameFrom));
            EXPECT_NE(unit.Type == PUTypePath, Unit(cameFrom).Type == PUTypePath);
        }
        EXPECT_EQ(std::ssize(visited), creator_.CPU.NoOfItems);
    }

    TestEngine engine_;
    TeskPuzzleCreator& creator_;
    std::map<std::int64_t, std::vector<MeshPtr>> tracks_;
};

/// The seeds come in batches, which can run side by side. The parameter is a batch's first seed.
struct GeneratedWorlds : testing::TestWithParam<std::uint64_t> {};
constexpr std::uint64_t SeedsInBatch = 100;
INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedWorlds, testing::Range<std::uint64_t>(1, 501, SeedsInBatch));

TEST_P(GeneratedWorlds, WithOneBridgeAreSound) {
    std::uint64_t withUnlaidPath = 0;
    for (std::uint64_t seed = GetParam(); seed < GetParam() + SeedsInBatch && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        const GeneratedWorld generated(Seed{seed}, 1);
        generated.ExpectSound();
        EXPECT_LT(generated.World().NoOfMeshInArr, PuzzleGOWorld::MaxNoOfMeshes);
        if (!generated.World().UnlaidPaths.empty()) ++withUnlaidPath;
    }
    // Unlaid paths escape the checks above, so they must stay the exception: about one world in six has one.
    EXPECT_LT(withUnlaidPath, SeedsInBatch / 3);
}

TEST_P(GeneratedWorlds, WithTwoToFourBridgesAreSound) {
    constexpr std::uint64_t SeedsEach = 20;
    for (int noOfBridges = 2; noOfBridges <= 4 && !HasFailure(); ++noOfBridges) {
        for (std::uint64_t seed = GetParam(); seed < GetParam() + SeedsEach && !HasFailure(); ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", bridges " << noOfBridges);
            GeneratedWorld(Seed{seed}, noOfBridges).ExpectSound();
        }
    }
}

TEST_P(GeneratedWorlds, WithSeveralBridgesAreSoundAsFarAsTheMeshesLast) {
    for (int noOfBridges = 2; noOfBridges <= 10 && !HasFailure(); ++noOfBridges) {
        SCOPED_TRACE(noOfBridges);
        const GeneratedWorld generated(Seed{GetParam() + noOfBridges}, noOfBridges);
        generated.ExpectSound();
        EXPECT_TRUE(noOfBridges < 10 || generated.World().NoOfMeshInArr == PuzzleGOWorld::MaxNoOfMeshes);
    }
}

}  // namespace

}  // namespace blockwright
