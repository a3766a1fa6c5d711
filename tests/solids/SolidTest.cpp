/*
 * Checks a solid built of separate face meshes: how it grows, shows itself in a scene, is written
 * out and is turned into plain numbers. The box from BoxSolid, with six faces of two triangles
 * each, supplies many of the expected counts. Tests that need scene objects or written files
 * construct a TestEngine first and read the results back from it.
 */
#include <gtest/gtest.h>

#include "platform/scene/MeshComponents.h"
#include "solids/Obj3dCreationCls.h"
#include "solids/aids/EdgeLineForO3d.h"
#include "solids/aids/NoteWriter.h"
#include "solids/aids/SerializerScr.h"
#include "solids/aids/TestScrFor3dObj.h"
#include "tests/support/Expectations.h"
#include "tests/support/Measures.h"
#include "tests/support/Shapes.h"
#include "tests/support/TestEngine.h"

namespace blockwright {
namespace {

TEST(Solid, GrowsKeepingItsMeshesButNotItsOutlines) {
    const auto solid = BoxSolid({}, {1, 1, 1});
    const MeshPtr first = solid->MeshArr[0];
    EXPECT_EQ(solid->InsertMesh(Tile{0, 0, 1, 1}.Mesh()), 7);
    EXPECT_EQ(solid->MeshArr.Length(), 16);
    EXPECT_EQ(solid->MeshArr[0], first);
    // Adding a face leaves the solid without usable outlines, so asking for one must throw rather
    // than return a stale one.
    EXPECT_THROW(solid->Outline(0), Failure);

    const auto copy = Obj3dMiscFunctions::CopyO3d(*solid);
    EXPECT_EQ(copy->AllTriangles(), solid->AllTriangles());
    EXPECT_NE(copy->MeshArr[0], first);
}

TEST(Solid, ShowsHidesAndDestroysItsFaces) {
    TestEngine engine;
    const MaterialPtr look = engine.Materials.Add(FaceMaterialPath, {});
    const auto solid = BoxSolid({}, {1, 1, 1});
    // There are no scene objects to switch off until CreateGOToEachMesh has run.
    EXPECT_THROW(solid->InactivateAllMesh(), Failure);

    solid->CreateGOToEachMesh();
    solid->DeleteMeshByNo(2);
    // Deletion closes the gap: the fourth face moves from place 3 to 2, but its object keeps the
    // name it was given at creation, M3.
    const Ref<SceneObject> moved = solid->GOForMeshes[2];
    EXPECT_EQ(engine.Objects.NoOfObjects(), 5U);
    EXPECT_EQ(moved->Name, "M3");
    EXPECT_EQ(moved->Find<MeshFilter>()->Mesh, solid->MeshArr[2]);
    EXPECT_EQ(moved->Find<MeshRenderer>()->Look, look);
    EXPECT_TRUE(Near(solid->FaceRegions()[2].Facing(), solid->Mesh(2).Normals[0]));
    // Five faces are left, so 4 is the last valid index.
    EXPECT_THROW(solid->DeleteMeshByNo(5), Failure);

    solid->InactivateAllMesh();
    EXPECT_FALSE(moved->IsActive());
    solid->ActivateAllMesh();
    EXPECT_TRUE(moved->IsActive());
    solid->TurnOffAllMEsh();
    EXPECT_EQ(engine.Objects.NoOfObjects(), 0U);

    // Only the scene objects were destroyed. The five meshes remain and combine into 5 · 2 = 10
    // triangles.
    solid->CombMeshCrGo();
    EXPECT_EQ(engine.Objects.Find("MeshPO")->Find<MeshFilter>()->Mesh->NoOfTriangles(), 10);
}

TEST(SolidBuilders, MakeBoxesThatFaceOutward) {
    std::vector<Vec3> corners;
    // The bits of i pick low or high on x, y and z: 5 is binary 101 and gives {2, 2, 6}.
    for (int i = 0; i < 8; ++i) corners.push_back({i & 1 ? 2.0f : 1, i & 2 ? 4.0f : 2, i & 4 ? 6.0f : 3});
    for (const auto& box : {MiscFunctions::CreateSimple3dObj2({1, 2, 3}, 1, 2, 3),
                            Obj3dCreationCls::SixSidedO3d(corners, {})}) {
        EXPECT_NEAR(Volume(*box), 6, 1e-5);
        EXPECT_TRUE(IsClosed(*box));
        EXPECT_EQ(box->CombReturnMesh()->Box.Max, (Vec3{2, 4, 6}));
    }
}

TEST(SolidBuilders, MakeATubeOfEqualWalls) {
    const auto tube = [](float wallWidth) {
        return Obj3dCreationCls::CylinderO3d(1, 2, wallWidth, {}, {}, 0);
    };
    const auto fine = tube(0.05f);
    ASSERT_EQ(fine->NoOfMeshAdded, 126);
    // The walls alone, without ends: 126 flat strips come to slightly less than the round 2π · 1 ·
    // 2 = 12.566.
    EXPECT_NEAR(Area(*fine), 12.565, 1e-3);
    // The tolerance is just over half the step of 2π / 126 ≈ 0.05, so the walls on either side of
    // the x axis pass and their neighbours would not.
    EXPECT_TRUE(Near(fine->Mesh(0).Normals[0], AxisX, 0.03f));
    EXPECT_TRUE(Near(fine->Mesh(125).Normals[0], AxisX, 0.03f));
    EXPECT_EQ(tube(1.4f)->NoOfMeshAdded, 6);
    EXPECT_EQ(tube(1.5f), nullptr);
    EXPECT_THROW(tube(0), Failure);
}

TEST(NoteWriter, WritesTheStatementsOfEachFace) {
    TestEngine engine;
    engine.Step(33);
    const auto solid = BoxSolid({0.5f, 1.0f / 3, 2}, {1, 1, 3});
    NoteWriter::Main(*solid);
    const std::vector<std::string>& lines = engine.Files.Written.at("TestFile0.5.txt");
    ASSERT_EQ(lines.size(), 116U);
    EXPECT_EQ(lines[2], "VertVar[0] = new Vec3(0.5f, 0.3333333f, 3f);");
    EXPECT_EQ(lines[6], "TrivVar = new int[6]; ");
    EXPECT_EQ(lines[7], "TrivVar[0] = 3;");
    EXPECT_EQ(lines[19], "RetO3d.InsertMesh(MeshV);");

    engine.Files.DiskIsFull = true;
    EXPECT_THROW(NoteWriter::Main(*solid), Failure);
}

TEST(SerializerScr, HoldsTheFacesAsNumbers) {
    const SerializerScr snapshot(*BoxSolid({}, {1, 2, 3}));
    EXPECT_EQ(snapshot.NoOfMeshes, 6);
    EXPECT_EQ(snapshot.NoOfNodes, 4);
    EXPECT_EQ(snapshot.NoOfTris, 2);
    // The first index is the face and the second the node within it, so the counts of nodes and
    // triangles above are per face.
    EXPECT_EQ(snapshot.NodesArr[0][3], (std::array<float, 3>{1, 2, 3}));
    EXPECT_EQ(snapshot.TrisArr[5][1], (std::array<std::int64_t, 3>{1, 0, 3}));
}

TEST(EdgeLineForO3d, ChainsItsPointsByDistance) {
    EdgeLineForO3d edge;
    std::vector<std::int64_t> places;
    for (const float x : {3.0f, 1.0f, 2.0f, -2.0f, 0.5f}) places.push_back(edge.InsertPoint({x, 0, 0}));
    for (std::int64_t& item : places) item = edge.SubPtsArrangement.GetPositionOfItemInChain(item);
    // The distances are 3, 1, 2, 2 and 0.5. The point at -2 ties with the one at 2 and comes after
    // it, as it was inserted later.
    EXPECT_EQ(places, (std::vector<std::int64_t>{4, 1, 2, 3, 0}));
}

}  // namespace
}  // namespace blockwright
