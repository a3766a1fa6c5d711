/*
 * Checks the graphs of nodes, links and triangles that build on the item pools. The flat graph
 * makes a triangle's missing links as it goes, counts the triangles at each link and keeps a set
 * of boundary links, which must follow each creation, deletion and redefinition. The fixture
 * supplies two triangles with a common side, and the later tests cover nodes found by position,
 * moved link ends and the limit of links at a node. The spatial graph is tested for its links and
 * their direction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "geometry/graph/CollectionV2NodeLink.h"
#include "geometry/graph/CollectionV3NodeLink.h"
#include "platform/Failure.h"

namespace blockwright {
namespace {

/// Two triangles that share the side b-c.
struct TwoTriangles : testing::Test {
    // The two ends may be given in either order, since a link is found from both.
    bool OnBoundary(std::int64_t from, std::int64_t to) const {
        return graph.LinkSurfaceEdge.Contains(graph.FindLink(from, to));
    }

    // Must be declared before the numbers below, whose initialisers run in this order and create
    // the nodes and triangles in it.
    CollectionV2NodeLink graph{50};
    const std::int64_t a = graph.CreateNewNode();
    const std::int64_t b = graph.CreateNewNode();
    const std::int64_t c = graph.CreateNewNode();
    const std::int64_t d = graph.CreateNewNode();
    const std::int64_t first = graph.CreateTriangle({a, b, c});
    // Its side from c to b already exists as b-c, so only b-d and d-c are made.
    const std::int64_t second = graph.CreateTriangle({b, d, c});
};

TEST_F(TwoTriangles, EachSideStartsAtTheCornerItLeaves) {
    // The shared link keeps the direction of the triangle that made it, from b to c, though the
    // second triangle runs along it from c to b.
    for (const auto& [from, to, triangles] :
         {std::tuple{a, b, 1}, {b, c, 2}, {c, a, 1}, {b, d, 1}, {d, c, 1}}) {
        const V2Link& side = graph.Links[graph.FindLink(from, to)];
        EXPECT_EQ(side.SNode, from);
        EXPECT_EQ(side.NoOfTrianglesConnected, triangles);
    }
    EXPECT_EQ(graph.LongVar, graph.FindLink(d, c)) << "the link made last";
}

TEST_F(TwoTriangles, ShareALinkThatIsNotOnTheBoundary) {
    EXPECT_EQ(graph.LinkList.NoOfItems, 5);
    // Of the five links only b-c has a triangle on both sides, which leaves four on the boundary.
    EXPECT_EQ(graph.LinkSurfaceEdge.Alist.NoOfItems, 4);
    EXPECT_FALSE(OnBoundary(c, b));
    // The link found through a corner is the side that leaves it: at c this is c-a, which ends at
    // a.
    EXPECT_EQ(graph.Links[graph.GetLinkNoOfTriangleViaNode(first, c)].ENode, a);
    EXPECT_THROW(graph.GetLinkNoOfTriangleViaNode(first, d), Failure);
    // The link b-c already has two triangles and cannot take a third.
    EXPECT_THROW(graph.CreateTriangle({b, c, graph.CreateNewNode()}), Failure);
}

TEST_F(TwoTriangles, RefuseNumbersNotInUse) {
    // Removes a-b and c-a, and node a with them. The side b-c stays because the second triangle
    // still uses it.
    graph.DeleteTriangle(first, false, true);
    EXPECT_THROW(graph.GetLinkNoOfTriangleViaNode(first, a), Failure);
    std::int64_t found = NoItem;
    EXPECT_THROW(graph.LinkIsExisting(a, b, found), Failure) << "a went with its links";
    EXPECT_THROW(graph.CreateTriangle({b, d, a}), Failure);
    EXPECT_THROW(graph.RedefineTriangle(second, b, d, a), Failure);
    EXPECT_EQ(graph.TriangleList.NoOfItems, 1);
    EXPECT_EQ(graph.Triangles[second].Nodes, (std::array{b, d, c})) << "nothing changed before the failure";
}

TEST_F(TwoTriangles, DeletingOneTakesAwayWhatTheFlagsAllow) {
    const struct {
        bool keepLinks, deleteNodes;
        int links, nodes;
    } cases[] = {{false, false, 3, 4}, {false, true, 3, 3}, {true, true, 5, 4}};
    for (const auto& [keepLinks, deleteNodes, links, nodes] : cases) {
        CollectionV2NodeLink copy = graph;
        copy.DeleteTriangle(second, keepLinks, deleteNodes);
        EXPECT_EQ(copy.LinkList.NoOfItems, links);
        EXPECT_EQ(copy.NodeList.NoOfItems, nodes);
        // The boundary is a-b, b-c and c-a in each case: b-c returns to it, and b-d and d-c leave
        // it even when they are kept as links.
        EXPECT_EQ(copy.LinkSurfaceEdge.Alist.NoOfItems, 3);
        EXPECT_TRUE(copy.LinkSurfaceEdge.Contains(copy.FindLink(b, c)));
        EXPECT_THROW(copy.DeleteTriangle(second, keepLinks, deleteNodes), Failure);
    }
}

TEST_F(TwoTriangles, RedefiningOneMovesTheBoundary) {
    // The second triangle now lies on a-b instead of b-c. So a-b has two triangles and leaves the
    // boundary, b-c has one and returns, and d-c is deleted.
    graph.RedefineTriangle(second, b, a, d);
    EXPECT_TRUE(OnBoundary(b, c));
    EXPECT_FALSE(OnBoundary(a, b));
    EXPECT_EQ(graph.FindLink(d, c), NoItem);
}

TEST_F(TwoTriangles, ResetAtTheSameCapacityLeavesThemAsNew) {
    const CollectionV2NodeLink fresh(50);
    graph.Reset(50);
    for (const ArrayLisst* pool : {&graph.NodeList, &graph.LinkList, &graph.TriangleList}) {
        EXPECT_EQ(pool->NoOfItems, 0);
    }
    EXPECT_EQ(graph.LinkSurfaceEdge.Alist.NoOfItems, 0);
    // Compares the lookup array with that of a new graph, since an entry left over could make a
    // removed link seem present.
    EXPECT_TRUE(std::ranges::equal(graph.LinkSurfaceEdge.LongValueLoc, fresh.LinkSurfaceEdge.LongValueLoc));
    EXPECT_EQ(graph.CreateNewNode(), 49);
    // The list in braces is evaluated from left to right, so the other two nodes are 48 and 47.
    EXPECT_EQ(graph.CreateTriangle({49, graph.CreateNewNode(), graph.CreateNewNode()}), 49);
}

TEST_F(TwoTriangles, ALinkMadeBeforeItsTriangleStaysOffTheBoundary) {
    const std::int64_t e = graph.CreateNewNode();
    // Made without a triangle, so the link is not on the boundary. The triangle below finds it and
    // does not add it, while e-b, which the triangle makes itself, goes on.
    graph.CreateNewLink(a, e);
    graph.CreateTriangle({b, a, e});
    EXPECT_FALSE(OnBoundary(a, e));
    EXPECT_TRUE(OnBoundary(e, b));
}

TEST(Graph, FindsTheFirstNodeInReachRatherThanTheNearest) {
    CollectionV2NodeLink graph(50);
    // Starts at 0, a valid number, to show that a failed search sets it to NoItem.
    std::int64_t found = 0;
    EXPECT_FALSE(graph.PointIsExisting({}, found));
    EXPECT_EQ(found, NoItem);

    EXPECT_EQ(graph.CreateNewNodeWithV3({}, 0.5f), 49);
    // Exactly 0.5 from the first node, which is not within a reach of 0.5, so a new node is made.
    EXPECT_EQ(graph.CreateNewNodeWithV3({0.5f, 0, 0}, 0.5f), 48);
    // The node at 0.5 is only 0.1 away, but the first node, at 0.4, is also in reach and is found
    // first.
    EXPECT_EQ(graph.CreateNewNodeWithV3({0.4f, 0, 0}, 0.5f), 49);
    EXPECT_TRUE(graph.PointIsExisting({0.50005f, 0, 0}, found));
    EXPECT_EQ(found, 48);

    graph.Reset(5);
    EXPECT_EQ(graph.CreateNewNode(), 4);
}

TEST(Graph, FindsALinkFromEitherEndAndMovesEitherEnd) {
    CollectionV2NodeLink graph(50);
    const std::int64_t a = graph.CreateNewNode();
    const std::int64_t b = graph.CreateNewNode();
    const std::int64_t other = graph.CreateNewNode();
    EXPECT_EQ(graph.LongVar, other);
    const std::int64_t first = graph.CreateNewLink(a, b);
    // CreateNewLink does not look for an existing link, so a and b are now joined twice. A search
    // returns the first one.
    EXPECT_NE(graph.CreateNewLink(a, b), first);

    for (const auto& [from, to] : {std::pair{a, b}, {b, a}}) {
        std::int64_t found = NoItem;
        EXPECT_TRUE(graph.LinkIsExisting(from, to, found));
        EXPECT_EQ(found, first);
    }
    // The second argument picks the end to move: 0 for SNode and 1 for ENode.
    graph.TransferConnection(first, 0, other);
    EXPECT_EQ(graph.Links[first].SNode, other);
    graph.TransferConnection(first, 1, a);
    EXPECT_EQ(graph.Links[first].ENode, a);
    // Node b had both links, and moving the end of the first leaves it with the duplicate.
    EXPECT_EQ(graph.Nodes[b].NoOfConnections, 1);
}

TEST(Graph, NodeKeepsUpToTwentyLinksInARing) {
    V2Node node;
    for (int link = 0; link < 20; ++link) node.AddConnection(link);
    EXPECT_THROW(node.AddConnection(20), Failure);
    EXPECT_TRUE(node.RemoveConnection(0));
    EXPECT_FALSE(node.RemoveConnection(0));
    // The list now reads 19, 1, 2 and so on up to 18. As 18 stands last, the step after it goes
    // round to the front.
    EXPECT_EQ(node.GetNextConnectedLink(18), 19);
    EXPECT_EQ(node.GetNextConnectedLink(0), NoItem);
    EXPECT_EQ(node.ConnectionList[0], 19) << "the last link moves into the place of the one removed";

    V3Node lighter;
    for (int link = 0; link < 10; ++link) lighter.AddConnection(link);
    EXPECT_THROW(lighter.AddConnection(10), Failure);
}

TEST(SpatialGraph, MovesReversesAndDeletesALink) {
    CollectionV3NodeLinkTree graph(10);
    const std::int64_t start = graph.CreateNewNode();
    const std::int64_t oldEnd = graph.CreateNewNode();
    const std::int64_t end = graph.CreateNewNode();
    const std::int64_t link = graph.CreateNewLink(start, oldEnd);
    EXPECT_EQ((std::array{start, oldEnd, link}), (std::array<std::int64_t, 3>{9, 8, 9}));
    // Here 2 picks the far end, whereas the flat graph uses 1 for it.
    graph.TransferConnection(link, 2, end);

    // 77 is no link's number here. A search that finds nothing must leave it as it was.
    std::int64_t found = 77;
    EXPECT_FALSE(graph.LinkIsExisting(oldEnd, start, found));
    EXPECT_EQ(found, 77);
    EXPECT_TRUE(graph.LinkIsExisting(end, start, found));
    EXPECT_EQ(found, link);

    // With the direction a new link gets, it leads away at its end node. A direction of -1 turns
    // that round, so the answer is then true at the start.
    EXPECT_TRUE(graph.DirectionIsAway(end, link));
    graph.Links[link].Direction = -1;
    EXPECT_TRUE(graph.DirectionIsAway(start, link));

    // Takes the link off the lists of its nodes but keeps the nodes, even those without any link
    // left.
    graph.DeleteLink(link);
    EXPECT_EQ(graph.Nodes[end].NoOfConnections, 0);
    EXPECT_EQ(graph.NodeList.NoOfItems, 3);
    EXPECT_THROW(graph.DirectionIsAway(end, link), Failure);
}

}  // namespace

}  // namespace blockwright
