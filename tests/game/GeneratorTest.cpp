/*
 * Checks the random block generator from its parts upward: marking the cells that a solid fills,
 * growing boxes beside recorded cells, and the pool that hands out reusable objects. The
 * generator's log serves as a second account of its work, since it tells for each cell whether it
 * is filled, and the tests compare it with the volume of the solid.
 */
#include "game/generator/FilledCells.h"
#include "game/generator/ShapeCreatorCls.h"
#include "game/pool/GenCollectionCls.h"
#include "tests/support/TestPlayer.h"

namespace blockwright {
namespace {

// Takes x from the nines, y from the threes and z from what is left: cell 14 is 9 + 3 + 2 and
// gives (1, 1, 2).
Vec3 CellPoint(int cell) {
    const auto [x, rest] = std::div(cell, 9);
    const auto [y, z] = std::div(rest, 3);
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

// Both limits count as between, so a box of one cell, where low equals high, contains that cell.
bool IsBetween(Vec3 point, Vec3 low, Vec3 high) {
    return std::ranges::all_of(
        Axes, [&](Vec3 axis) { return Dot(point - low, axis) >= 0 && Dot(high - point, axis) >= 0; });
}

TEST(FilledCells, AreExactlyThoseOfEachOfThe216Boxes) {
    for (int pair = 0; pair < 27 * 27; ++pair) {
        const Vec3 first = CellPoint(pair / 27);
        const Vec3 last = CellPoint(pair % 27);
        // Of the 729 pairs, this keeps those whose first cell is not beyond the last on any axis.
        // That is 6 pairs per axis, and 6 * 6 * 6 = 216.
        if (!IsBetween(first, {}, last)) continue;
        const BlockCorners box = BoxCorners(first, last + Vec3{1, 1, 1});
        CellFlags cells;
        MarkFilledCells(*JoinBlocks({&box, 1}), cells);
        for (int cell = 0; cell < 27; ++cell) {
            ASSERT_EQ(cells.IsSet({cell / 9, cell / 3 % 3, cell % 3}),
                      IsBetween(CellPoint(cell), first, last))
                << first << last;
        }
    }
}

int MarkedInLog(const FakeLog& log) {
    int marked = 0;
    // A filled cell is logged as "True" and an empty one as "False", so a capital T occurs once
    // per filled cell.
    for (const std::string& line : log.Lines) marked += static_cast<int>(std::ranges::count(line, 'T'));
    return marked;
}

TEST(RandomBlocks, FillAsManyCellsAsTheyMarkAndIgnoreLaterTouches) {
    for (std::uint64_t seed = 0; seed < 25; ++seed) {
        TestPlayer player{Seed{seed}};
        ShapeCreatorCls generator(player.World.RGOTemplate);
        for (int block = 0; block < 6; ++block) {
            // Without this, the cells logged for earlier blocks would be counted again.
            player.Log.Lines.clear();
            generator.AddNewRGO(1);
            ASSERT_EQ(player.Log.Lines.size(), 9u);

            player.Step();
            const Vec3 grip = GripOf(generator.RGORef->Corners(), 1);
            player.Swipe(player.OnScreen(grip), player.OnScreen(grip - AxisX));
            ASSERT_NEAR(Volume(*generator.MainO3d), MarkedInLog(player.Log), 1e-4) << "seed " << seed;
        }
    }
}

TEST(RandomBlocks, BeginNextToARecordedCell) {
    TestPlayer player;
    ShapeCreatorCls generator(player.World.RGOTemplate);
    EXPECT_EQ(generator.OCColl.AddOccupiedCell(2, 2, 2), 18);
    EXPECT_EQ(generator.OCColl.AddOccupiedCell(2, 2, 2), NoItem);
    EXPECT_THROW(generator.OCColl.AddOccupiedCell(3, 0, 0), Failure);

    for (int block = 0; block < 10; ++block) {
        generator.AddNewRGO(1);
        // No box grows up to the border, so its highest corner tells the cell in which it began.
        const Vec3 high = generator.RGORef->Corners()[6];
        // A neighbour of the recorded cell (2, 2, 2) has coordinates that add up to 5, such as (1,
        // 2, 2). Its high corner is one further on each axis, which makes 8.
        EXPECT_EQ(high.x + high.y + high.z, 8);
    }
    EXPECT_EQ(player.Log.Lines.back(), "2, 2, 0 : True   :::   2, 2, 1 : True   :::   2, 2, 2 : False");
}

TEST(ObjectPool, HandsOutHiddenCopiesAndReusesTheSlotFreedLast) {
    TestEngine engine;
    GenCollectionCls pool(3, {"Copy", [](SceneObject& copy) { copy.Add<GenObjScr>(); }});
    for (const int slot : {2, 1, 0}) EXPECT_EQ(pool.CreateNewAtGen(AxisX), slot);
    EXPECT_THROW(pool.CreateNewAtGen({}), Failure);

    pool.RemoveAtGen(2);
    pool.SetScaleAtGen(0, {2, 2, 2});
    EXPECT_FALSE(pool.GO[2]->IsActive());
    EXPECT_EQ(pool.GetObjectForIteration(0)->Placement, (Transform{AxisX, {}, {2, 2, 2}}));
    EXPECT_EQ(pool.CreateNewAtGen(AxisY), 2);
    EXPECT_EQ(pool.GOScr->ObjNo, 2);
    // The slot was used again without creating a fourth object.
    EXPECT_EQ(engine.Objects.NoOfObjects(), 3u);
}

}  // namespace
}  // namespace blockwright
