#include <gtest/gtest.h>

#include "game/block/Join.h"
#include "models/ModelTable.h"
#include "solids/Obj3dMiscFunctions.h"
#include "tests/support/Solutions.h"

namespace blockwright {
namespace {

TEST(Solutions, JoinToTheirModels) {
    for (const ModelId id : ModelIds()) {
        const auto built = JoinBlocks(BlocksOf(SolutionOf(id)));
        EXPECT_TRUE(Obj3dMiscFunctions{}.O3dO3dIsSame(*built, *BuildModel(id))) << ToString(id);
    }
}

}  // namespace
}  // namespace blockwright
