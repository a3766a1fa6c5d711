/*
 * Plays models of the table to their end through simulated controls. Wins starts a game, builds
 * the blocks of a solution in turn, and expects the level to be still in play before each of them,
 * so clearing it early is a failure too. The same solution must not win once its model has been
 * damaged.
 */
#include <gtest/gtest.h>

#include "models/ModelTable.h"
#include "tests/support/Player.h"
#include "tests/support/Solutions.h"

namespace blockwright {
namespace {

/// Starts a game on the model and builds the solution through the controls. True when the last join, and no
/// earlier one, clears the level.
bool Wins(std::shared_ptr<Obj3dCls> model, const Solution& solution, Hand hand = Hand::Mouse) {
    Player player{{}, {.PointsWith = hand}};
    player.Press("Start");
    player.SetModel(std::move(model));
    for (const BlockRecipe& block : solution) {
        EXPECT_EQ(player.World.GameState, GameStatePlaying);
        player.BuildBlock(block);
    }
    // A callback that threw and was abandoned fails the test here, even when the level was cleared
    // all the same.
    EXPECT_EQ(player.Guard.NoOfAbandoned(), 0);
    return player.World.GameState == GameStateLevelClear;
}

class EveryModel : public testing::TestWithParam<int> {};

TEST_P(EveryModel, IsWonThroughTheControls) {
    for (const ModelId id : ModelIds(GetParam())) {
        SCOPED_TRACE(ToString(id));
        const Solution solution = SolutionOf(id);
        EXPECT_LE(solution.size(), 8u);
        // The hand changes with the model's number, so both are tried without playing a model
        // twice: 4:19 is built by finger, 4:20 by mouse.
        EXPECT_TRUE(Wins(BuildModel(id), solution, id.Number % 2 == 0 ? Hand::Mouse : Hand::Finger));
    }
}

INSTANTIATE_TEST_SUITE_P(Group, EveryModel, testing::Range(1, NoOfModelGroups + 1),
                         testing::PrintToStringParamName{});

TEST(ADamagedModel, IsNotWon) {
    constexpr ModelId Frustum{4, 19};
    constexpr int TopOfTheColumn = 10;
    const std::pair<const char*, void (*)(Obj3dCls&)> damages[]{
        {"a missing face", [](Obj3dCls& model) { model.DeleteMeshByNo(TopOfTheColumn); }},
        {"a misplaced vertex", [](Obj3dCls& model) { model.MeshArr[TopOfTheColumn]->Vertices[0].x += 1; }},
        {"an inner face",
         [](Obj3dCls& model) {
             model.InsertMesh(MakeMesh({{1, 2, 1}, {2, 2, 1}, {2, 2, 2}}, {0, 1, 2}));
         }},
    };
    for (const auto& [name, damage] : damages) {
        // Built anew each time, as a damage changes the model in place and would add to the one
        // before.
        const auto model = BuildModel(Frustum);
        damage(*model);
        EXPECT_FALSE(Wins(model, SolutionOf(Frustum))) << name;
    }
}

}  // namespace
}  // namespace blockwright
