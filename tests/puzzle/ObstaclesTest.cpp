/*
 * Checks how an obstacle turns its groups of meshes into scene objects, how a script beside it
 * adds a slab, and how a creator finds the obstacles near the ball. An obstacle is first given its
 * lists by SetVariables, then has meshes marked as left out, and is built by FinalizeCrObj, which
 * makes one object for each group and leaves the last one in FloorGO. Where scripts run by engine
 * steps, the guard's count of abandoned scripts shows whether one of them failed.
 */
#include <gtest/gtest.h>

#include "platform/scene/MeshComponents.h"
#include "puzzle/obstacles/JumpDeathObstacleScr.h"
#include "puzzle/obstacles/ObstacleCreatorScr.h"
#include "tests/support/Expectations.h"
#include "tests/support/TestEngine.h"

namespace blockwright {
namespace {

template <typename T>
std::shared_ptr<std::vector<T>> Shared(std::vector<T> items) {
    return std::make_shared<std::vector<T>>(std::move(items));
}

/// A mesh of one vertex, told from others by its x.
MeshPtr Marker(float x) {
    return MakeMesh({AxisX * x}, {});
}

/// An obstacle with a group of three meshes and a group of one.
struct Obstacle : testing::Test {
    Obstacle() { obstacle.SetVariables(2, 1, 2, Shared<int>({3, 1, 9}), meshes, looks); }

    TestEngine engine;
    ObstacleGOScr& obstacle = engine.Objects.Create("Obstacle").Add<ObstacleGOScr>();
    const std::shared_ptr<std::vector<std::vector<MeshPtr>>> meshes =
        Shared<std::vector<MeshPtr>>({{Marker(1), Marker(2), Marker(3)}, {Marker(4)}});
    const ObstacleGOScr::SharedList<MaterialPtr> looks =
        Shared<MaterialPtr>({std::make_shared<Material>(), std::make_shared<Material>()});
};

TEST_F(Obstacle, ShowsEachGroupWithoutItsExcludedMeshes) {
    // There are two groups but three counts, and the row of marks is as long as the largest count,
    // 9, even though that count belongs to neither group.
    EXPECT_EQ(obstacle.ExcludeThisMesh[1].Length(), 9);
    obstacle.ExcludeThisMesh[0][1] = true;
    // The number has to match the marks set in the group; a count without its mark makes the build
    // throw.
    obstacle.NoOfMeshesToBeExcludedInGroup[0] = 1;
    (*meshes)[1][0] = Marker(5);
    // The mesh lists are shared and read at this point, so the marker put in after SetVariables is
    // the one that the second group shows.
    obstacle.FinalizeCrObj();

    const Ref<SceneObject> first = engine.Objects.Find("FloorGo");
    EXPECT_EQ(first->Find<MeshFilter>()->Mesh->Vertices, (std::vector{AxisX, AxisX * 3}));
    EXPECT_EQ(first->Find<MeshRenderer>()->Look, looks->front());
    EXPECT_EQ(obstacle.FloorGO->Find<MeshCollider>()->Mesh->Vertices, std::vector{AxisX * 5});
    EXPECT_EQ(obstacle.FloorGO->Find<MeshRenderer>()->Look, looks->back());
}

TEST_F(Obstacle, ShowsAGroupWithAllItsMeshesLeftOutAndKeepsTheObjectsOfEachCall) {
    obstacle.ExcludeThisMesh[1][0] = true;
    obstacle.NoOfMeshesToBeExcludedInGroup[1] = 1;
    obstacle.FinalizeCrObj();
    // A group with nothing left to show still gets its object, with an empty mesh.
    EXPECT_TRUE(obstacle.FloorGO->Find<MeshCollider>()->Mesh->Vertices.empty());
    EXPECT_EQ(obstacle.FloorGO->Find<MeshRenderer>()->Look, looks->back());

    obstacle.FinalizeCrObj();
    // Two calls with two groups each give four objects: a second build adds to the first and does
    // not replace it.
    EXPECT_EQ(engine.Objects.ActiveComponents<MeshFilter>().size(), 4u);
    // With no groups nothing is built, so FloorGO has to stay on the object from the call before.
    obstacle.SetVariables(0, 0, 0, Shared<int>({0}), meshes, looks);
    const SceneObject* last = &*obstacle.FloorGO;
    obstacle.FinalizeCrObj();
    EXPECT_EQ(&*obstacle.FloorGO, last);
}

TEST_F(Obstacle, StopsAtTheFirstGroupWhoseCountsDoNotFit) {
    // Claims one excluded mesh in the second group, where none is marked. The first group is
    // already built when this is noticed, and its object remains.
    obstacle.NoOfMeshesToBeExcludedInGroup[1] = 1;
    EXPECT_THROW(obstacle.FinalizeCrObj(), Failure);
    EXPECT_EQ(engine.Objects.ActiveComponents<MeshFilter>().size(), 1u);

    EXPECT_THROW(obstacle.SetVariables(-1, 0, 1, Shared<int>({1}), meshes, looks), Failure);
    EXPECT_THROW(obstacle.SetVariables(0, 0, 1, Shared<int>({}), meshes, looks), Failure);
}

TEST_F(Obstacle, GetsASlabFromAJumpDeathScriptBesideIt) {
    obstacle.Object().Add<JumpDeathObstacleScr>();
    engine.Step();
    ASSERT_EQ(obstacle.ObstacleLimits->NoOfMeshAdded, 1);
    // Six faces of two triangles each make a closed box.
    EXPECT_EQ(obstacle.ObstacleLimits->Mesh(0).NoOfTriangles(), 12);
    EXPECT_EQ(obstacle.ObstacleLimits->Mesh(0).Vertices[5], (Vec3{2.553f, 1.1396f, 0.24f}));
    EXPECT_EQ(engine.Guard.NoOfAbandoned(), 0);

    // This object has no obstacle for the script to work on, so the script is abandoned, and the
    // exception does not leave the step.
    engine.Objects.Create("Elsewhere").Add<JumpDeathObstacleScr>();
    engine.Step();
    EXPECT_EQ(engine.Guard.NoOfAbandoned(), 1);
}

TEST(ObstacleCreator, FiresTheSignalsStrictlyWithinReachOfTheBall) {
    TestEngine engine;
    auto& creator = engine.Objects.Create("Obstacles").Add<ObstacleCreatorScr>();
    engine.Step();
    creator.CrSignalList.emplace(ObstacleCreatorScr::MaxNoOfSignals);
    // The ball will stand at x 10, which puts the signals at distances 0, 5 and 4.9. The one at
    // exactly 5 is out of reach, leaving obstacles 7 and 9.
    for (const auto& [x, obstacleNo] : {std::pair{10.0f, 7}, {15.0f, 8}, {5.1f, 9}}) {
        const std::int64_t signal = creator.CrSignalList->AddNewItem();
        creator.CrSignal[signal] = AxisX * x;
        creator.CrSignalONo[signal] = obstacleNo;
    }
    // Without a ball nothing is in reach, and asking is allowed.
    EXPECT_TRUE(creator.ObstaclesInReach().empty());

    creator.MainBall = engine.Objects.Create("Ball");
    creator.MainBall->Placement.Position = AxisX * 10;
    engine.Step();
    EXPECT_EQ(creator.ObstaclesInReach(), (std::vector{7, 9}));
    EXPECT_EQ(engine.Guard.NoOfAbandoned(), 0);
}

}  // namespace

}  // namespace blockwright
