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
        for (std::size_t turn = 0; turn < blocks.size(); ++turn) {
            EXPECT_TRUE(Obj3dMiscFunctions::O3dO3dIsSame(*JoinBlocks(blocks), *model))
                << ToString(id) << ", turn " << turn;
            std::rotate(blocks.begin(), blocks.begin() + 1, blocks.end());
        }
    }
}

}  // namespace
}  // namespace blockwright
