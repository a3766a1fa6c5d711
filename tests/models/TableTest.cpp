/*
 * Pins down the models of the table, partly by rules that each solid must keep and partly by exact
 * counts over groups or over all faces. The solids are built once, in Table, and the tests read
 * them from there. Small measures turn a solid or a face into a number or a key, the counting
 * helpers gather these into sorted maps, and the tests compare the maps with the expected figures.
 * A deliberate change to a model therefore shows up in several of these figures at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ModelFigures.h"
#include "models/ModelTable.h"
#include "solids/Obj3dMiscFunctions.h"
#include "tests/support/Expectations.h"
#include "tests/support/Measures.h"

namespace blockwright {
namespace {

using Names = std::vector<std::string>;
/// For each value, how often it occurs.
using Counts = std::map<int, int>;
using Range = std::pair<int, int>;

// Built at the first call and then shared by the tests that follow in the same run. The pointers
// allow changes to the solids, but a test that made one would alter what later tests see, so a
// solid to be changed must come from BuildModel instead.
const std::map<ModelId, std::shared_ptr<Obj3dCls>>& Table() {
    static const auto table = [] {
        std::map<ModelId, std::shared_ptr<Obj3dCls>> solids;
        for (const ModelId id : ModelIds()) solids[id] = BuildModel(id);
        return solids;
    }();
    return table;
}

std::vector<RenderMesh> FacesOf(const Obj3dCls& solid) {
    std::vector<RenderMesh> faces;
    for (std::int64_t face = 0; face < solid.NoOfMeshAdded; ++face) faces.push_back(solid.Mesh(face));
    return faces;
}

// The names come out in ascending order of id, because the table is a sorted map, so callers can
// compare them with a plain list.
Names ModelsWhere(bool (*holds)(const Obj3dCls&)) {
    Names names;
    for (const auto& [id, solid] : Table()) {
        if (holds(*solid)) names.push_back(ToString(id));
    }
    return names;
}

// The key type follows from what the measure returns, so a number, a slope or a whole index list
// can be counted alike. The call inside decltype is not evaluated; it serves for its type alone.
template <typename Measure>
auto CountFacesBy(Measure measure) {
    std::map<decltype(measure(RenderMesh{})), int> counts;
    for (const auto& [id, solid] : Table()) {
        for (const RenderMesh& face : FacesOf(*solid)) ++counts[measure(face)];
    }
    return counts;
}

Counts CountModelsBy(int group, std::int64_t (*measure)(const Obj3dCls&)) {
    Counts counts;
    for (const ModelId id : ModelIds(group)) ++counts[static_cast<int>(measure(*Table().at(id)))];
    return counts;
}

// Takes the least and the greatest value from the two ends of the sorted map: {{5, 1}, {6, 21}}
// gives {5, 6}. The counts must not be empty, as neither end would then exist.
Range RangeOf(const Counts& counts) {
    return {counts.begin()->first, counts.rbegin()->first};
}

std::int64_t NoOfFaces(const Obj3dCls& solid) {
    return solid.NoOfMeshAdded;
}
std::int64_t NoOfTriangles(const Obj3dCls& solid) {
    return std::ssize(solid.AllTriangles());
}
std::int64_t NoOfPoints(const Obj3dCls& solid) {
    return solid.OutlineGraph().NodeList.NoOfItems;
}
std::int64_t NoOfVertices(const Obj3dCls& solid) {
    std::int64_t count = 0;
    for (const RenderMesh& face : FacesOf(solid)) count += std::ssize(face.Vertices);
    return count;
}
// With whole coordinates, six times the volume of a closed solid is a whole number, so the
// rounding only removes float error. A unit cube gives 6 and half of one gives 3.
std::int64_t VolumeInSixths(const Obj3dCls& solid) {
    return std::llround(6 * Volume(solid));
}

/// True when every coordinate is a multiple of the step and inside the building space.
bool LiesOnGrid(const Obj3dCls& solid, float step) {
    // The remainder can be compared with zero exactly, because halves and whole numbers have exact
    // floats.
    const auto fits = [step](float value) { return value >= 0 && value <= 3 && std::fmod(value, step) == 0; };
    // Looking at the first end of each side is enough: in a closed outline every corner is the
    // first end of some side.
    return std::ranges::all_of(OutlineSidesOf(solid),
                               [&](const auto& side) { return std::ranges::all_of(side.first.first, fits); });
}

// Where triangles fit side to side, each directed side occurs once and its reverse occurs too. If
// one triangle runs from 0 to 2 and its neighbours from 2 to 1 and from 1 to 0, none of the three
// sides finds its reverse, and that is a T-junction.
bool HasUnmatchedSide(const Obj3dCls& solid) {
    const std::map<Side, int> sides = SidesOf(solid.AllTriangles());
    return std::ranges::any_of(sides, [&](const auto& side) {
        return side.second != 1 || !sides.contains({side.first.second, side.first.first});
    });
}

TEST(ModelTable, NumbersItsGroupsWithOneGap) {
    const int ends[]{22, 37, 44, 49};
    std::vector<ModelId> expected;
    for (int group = 1; group <= NoOfModelGroups; ++group) {
        for (int number = 0; number < ends[group - 1]; ++number) expected.push_back({group, number});
    }
    // The gap stays in the numbering: 4:34 follows 4:32, and group 4 has 48 models although its
    // numbers run to 48 from 0.
    std::erase(expected, ModelId{4, 33});
    EXPECT_EQ(ModelIds(), expected);
}

TEST(ModelTable, EveryModelIsOneClosedSolidOfModestSize) {
    for (const auto& [id, solid] : Table()) {
        SCOPED_TRACE(ToString(id));
        EXPECT_TRUE(LiesOnGrid(*solid, 0.5f));
        EXPECT_TRUE(IsClosed(*solid));
        EXPECT_TRUE(HasOneMeshPerPlaneAndFacing(*solid));
        // Sharing a corner is not enough here, so two bodies that touch at a single point, or a
        // cavity inside a solid, would count as a second sheet.
        EXPECT_EQ(NoOfSheets(solid->AllTriangles()), 1);
        EXPECT_LE(solid->OutlineGraph().LinkList.NoOfItems, 44);
        EXPECT_LE(MostSidesAtAPlace(OutlineSidesOf(*solid)), 6);
    }
}

TEST(ModelTable, EveryFaceHasTheSolidBehindItAndNothingInFront) {
    // A face with solid on both sides, or a slit of two faces back to back, is no boundary.
    constexpr float Offset = 0.01f;
    for (const auto& [id, solid] : Table()) {
        const std::vector<Triangle> triangles = solid->AllTriangles();
        for (const auto& [a, b, c] : triangles) {
            const Vec3 middle = (a + b + c) / 3;
            // Outward is taken from the order of the corners, so a triangle wound the wrong way
            // round fails both checks below. The small offset moves the point off the triangle
            // itself, as Encloses requires.
            const Vec3 outward = Normalised(Cross(b - a, c - a)) * Offset;
            EXPECT_TRUE(Encloses(triangles, middle - outward)) << ToString(id) << " behind " << middle;
            EXPECT_FALSE(Encloses(triangles, middle + outward)) << ToString(id) << " in front of " << middle;
        }
    }
}

TEST(ModelTable, EveryFaceIsACleanMesh) {
    for (const auto& [id, solid] : Table()) {
        SCOPED_TRACE(ToString(id));
        for (const RenderMesh& face : FacesOf(*solid)) {
            EXPECT_EQ(PlacesOf(face).size(), face.Vertices.size()) << "a vertex repeats or is unused";
            EXPECT_LE(face.NoOfTriangles(), 12);
            EXPECT_LE(MostSidesAtAPlace(SidesOf(face.AllTriangles())), 7);
            // The face's first normal stands for all of it. When each triangle agrees with it, the
            // triangles face one way and none is wound backwards.
            for (const auto& [a, b, c] : face.AllTriangles())
                EXPECT_TRUE(Near(Normalised(Cross(b - a, c - a)), face.Normals[0]));
        }
    }
}

TEST(ModelTable, OnlyAFewModelsHaveHalfCoordinatesOrTJunctions) {
    // A step of 1 finds the solids with a half somewhere; the closed-solid test has already
    // allowed them a step of 0.5.
    EXPECT_EQ(ModelsWhere([](const Obj3dCls& solid) { return !LiesOnGrid(solid, 1); }),
              (Names{"4:26", "4:27", "4:34"}));
    EXPECT_EQ(ModelsWhere(HasUnmatchedSide), (Names{"4:45", "4:46"}));
}

TEST(ModelTable, OnlySixPairsAreTheSameSolid) {
    Names pairs;
    for (const auto& [firstId, first] : Table()) {
        for (const auto& [secondId, second] : Table()) {
            // Taking the lower id first leaves out a solid's comparison with itself and meets each
            // pair once, so 2:28=2:27 is not listed as well.
            if (firstId >= secondId || !Obj3dMiscFunctions::O3dO3dIsSame(*first, *second)) continue;
            pairs.push_back(ToString(firstId) + "=" + ToString(secondId));
            // Stricter than being the same solid: the triangles must be equal one by one and in
            // the same order.
            EXPECT_EQ(first->AllTriangles(), second->AllTriangles()) << pairs.back();
        }
    }
    EXPECT_EQ(pairs, (Names{"2:27=2:28", "2:31=2:36", "2:34=2:35", "3:16=3:17", "4:30=4:31", "4:45=4:46"}));
}

// The ranges hold the least and the greatest value in a group, and ByFaces tells how many models
// have a given number of faces. In group 1, one model has five faces and 21 have six, which makes
// its 22 models.
TEST(ModelTable, GroupsGrowInSize) {
    const struct {
        int Group;
        Range Vertices, Triangles, Points;
        Counts ByFaces;
    } groups[]{
        {1, {18, 24}, {8, 12}, {6, 8}, {{5, 1}, {6, 21}}},
        {2, {24, 56}, {12, 36}, {8, 20}, {{6, 2}, {7, 1}, {8, 22}, {9, 6}, {10, 6}}},
        {3,
         {24, 88},
         {12, 56},
         {8, 30},
         {{6, 3}, {7, 3}, {8, 3}, {9, 7}, {10, 9}, {11, 6}, {12, 8}, {13, 4}, {14, 1}}},
        {4,
         {24, 88},
         {12, 52},
         {8, 28},
         {{6, 1}, {7, 1}, {8, 6}, {9, 6}, {10, 10}, {11, 15}, {12, 4}, {13, 2}, {14, 2}, {15, 1}}},
    };
    for (const auto& expected : groups) {
        SCOPED_TRACE(expected.Group);
        EXPECT_EQ(RangeOf(CountModelsBy(expected.Group, NoOfVertices)), expected.Vertices);
        EXPECT_EQ(RangeOf(CountModelsBy(expected.Group, NoOfTriangles)), expected.Triangles);
        EXPECT_EQ(RangeOf(CountModelsBy(expected.Group, NoOfPoints)), expected.Points);
        EXPECT_EQ(CountModelsBy(expected.Group, NoOfFaces), expected.ByFaces);
    }
}

// The keys are sixths of a unit volume: {12, 7} in group 1 stands for seven models of volume 2.
TEST(ModelTable, GroupsGrowInVolume) {
    EXPECT_EQ(CountModelsBy(1, VolumeInSixths), (Counts{{3, 1}, {6, 10}, {9, 4}, {12, 7}}));
    EXPECT_EQ(CountModelsBy(2, VolumeInSixths), (Counts{{12, 1}, {15, 4}, {18, 13}, {21, 1}, {24, 18}}));
    const Counts third{{12, 1}, {18, 3}, {21, 5}, {24, 6}, {27, 3}, {30, 8}, {33, 4},
                       {36, 3}, {39, 2}, {42, 6}, {48, 1}, {52, 1}, {54, 1}};
    EXPECT_EQ(CountModelsBy(3, VolumeInSixths), third);

    const Counts fourth = CountModelsBy(4, VolumeInSixths);
    // The bounds are given in whole units and scaled to the keys: 1.5 to 8 takes in the keys 9 to
    // 48. Both ends belong to the band.
    const auto modelsBetween = [&](double least, double most) {
        int count = 0;
        for (const auto& [sixths, models] : fourth)
            count += sixths >= 6 * least && sixths <= 6 * most ? models : 0;
        return count;
    };
    EXPECT_EQ(RangeOf(fourth), Range(9, 111));
    // The three bands hold 35, 5 and 8 models, which is all 48 of the group, so no volume lies in
    // the gaps between them.
    EXPECT_EQ(modelsBetween(1.5, 8), 35);
    EXPECT_EQ(modelsBetween(9, 10), 5);
    EXPECT_EQ(modelsBetween(13, 18.5), 8);
}

TEST(ModelTable, HasItsMixOfFaces) {
    // Each complete table in this test adds up to the same 1381 faces, so a face gained or lost
    // anywhere upsets all of them.
    const std::map<std::array<int, 3>, int> bySlope{
        {{0, 0, 1}, 1208}, {{0, 1, 1}, 149}, {{0, 1, 2}, 21}, {{0, 1, 3}, 1}, {{0, 2, 3}, 2}};
    EXPECT_EQ(CountFacesBy(SlopeOf), bySlope);
    EXPECT_EQ(
        CountFacesBy([](const RenderMesh& face) { return static_cast<int>(face.Vertices.size()); }),
        (Counts{
            {3, 28}, {4, 813}, {5, 79}, {6, 170}, {7, 129}, {8, 109}, {9, 20}, {10, 27}, {12, 4}, {14, 2}}));
    EXPECT_EQ(CountFacesBy([](const RenderMesh& face) { return NoOfRegions(face.AllTriangles()); }),
              (Counts{{1, 1316}, {2, 65}}));
    EXPECT_EQ(CountFacesBy(NoOfHoles), (Counts{{0, 1380}, {1, 1}}));

    const auto byIndices = CountFacesBy([](const RenderMesh& face) { return face.Triangles; });
    // The lists are compared as they stand. These two both cut four vertices into two triangles,
    // the first along 0-2 and the second along 0-3; the same cut listed in another order would
    // have a key of its own.
    EXPECT_EQ(byIndices.at({2, 0, 1, 3, 0, 2}), 580);
    EXPECT_EQ(byIndices.at({3, 0, 2, 1, 0, 3}), 138);
}

TEST(ModelTable, HasFiftyPlanesWithAFaceOfEachFacing) {
    std::int64_t oppositeFaces = 0;
    for (const auto& [id, solid] : Table()) {
        const std::vector<RenderMesh> faces = FacesOf(*solid);
        for (const RenderMesh& face : faces) {
            oppositeFaces += std::ranges::count_if(
                faces, [&](const RenderMesh& other) { return AreOpposite(face, other); });
        }
    }
    // The inner count meets every pair twice, once from each of its faces, so 50 planes give 100.
    EXPECT_EQ(oppositeFaces, 2 * 50);
}

TEST(ModelTable, BuildsTheDrawnEntriesAsDrawn) {
    const Obj3dCls& cube = *Table().at({1, 8});
    ASSERT_EQ(cube.NoOfMeshAdded, 6);
    for (const RenderMesh& face : FacesOf(cube)) {
        EXPECT_EQ(face.Vertices.size(), 4u);
        EXPECT_EQ(face.NoOfTriangles(), 2);
        // The middle of a unit cube's face lies half a unit from the cube's centre, so twice the
        // difference is the outward unit normal: (0.5, 1, 0.5) gives (0, 1, 0).
        const Vec3 centre = (face.Vertices[0] + face.Vertices[1] + face.Vertices[2] + face.Vertices[3]) / 4;
        EXPECT_TRUE(Near(face.Normals[0], (centre - Vec3{0.5f, 0.5f, 0.5f}) * 2));
    }

    // The frustum's 38 sixths are a volume of six and a third, while 18 is three whole cubes.
    const std::pair<ModelId, std::int64_t> sixths[]{
        {{1, 8}, 6}, {{1, 5}, 3}, {{1, 0}, 9}, {{2, 0}, 18}, {{4, 19}, 38}};
    for (const auto& [id, volume] : sixths)
        EXPECT_EQ(VolumeInSixths(*Table().at(id)), volume) << ToString(id);

    // The frustum's base has a hole where the column passes; the column's sides and the wings are in two
    // pieces.
    const Obj3dCls& frustum = *Table().at({4, 19});
    EXPECT_EQ(frustum.Outline(7).GetSPts().size(), 8u);
    EXPECT_TRUE(frustum.Outline(7).HasSeparateGroup());
    EXPECT_TRUE(frustum.Outline(0).HasSeparateGroup());
    EXPECT_TRUE(Table().at({3, 24})->Outline(6).HasSeparateGroup());
    // The face in one piece, to show that HasSeparateGroup can also answer no.
    EXPECT_FALSE(frustum.Outline(10).HasSeparateGroup());
}

// Faces are addressed by number elsewhere in these tests, so their order matters as well as their
// shape. The indices here make the triangles 4 1 2 and 5 3 0, which share no vertex: the two wings
// are separate pieces of one face.
TEST(ModelTable, KeepsTheOrderOfFacesVerticesAndIndices) {
    const RenderMesh& wings = Table().at({3, 24})->Mesh(6);
    EXPECT_EQ(wings.Vertices,
              (std::vector<Vec3>{{3, 0, 2}, {0, 0, 2}, {1, 1, 2}, {2, 1, 2}, {1, 0, 2}, {2, 0, 2}}));
    EXPECT_EQ(wings.Triangles, (std::vector<std::int32_t>{4, 1, 2, 5, 3, 0}));
}

}  // namespace
}  // namespace blockwright
