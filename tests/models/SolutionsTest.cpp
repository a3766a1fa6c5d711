/*
 * Checks the solutions without playing them, by joining their blocks directly and by counting the
 * work they ask for.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/block/Join.h"
#include "models/ModelTable.h"
#include "solids/Obj3dMiscFunctions.h"
#include "tests/support/Solutions.h"

namespace blockwright {
namespace {

TEST(Solutions, JoinToTheirModelsInOtherOrdersToo) {
    for (const ModelId id : ModelIds()) {
        const auto model = BuildModel(id);
        std::vector<BlockCorners> blocks = BlocksOf(SolutionOf(id));
        std::ranges::reverse(blocks);
        // Rotating the reversed list by one each turn lets every block come first once: blocks 0 1
        // 2 are joined as 2 1 0, then 1 0 2, then 0 2 1.
        for (std::size_t turn = 0; turn < blocks.size(); ++turn) {
            EXPECT_TRUE(Obj3dMiscFunctions::O3dO3dIsSame(*JoinBlocks(blocks), *model))
                << ToString(id) << ", turn " << turn;
            std::rotate(blocks.begin(), blocks.begin() + 1, blocks.end());
        }
    }
}

TEST(Solutions, AskForMoreWorkFromGroupToGroup) {
    double blocksBefore = 0;
    double dragsBefore = 0;
    for (int group = 1; group <= NoOfModelGroups; ++group) {
        double blocks = 0;
        double drags = 0;
        for (const ModelId id : ModelIds(group)) {
            const Solution solution = SolutionOf(id);
            blocks += static_cast<double>(solution.size());
            for (const BlockRecipe& block : solution) drags += static_cast<double>(block.size());
        }
        const auto models = static_cast<double>(ModelIds(group).size());
        // Averages are compared, since the groups differ in size. Both must rise strictly; the
        // zeros before the loop mean that group 1 needs only some work.
        EXPECT_GT(blocks / models, blocksBefore) << "group " << group;
        EXPECT_GT(drags / models, dragsBefore) << "group " << group;
        blocksBefore = blocks / models;
        dragsBefore = drags / models;
    }
}

}  // namespace
}  // namespace blockwright
