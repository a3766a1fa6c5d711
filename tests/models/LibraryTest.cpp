/*
 * Checks how the library picks a model for a level and what state it keeps between picks. A level
 * leads to a group, a number is drawn from that group by the engine's random source, and the
 * matching solid is built. Tests that need a known pick install HighestDraw; the others rely on
 * counting.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "models/ModelTable.h"
#include "models/PremadeO3dCls.h"
#include "platform/Failure.h"
#include "tests/support/TestEngine.h"

namespace blockwright {
namespace {

/// Always draws the highest number on offer.
class HighestDraw : public RandomSource {
public:
    // The end is not part of the range, so the highest number on offer is one below it.
    std::int64_t IntBelow(std::int64_t, std::int64_t end) override { return end - 1; }
    float FloatBetween(float, float high) override { return high; }
};

TEST(ModelLibrary, TheLevelDecidesTheGroup) {
    // Declared before the engine that is given its address, so that it is destroyed after it.
    HighestDraw random;
    TestEngine engine{{}, &random};
    // The pairs sit on both sides of each change of group, at 3 and 4, 10 and 11, 20 and 21.
    // Levels of zero and below fall into the first group.
    const std::pair<int, int> groupOfLevel[]{{-5, 1}, {0, 1},  {3, 1},  {4, 2},  {10, 2},
                                             {11, 3}, {20, 3}, {21, 4}, {999, 4}};
    for (const auto& [level, group] : groupOfLevel) {
        // A new library for each level has no earlier picks, so the highest draw lands on the
        // group's last entry.
        const auto model = PremadeO3dCls{}.GetAnO3d(level);
        EXPECT_EQ(model->AllTriangles(), BuildModel(ModelIds(group).back())->AllTriangles())
            << "level " << level;
    }
}

TEST(ModelLibrary, HandsOutEachModelOfAGroupOnceBeforeStartingOver) {
    TestEngine engine;
    PremadeO3dCls library;
    // The second 1 comes after the first group has been used up, and must again yield all its
    // models once.
    for (const int level : {1, 4, 11, 1}) {
        const std::vector<ModelId> ids = ModelIds(ModelGroupOfLevel(level));
        std::vector<ModelId> drawn;
        for (const ModelId id : ids) {
            library.GetAnO3d(level);
            // LongVar holds the number of the latest pick and has to be read before the next call.
            drawn.push_back({id.Group, static_cast<int>(library.LongVar)});
        }
        EXPECT_TRUE(std::ranges::is_permutation(drawn, ids)) << "level " << level;
    }
}

TEST(ModelLibrary, ANewGameMayDrawWhatTheLastOneDrew) {
    HighestDraw random;
    TestEngine engine{{}, &random};
    PremadeO3dCls library;
    const auto first = library.GetAnO3d(1);
    // The draw is the same as before, so a different model shows that the first one was taken off
    // the offer.
    EXPECT_NE(library.GetAnO3d(1)->AllTriangles(), first->AllTriangles());
    library.ResetSelections();
    EXPECT_EQ(library.GetAnO3d(1)->AllTriangles(), first->AllTriangles());
}

// Unlike the first group, this one offers a model again straight away. The triangles match but the
// mesh objects differ, so the two solids do not share them, and RetO3d refers to the newer one.
TEST(ModelLibrary, TheLastGroupRepeatsItsModelsAsSolidsOfTheirOwn) {
    HighestDraw random;
    TestEngine engine{{}, &random};
    PremadeO3dCls library;
    const auto first = library.GetAnO3d(21);
    const auto second = library.GetAnO3d(22);
    EXPECT_EQ(first->AllTriangles(), second->AllTriangles());
    EXPECT_NE(first->MeshArr[0], second->MeshArr[0]);
    EXPECT_EQ(library.RetO3d, second);
}

TEST(ModelLibrary, AModelHasOutlinesAndFaceObjectsOnItsLayer) {
    TestEngine engine;
    const auto model = PremadeO3dCls{}.GetAnO3d(11);
    EXPECT_TRUE(model->EdgeDefined);
    for (std::int64_t face = 0; face < model->NoOfMeshAdded; ++face) {
        EXPECT_EQ(model->GOForMeshes[face]->Layer, 8);
        EXPECT_EQ(model->GOForMeshes[face]->Name, "M" + std::to_string(face));
    }
}

TEST(ModelLibrary, AMissingEntryIsAFailure) {
    EXPECT_THROW(BuildModel({4, 33}), Failure);
}

}  // namespace
}  // namespace blockwright
