/*
 * Checks what a camera makes of lines and triangles by the vertices it would draw. Each test adds
 * objects to the fixture's engine, then `Drawn` puts the faces and after them the ribbons on one
 * sheet and hands back the first batch. The tests count these vertices, since each ribbon takes a
 * fixed number, or look at where they lie on the screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/desktop/picture/Faces.h"
#include "platform/desktop/picture/Ribbons.h"
#include "platform/scene/Line.h"
#include "platform/scene/MeshComponents.h"
#include "tests/support/TestEngine.h"

namespace blockwright {
namespace {

constexpr std::size_t VerticesPerRibbon = 6;

class CameraPicture : public testing::Test {
protected:
    CameraPicture() {
        View.Viewport = {-100, 50, 800, 600};
        View.Object().Placement = {{5, 5, -5}, Quat::Facing({-1, -1, 2}, AxisY)};
    }

    Line& AddLine(Vec3 from, Vec3 to, float dashPeriod = 0) {
        Line& line = World.Objects.Create("Line").Add<Line>();
        line.Points = {from, to};
        line.StartWidth = line.EndWidth = 0.05f;
        line.Look = World.Materials.Add("Line", {Colour::Hex(0), dashPeriod});
        return line;
    }

    void AddTriangle(const Triangle& corners) {
        SceneObject& face = World.Objects.Create("Face");
        face.Add<MeshFilter>().Mesh = MakeMesh({corners.begin(), corners.end()}, {0, 1, 2});
        face.Add<MeshRenderer>().Look = World.Materials.Add("Face", {Colour::Hex(0xFFFFFF)});
    }

    // Only the first batch is returned, so a test must not mix things that land in different
    // batches.
    std::vector<Vertex> Drawn() const {
        Sheet sheet;
        AddFaces(World.Objects, Lens(View), sheet);
        AddRibbons(World.Objects, Lens(View), 1, sheet);
        return sheet.Batches.empty() ? std::vector<Vertex>{} : sheet.Batches.front().Vertices;
    }

    TestEngine World;
    // The initialiser creates the camera in `World`, so `World` has to be declared first.
    Camera& View = World.Objects.Create("Camera").Add<Camera>();
};

TEST_F(CameraPicture, AFaceIsDrawnFromItsFrontAloneWhereThePointerFindsIt) {
    const Triangle facingFront{{{0, 0, 0}, {0, 3, 0}, {2, 0, 0}}};
    AddTriangle(facingFront);
    // The same outline one unit further on, with its corners in the opposite order: it shows its
    // back and adds no vertices.
    AddTriangle({{{0, 0, 1}, {2, 0, 1}, {0, 3, 1}}});

    for (const bool orthographic : {false, true}) {
        View.Orthographic = orthographic;
        const std::vector<Vertex> vertices = Drawn();
        ASSERT_EQ(vertices.size(), 3u);
        for (int corner = 0; corner < 3; ++corner) {
            const Spot spot = vertices[corner].Position;
            // Positions are still multiplied by w; only the quotient is a place on the screen.
            EXPECT_NEAR(spot.x / spot.w, View.WorldToScreenPoint(facingFront[corner]).x, 0.01);
            EXPECT_NEAR(spot.y / spot.w, View.WorldToScreenPoint(facingFront[corner]).y, 0.01);
            EXPECT_LT(std::abs(spot.Depth), spot.w);
        }
    }
}

TEST_F(CameraPicture, OverlappingDashedLinesShareTheirGaps) {
    const auto noOfDistinctDashes = [this] {
        std::set<long> middles;
        const std::vector<Vertex> vertices = Drawn();
        for (std::size_t first = 0; first < vertices.size(); first += VerticesPerRibbon) {
            // The sum is twice the dash's middle. Rounded, dashes in the same place become one
            // entry of the set.
            middles.insert(std::lround(vertices[first].Position.x + vertices[first + 2].Position.x));
        }
        return middles.size();
    };
    AddLine({0, 1, 0}, {3, 1, 0}, 0.5f);
    EXPECT_EQ(noOfDistinctDashes(), 7u);

    // Runs the other way. From 0.7 to 2.3 the multiples of 0.5 are 1, 1.5 and 2, hence three
    // dashes, in places that the first line already has.
    AddLine({2.3f, 1, 0}, {0.7f, 1, 0}, 0.5f);
    EXPECT_EQ(Drawn().size(), (7 + 3) * VerticesPerRibbon);
    EXPECT_EQ(noOfDistinctDashes(), 7u);
}

TEST_F(CameraPicture, OnlyEnabledLinesOnItsLayersAndAheadOfItAreDrawn) {
    View.Object().Placement = {};
    AddLine({0, 0, 1}, {1, 0, 1}).Enabled = false;
    AddLine({0, 0, 1}, {1, 0, 1}).Object().Layer = 8;
    AddLine({0, 0, -1}, {1, 0, -1});
    EXPECT_TRUE(Drawn().empty());

    // Passes beside the camera from behind to ahead. Without a cut, the part behind would be
    // projected mirrored, to the left of the centre.
    AddLine({1, 0, -5}, {1, 0, 5});
    ASSERT_EQ(Drawn().size(), VerticesPerRibbon);
    for (const Vertex& vertex : Drawn()) EXPECT_GT(vertex.Position.x, View.Viewport.Centre().x);
}

}  // namespace
}  // namespace blockwright
