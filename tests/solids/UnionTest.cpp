/*
 * Joins blocks into one solid and compares the result with figures that UnionByClipping works out
 * from the same blocks. Fixed cases cover awkward contacts, and seeded random sequences cover
 * several kinds of block. Other tests require Failure for operands or results that cannot be
 * joined correctly, and an unchanged main solid when a join fails. The last test holds SubtObj3d,
 * which also subtracts, to volumes worked out by hand.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "game/block/Join.h"
#include "platform/services/SeededRandom.h"
#include "solids/operations/UnionChecks.h"
#include "tests/support/Measures.h"
#include "tests/support/RandomBlocks.h"
#include "tests/support/Shapes.h"
#include "tests/support/UnionByClipping.h"

namespace blockwright {
namespace {

using Blocks = std::vector<BlockCorners>;
using OMF = Obj3dMiscFunctions;

/// A block from the digits of its corners: "000 100 110 010 001 101 111 011" is the unit cube.
BlockCorners Block(std::string_view digits) {
    BlockCorners corners;
    for (int corner = 0; corner < NoOfBlockCorners; ++corner) {
        // Each corner takes three digits and a space, hence the stride of 4: the y of corner 2 is
        // character 4 · 2 + 1 = 9. Coordinates are therefore whole numbers from 0 to 9.
        for (int axis = 0; axis < 3; ++axis)
            corners[corner][axis] = static_cast<float>(digits[4 * corner + axis] - '0');
    }
    return corners;
}

BlockCorners Cell(float x, float y, float z) {
    return BoxCorners({x, y, z}, {x + 1, y + 1, z + 1});
}

// Volume and area alone would miss a surface that is split too finely or has a gap, so the face
// count, closedness and the merging of faces in one plane are checked as well.
void ExpectUnionOf(const Blocks& blocks, const Obj3dCls& solid) {
    const UnionFigures expected = UnionByClipping(blocks);
    EXPECT_NEAR(Volume(solid), expected.Volume, 1e-4);
    EXPECT_NEAR(Area(solid), expected.Area, 1e-3);
    EXPECT_EQ(solid.NoOfMeshAdded, expected.NoOfFaces);
    EXPECT_TRUE(IsClosed(solid));
    EXPECT_TRUE(HasOneMeshPerPlaneAndFacing(solid));
}

// Tests the reference itself on cubes that share a unit cube: the volume is 8 + 8 - 1 = 15 and the
// area 24 + 24 - 6 = 42. No two faces share a plane, so all 12 remain.
TEST(Union, TheSecondOpinionGivesKnownFigures) {
    const UnionFigures overlapping =
        UnionByClipping(Blocks{BoxCorners({}, {2, 2, 2}), BoxCorners({1, 1, 1}, {3, 3, 3})});
    EXPECT_DOUBLE_EQ(overlapping.Volume, 15);
    EXPECT_DOUBLE_EQ(overlapping.Area, 42);
    EXPECT_EQ(overlapping.NoOfFaces, 12);
}

TEST(Union, JoinsTheAwkwardCasesInEitherOrder) {
    const BlockCorners slab = BoxCorners({0, 0, 0}, {3, 1, 3});
    const BlockCorners pillar = BoxCorners({1, 0, 1}, {2, 3, 2});
    // Each list builds up a difficult shape step by step. In the case of the face with a hole, the
    // pillar pierces the slab's top at y = 1, and the bar then covers the strip around the hole,
    // leaving two separate pieces of that top. In the cavity case the six cells surround the empty
    // Cell(1, 1, 1) without sharing a face, so the volume is 6 and the area 36, inner walls
    // included.
    const std::pair<const char*, Blocks> cases[] = {
        {"the same block twice", {slab, slab}},
        {"glued face to face", {Cell(0, 0, 0), Cell(1, 0, 0)}},
        {"touching along an edge", {Cell(0, 0, 0), Cell(1, 1, 0)}},
        {"touching at a corner", {Cell(0, 0, 0), Cell(1, 1, 1)}},
        {"one swallowed, then another join", {BoxCorners({}, {3, 3, 3}), Cell(1, 1, 1), Cell(0, 0, 0)}},
        {"a face with a hole is cut", {slab, pillar, BoxCorners({0, 0, 1}, {3, 2, 2})}},
        {"a face in two pieces is cut", {Cell(0, 0, 0), Cell(2, 0, 0), BoxCorners({0, 0, 0}, {3, 2, 2})}},
        {"a pinched face is cut", {Cell(0, 0, 0), Cell(1, 0, 1), BoxCorners({1, 0, 0}, {3, 2, 2})}},
        {"a cavity is closed",
         {Cell(0, 1, 1), Cell(2, 1, 1), Cell(1, 0, 1), Cell(1, 2, 1), Cell(1, 1, 0), Cell(1, 1, 2)}},
        {"an edge rests on the middle of a face",
         {Block("010 310 320 020 013 313 323 023"), Block("121 121 231 031 122 122 232 032"), Cell(0, 1, 1)}},
        {"corners at thirds",
         {Block("012 312 322 022 013 313 323 023"), Block("001 201 211 011 102 102 132 132"),
          Block("001 201 211 131 002 202 212 132")}},
        {"cut lines cross where two parts touch edge to edge",
         {Block("221 221 231 231 022 222 222 022"), Block("001 101 211 121 002 102 212 122"),
          Block("110 110 220 120 012 112 222 022")}},
        {"a displaced link leaves a gap",
         {Block("211 211 211 211 102 202 213 113"), Block("111 311 321 121 112 312 322 122"),
          Block("201 301 321 201 212 312 342 222"), Block("011 311 121 121 013 313 122 122")}},
    };
    for (const auto& [name, blocks] : cases) {
        SCOPED_TRACE(name);
        ExpectUnionOf(blocks, *JoinBlocks(blocks));
        // The order changes which intermediate faces are cut but not the union, so the same
        // figures must come out.
        ExpectUnionOf(blocks, *JoinBlocks(Blocks(blocks.rbegin(), blocks.rend())));
    }
}

TEST(Union, KeepsNoTraceOfOldCuts) {
    Blocks cells;
    for (const float x : {0, 1, 2}) {
        for (const float y : {0, 1, 2}) cells.push_back(Cell(x, y, 0));
    }
    const std::shared_ptr<Obj3dCls> wall = JoinBlocks(cells);
    // Nine cells make a plain 3 by 3 by 1 box, so only its 8 corners and 12 edges may remain. A
    // node left where two cells met would raise both counts.
    EXPECT_EQ(wall->Edges->NodeList.NoOfItems, 8);
    EXPECT_EQ(wall->Edges->LinkList.NoOfItems, 12);
}

TEST(Union, TakesSolidsWithoutFaces) {
    const Obj3dCls nothing;
    EXPECT_EQ(OMF::SubtObj3dV2(nothing, nothing, true)->NoOfMeshAdded, 0);
    // An empty solid adds nothing to a join, so the box keeps its volume of 1 · 2 · 3 = 6.
    EXPECT_NEAR(Volume(*OMF::SubtObj3dV2(*BoxSolid({}, {1, 2, 3}), nothing, true)), 6, 1e-6);
}

TEST(Union, RefusesRatherThanReturnAWrongSolid) {
    const auto box = BoxSolid({}, {1, 1, 1});
    const auto lidless = BoxSolid({2, 0, 0}, {3, 1, 1});
    // The box without this face is open and has no definite inside. It stands apart from the
    // other, so the refusal cannot depend on the two touching.
    lidless->DeleteMeshByNo(0);
    EXPECT_THROW(OMF::SubtObj3dV2(*box, *lidless, true), Failure);
    EXPECT_THROW(OMF::SubtObj3dV2(*box, *OMF::CopyO3d(*box), true), Failure) << "no outlines";
    // Swapping low and high on all three axes mirrors the box three times. An odd number of
    // mirrorings turns the faces inwards, while two would amount to a rotation.
    EXPECT_THROW(OMF::SubtObj3dV2(*box, *BoxSolid({3, 1, 1}, {2, 0, 0}), true), Failure) << "inside out";
}

/// The block's solid as the game joins it: collapsed faces deleted and outlines defined.
std::shared_ptr<Obj3dCls> JoinableBlock(BlockCorners corners, Vec3 offset = {}) {
    for (Vec3& corner : corners) corner = corner + offset;
    // Corners that coincide, as four of the pyramid's do below, leave faces without area. They are
    // deleted before the outlines are defined, so that outlines describe only the faces that stay.
    std::shared_ptr<Obj3dCls> block = BuildBlockSolid(corners);
    DeleteCollapsedFaces(*block);
    block->DefineEdges();
    return block;
}

/// The same surface as one mesh.
std::shared_ptr<Obj3dCls> AllFacesInOneMesh(const Obj3dCls& solid) {
    // The surface stays closed and encloses the same volume, but the single mesh now holds faces
    // of different planes.
    std::vector<PlacedMesh> faces;
    for (std::int64_t face = 0; face < solid.NoOfMeshAdded; ++face) faces.push_back({solid.MeshArr[face]});
    return SheetOf({CombineMeshes(faces)});
}

TEST(Union, RefusesWhatItWouldJoinWrong) {
    // Every ordered comparison with this value is false, so a check that refuses only what is
    // greater than a limit would let it pass.
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    // Joining with nothing is allowed in itself, so a refusal in the cases below is due to the
    // other solid.
    const auto nothing = std::make_shared<Obj3dCls>();
    // A block that a player can make, a square pyramid lying on its side.
    const BlockCorners pyramid = Block("032 111 231 032 032 112 232 032");
    const BlockCorners slab = BoxCorners({1, 1, 2}, {3, 3, 3});
    // Near 1e7 neighbouring floats are 1 apart, so the whole-numbered corners are still exact but
    // a point between them is not. At a tenth of that the step is 1/16, and at a hundredth 1/128.
    const Vec3 farAway{1e7f, 1e7f, 1e7f};
    const std::shared_ptr<Obj3dCls> sixFacesInOneMesh = AllFacesInOneMesh(*BoxSolid({}, {1, 1, 1}));
    // The large box has sides of 2e19, which a float holds, but their square of 4e38 is beyond the
    // largest float, about 3.4e38.
    const struct {
        const char* Name;
        std::shared_ptr<Obj3dCls> First, Second;
    } cases[] = {
        {"a coordinate that is not a number", BoxSolid({notANumber, 0, 0}, {notANumber, 1, 1}), nothing},
        {"a box so large that a float cannot hold its diagonal", BoxSolid({}, {2e19f, 2e19f, 2e19f}),
         nothing},
        {"a block far away", JoinableBlock(pyramid, farAway), nothing},
        {"a block far away, and one in the space", JoinableBlock(pyramid, farAway), JoinableBlock(slab)},
        {"a block a tenth as far", JoinableBlock(pyramid, farAway / 10), JoinableBlock(slab)},
        {"a block a hundredth as far", JoinableBlock(pyramid, farAway / 100), JoinableBlock(slab)},
        {"six faces in one mesh", sixFacesInOneMesh, nothing},
        {"six faces in one mesh, and a box beside", sixFacesInOneMesh, BoxSolid({2, 0, 0}, {3, 1, 1})},
    };
    for (const auto& [name, first, second] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(OMF::SubtObj3dV2(*first, *second, true), Failure);
        // The flaw is now in the second operand, so a check of the first alone would not be
        // enough.
        EXPECT_THROW(OMF::SubtObj3dV2(*second, *first, true), Failure);
    }
}

TEST(Union, RefusesAResultWhoseVolumeNoUnionOfItsSolidsCanHave) {
    const auto measure = [](Vec3 low, Vec3 high) { return MeasureOperand(*BoxSolid(low, high)); };
    const OperandMeasures cell = measure({0, 0, 0}, {1, 1, 1});
    const OperandMeasures overlapping = measure({0.5f, 0, 0}, {1.5f, 1, 1});
    const OperandMeasures inside = measure({0.25f, 0.25f, 0.25f}, {0.75f, 0.75f, 0.75f});
    const OperandMeasures apart = measure({2, 0, 0}, {3, 1, 1});
    const OperandMeasures nothing = MeasureOperand(Obj3dCls{});
    // The margin is a thousandth of the two areas: 0.012 for two cells, less with one inside.
    const struct {
        const char* Name;
        OperandMeasures Other;
        float Length;  ///< Of a box that stands for the result, one cell wide and high.
        // Tells whether the length lies outside the range that the two solids permit, from the sum
        // of the volumes less the most they can share up to the plain sum, widened by the margin.
        bool IsRefused;
    } cases[] = {
        {"overlapping by half, as much as they can share", overlapping, 1.5f, false},
        {"overlapping by half, less", overlapping, 1.48f, true},
        {"overlapping by half, as much as both", overlapping, 2, false},
        {"overlapping by half, more than both", overlapping, 2.02f, true},
        {"one inside, as much as the larger", inside, 1, false},
        {"one inside, less than the larger", inside, 0.98f, true},
        {"apart, within the margin of both", apart, 1.995f, false},
        {"apart, less than both", apart, 1.98f, true},
        {"and nothing, as much as the one", nothing, 1, false},
        {"and nothing, less than the one", nothing, 0.98f, true},
    };
    for (const auto& [name, other, length, isRefused] : cases) {
        SCOPED_TRACE(name);
        // One cell wide and high, the box has a volume equal to its length. Overlapping by half
        // permits 1 + 1 - 0.5 = 1.5 up to 2, or 1.488 to 2.012 with the margin: 1.48 and 2.02 fall
        // outside. For the two apart the lower limit is 2 - 0.012 = 1.988, which lies between
        // 1.995 and 1.98.
        const auto result = BoxSolid({}, {length, 1, 1});
        if (isRefused) {
            EXPECT_THROW(RequireVolumeOfAUnion(cell, other, *result), Failure);
        } else {
            EXPECT_NO_THROW(RequireVolumeOfAUnion(cell, other, *result));
        }
    }
    // The margin is nought here too, so a volume equal to the limit has to be accepted.
    EXPECT_NO_THROW(RequireVolumeOfAUnion(nothing, nothing, Obj3dCls{}));
}

TEST(Union, PastACapacityTheMainSolidStaysAsItWas) {
    // Cells that share only edges use up the room for edges fastest.
    const Blocks corners{Cell(0, 0, 0), Cell(2, 0, 0), Cell(0, 2, 0), Cell(2, 2, 0),
                         Cell(0, 0, 2), Cell(2, 0, 2), Cell(0, 2, 2), Cell(2, 2, 2)};
    const std::shared_ptr<Obj3dCls> mainSolid = JoinBlocks(corners);
    // The eight cells already have 8 · 12 = 96 edges, and the ninth brings 12 more.
    EXPECT_THROW(JoinToMain(mainSolid.get(), BuildBlockSolid(Cell(1, 1, 1))), Failure);
    // A join that wrote to the main solid before it ran out of room would leave it half changed,
    // which this comparison and the figures below would show.
    EXPECT_TRUE(OMF::O3dO3dIsSame(*mainSolid, *JoinBlocks(corners)));
    ExpectUnionOf(corners, *mainSolid);
}

struct RandomRun {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* Name;
    BlockKind Kind;
    // Inclusive, as the test adds one before drawing: Cells gets from 2 to 14 blocks.
    std::int64_t MostBlocks;
    int NoOfSequences;
};

class RandomUnions : public testing::TestWithParam<RandomRun> {};

TEST_P(RandomUnions, AreRightAndCompareByShape) {
    // A fixed seed makes each sequence repeatable, so the number in the trace is enough to find a
    // failing one again.
    SeededRandom random(Seed{7});
    for (int sequence = 0; sequence < GetParam().NoOfSequences; ++sequence) {
        SCOPED_TRACE(sequence);
        const Blocks blocks =
            RandomBlocks(GetParam().Kind, random.IntBelow(2, GetParam().MostBlocks + 1), random);
        const std::shared_ptr<Obj3dCls> solid = JoinBlocks(blocks);
        ExpectUnionOf(blocks, *solid);

        // Stopping one short of the end of the reversed range leaves out the first block: A, B, C
        // becomes C, B. With at least two blocks drawn, one always remains.
        const Blocks allButFirstBackwards(blocks.rbegin(), blocks.rend() - 1);
        const std::shared_ptr<Obj3dCls> oneShort = JoinBlocks(allButFirstBackwards);
        const double missing = UnionByClipping(blocks).Volume - UnionByClipping(allButFirstBackwards).Volume;
        // The two solids are the same shape exactly when the first block adds no volume, for
        // instance because the others cover it. The small limit absorbs rounding in the
        // subtraction.
        EXPECT_EQ(OMF::O3dO3dIsSame(*solid, *oneShort), missing < 1e-9);
        // Adding the missing block last must give the same shape, although the blocks were joined
        // in a different order.
        EXPECT_TRUE(OMF::O3dO3dIsSame(*solid, *JoinToMain(oneShort.get(), JoinBlocks({&blocks.front(), 1}))));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RandomUnions,
                         testing::Values(RandomRun{"Cells", BlockKind::Cells, 14, 15},
                                         RandomRun{"Boxes", BlockKind::Boxes, 8, 40},
                                         RandomRun{"Ramps", BlockKind::Ramps, 5, 60},
                                         RandomRun{"Slopes", BlockKind::Slopes, 5, 60},
                                         RandomRun{"Free", BlockKind::Free, 5, 60}),
                         [](const auto& run) { return run.param.Name; });

TEST(OlderUnion, JoinsAndSubtractsBoxes) {
    const struct {
        const char* Name;
        Vec3 Low, High;
        // The first box has a volume of 8. For the corner case the overlap is 1, which gives 8 + 8
        // - 1 = 15 joined and 8 - 1 = 7 either way round.
        double Joined, FirstLessSecond, SecondLessFirst;
    } cases[] = {
        {"separate", {3, 0, 0}, {4, 1, 1}, 9, 8, 1},
        {"corner in corner", {1, 1, 1}, {3, 3, 3}, 15, 7, 7},
        {"flush on four sides", {1, 0, 0}, {3, 2, 2}, 12, 4, 4},
        {"face to face", {2, 0, 0}, {3, 2, 2}, 12, 8, 4},
        {"one within the other", {0.5f, 0.5f, 0.5f}, {1.5f, 1.5f, 1.5f}, 8, 7, 0},
    };
    // The second place puts a crossing of the overlapping boxes on the origin.
    for (const Vec3 shift : {Vec3{}, Vec3{-2, -1, -1}}) {
        for (const auto& [name, low, high, joined, firstLessSecond, secondLessFirst] : cases) {
            SCOPED_TRACE(name);
            const auto first = BoxSolid(shift, shift + Vec3{2, 2, 2});
            const auto second = BoxSolid(shift + low, shift + high);
            // The result must be closed as well, since a volume summed over an open surface could
            // come out right by chance.
            const auto expect = [](const std::unique_ptr<Obj3dCls>& result, double volume) {
                EXPECT_NEAR(Volume(*result), volume, 1e-4);
                EXPECT_TRUE(IsClosed(*result));
            };
            expect(OMF::SubtObj3d(*first, *second, true), joined);
            expect(OMF::SubtObj3d(*second, *first, true), joined);
            // With false the second solid is taken away from the first, so unlike the join the
            // order matters.
            expect(OMF::SubtObj3d(*first, *second, false), firstLessSecond);
            // With one box within the other, nothing is left of the inner one: the result has
            // volume 0 and must still count as closed.
            expect(OMF::SubtObj3d(*second, *first, false), secondLessFirst);
        }
    }
}

}  // namespace
}  // namespace blockwright
