/*
 * Checks the triangulator that links points into triangles as they are inserted, together with the
 * barrier lines that its links may not cross. Barriers are tested alone first, then through the
 * triangulator's DCL. A triangulator test sets any normal, barriers or excluded solid before it
 * inserts points, then reads the links, the triangle count or the area of the mesh made from them.
 */
#include <gtest/gtest.h>

#include "platform/services/SeededRandom.h"
#include "tests/support/Expectations.h"
#include "tests/support/Measures.h"
#include "tests/support/Shapes.h"

namespace blockwright {
namespace {

using Triangulator = CollectionV2NodeLinkForobj3d;

// Returns one node index per point, in the order given, so that tests can name nodes by the
// position of their point.
std::vector<std::int64_t> Insert(Triangulator& triangulator, const std::vector<Vec3>& points) {
    std::vector<std::int64_t> nodes;
    for (const Vec3 point : points) nodes.push_back(triangulator.InsertAPointInCOnnectionSystem(point));
    return nodes;
}

TEST(BarrierLines, BlockSegmentsAwayFromTheirEnds) {
    DontCrossLinesCollection lines(1);
    lines.InsertALine({0, 0, 0}, {2, 0, 0});
    EXPECT_FALSE(lines.LineCanCross({1, -1, 0}, {1, 1, 0}, true));
    EXPECT_FALSE(lines.LineCanCross({1, -0.02f, 0}, {1, 0.02f, 0}, false));
    EXPECT_FALSE(lines.LineCanCross({2, -1, 0}, {2, 1, 0}, true)) << "over the line's end";
    // Starting 0.0005 below the line counts as starting on it, whereas the 0.02 above is far
    // enough to count as crossing.
    EXPECT_TRUE(lines.LineCanCross({1, -0.0005f, 0}, {1, 1, 0}, true));
    EXPECT_TRUE(lines.LineCanCross({1, 0, 0}, {3, 0, 0}, true)) << "along the line";
    EXPECT_FALSE(lines.PtIsInsideThisDCL({1, 0.1f, 0}));
    // The collection was made for one line, so a second does not fit.
    EXPECT_THROW(lines.InsertALine({}, AxisY), Failure);
}

TEST(BarrierLines, EncloseWhatTheyWindAround) {
    DontCrossLinesCollection lines(12);
    lines.InsertLines(Tile{0, 0, 5, 5}.Sides());
    lines.InsertLines(Tile{3, 3, 4, 4}.Sides());
    // The x values run from 2 down to 1, so this square winds the other way and cancels the outer
    // one: 1 - 1 = 0 turns at (1.5, 1.5), against 1 + 1 = 2 at (3.5, 3.5).
    lines.InsertLines(Tile{2, 1, 1, 2}.Sides());
    EXPECT_TRUE(lines.PtIsInsideThisDCL({3.5f, 3.5f, 0})) << "two turns";
    EXPECT_FALSE(lines.PtIsInsideThisDCL({1.5f, 1.5f, 0})) << "a hole";
    EXPECT_TRUE(lines.PtIsInsideThisDCL({1, 1.5f, 0})) << "on a line";
    // A ray from here along the hole's side at x = 1 would run through that side's ends, where
    // crossings are easily miscounted.
    EXPECT_TRUE(lines.PtIsInsideThisDCL({1, 1.0f / 3, 0})) << "in line with a side";
    EXPECT_FALSE(lines.PtIsInsideThisDCL({6, 1, 0}));
}

TEST(Triangulator, LinksEachNewPointToItsSurroundings) {
    Triangulator graph(20);
    graph.StandardNormalForTriangle = -AxisZ;
    const auto nodes = Insert(graph, {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}});
    // Nodes are handed out from the top of the capacity down, so the first of 20 is 19.
    EXPECT_EQ(nodes.front(), 19);
    EXPECT_TRUE(graph.TriangleIsExisting(nodes[2], nodes[0], nodes[1]));
    // A point this close to an existing node yields that node instead of a new one.
    EXPECT_EQ(graph.InsertAPointInCOnnectionSystem({4, 0.00005f, 0}), nodes[1]);

    Insert(graph, {{1, 1, 0}});
    EXPECT_EQ(graph.TriangleList.NoOfItems, 3) << "a point within splits the triangle";
    Insert(graph, {{2, 0, 0}});
    // The split link lies on the border with one triangle beside it, which becomes two: 3 - 1 + 2
    // = 4.
    EXPECT_EQ(graph.TriangleList.NoOfItems, 4) << "a point on a link splits the link";
    EXPECT_TRUE(graph.ANodeIsInBetween(nodes[0], nodes[1]));
    EXPECT_EQ(graph.NLCompConn->NodePoints(), graph.NodePoints());
    EXPECT_TRUE(Near(graph.CreateMeshFromData()->Normals[0], -AxisZ));

    graph.Reset();
    EXPECT_EQ(graph.CreateMeshFromData()->NoOfTriangles(), 0);
    // Reset makes the nodes available again in the same order, so three new points get the same
    // three indices.
    EXPECT_EQ(Insert(graph, {{7, 7, 0}, {8, 7, 0}, {9, 7, 0}}), nodes);
}

TEST(Triangulator, TheCompanionFindsANodeThatNoLinkLeadsTo) {
    BasicNodeConnectionForO3d graph(10);
    graph.InsertAPointInCOnnectionSystem({});
    const std::int64_t loose = graph.InsertAPointInCOnnectionSystem(AxisX, /*DontConnect=*/true);
    // The node has no links, so a search that follows links from the first node cannot reach it.
    // Missing it would create a duplicate.
    EXPECT_EQ(graph.InsertAPointInCOnnectionSystem(AxisX), loose);
}

TEST(Triangulator, AShorterLinkDisplacesALongerOneButNotABarrier) {
    for (const bool barred : {false, true}) {
        Triangulator graph(20);
        if (barred) graph.DCL.InsertALine({0, 0, 0}, {4, 0, 0});
        // These are the corners of a rhombus whose diagonals are 4 and 2 long. Whichever diagonal
        // stays, it divides the rhombus into two triangles.
        const auto nodes = Insert(graph, {{0, 0, 0}, {4, 0, 0}, {2, 0, 1}, {2, 0, -1}});
        EXPECT_EQ(graph.FindLink(nodes[0], nodes[1]) != NoItem, barred);
        EXPECT_EQ(graph.FindLink(nodes[2], nodes[3]) != NoItem, !barred);
        EXPECT_EQ(graph.TriangleList.NoOfItems, 2);
    }
}

TEST(Triangulator, LeavesOutWhatIsInsideAnExcludedSolid) {
    const auto pillar = BoxSolid({1, 1, -1}, {2, 2, 1});
    Triangulator graph(50);
    graph.StandardNormalForTriangle = AxisZ;
    graph.ExcludeO3d2 = pillar.get();
    graph.DCL.InsertLines(Tile{1, 1, 2, 2}.Sides());
    EXPECT_EQ(graph.InsertAPointInCOnnectionSystem({1.5f, 1.5f, 0}), NoItem);
    Insert(graph, Tile{0, 0, 3, 3}.Corners());
    Insert(graph, Tile{1, 1, 2, 2}.Corners());
    graph.AddMissingLinks();
    // The tile of 9 less the pillar's section of 1. The pillar's own corners are accepted, since
    // they lie on its surface and not inside.
    EXPECT_EQ(Area(*graph.CreateMeshFromData()), 8);

    graph.SetDontCrossLinesViaOwnEdge();
    EXPECT_EQ(graph.Edge->LinkList.NoOfItems, 8);
    // The four lines inserted by hand stay, and the edge adds its eight, four around the tile and
    // four around the hole.
    EXPECT_EQ(graph.DCL.NoOfItems, 12);
}

TEST(Triangulator, CoversARegionWhateverPointsFallInIt) {
    SeededRandom random(Seed{3});
    Triangulator graph(200);
    for (int run = 0; run < 40; ++run) {
        graph.TriangulateRegion(Tile{0, 0, 3, 3}.Sides(), AxisZ);
        // Steps of a fifth from 0 to 3 let points fall on the border, on links and on one another,
        // the cases where a triangulation easily leaves gaps or overlaps.
        const auto fifth = [&] { return static_cast<float>(random.IntBelow(0, 16)) / 5; };
        for (int point = 0; point < 20; ++point) graph.InsertAPointInCOnnectionSystem({fifth(), fifth(), 0});
        graph.AddMissingLinks();
        // One graph serves all the runs, so triangles left from an earlier region would also show
        // up as a wrong area.
        EXPECT_NEAR(Area(*graph.CreateMeshFromData()), 9, 1e-4) << run;
    }
}

TEST(Triangulator, FindsTheApexOfTheShortestTriangle) {
    Triangulator graph(10);
    const auto node = [&](float x, float y) { return graph.CreateNewNodeO3d({x, y, 0}, false); };
    const std::int64_t left = node(0, 0);
    const std::int64_t right = node(2, 0);
    const std::int64_t above = node(1, 1);
    const std::int64_t below = node(1, -2);
    EXPECT_EQ(graph.NodeForShortestTriangle(left, right), above);
    // With a base of 2, the triangle to above measures 2 + 2√2 ≈ 4.8 around and the one to below 2
    // + 2√5 ≈ 6.5. The new link at y = 0.5 cuts off the nearer apex, so the farther one must win.
    graph.CreateNewLink(node(-9, 0.5f), node(9, 0.5f));
    EXPECT_EQ(graph.NodeForShortestTriangle(left, right), below);
}

}  // namespace
}  // namespace blockwright
