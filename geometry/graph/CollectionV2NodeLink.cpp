/*
 * Builds and edits a graph of triangles that share links as sides, and keeps the set of boundary
 * links current as triangles come and go. Creating, deleting and redefining a triangle all go
 * through `AttachToSides` and `DetachFromSides`, which find or make the links, record the triangle
 * on them and update the set. A mesh enters in two passes, first its vertices as merged nodes,
 * then its triangles on those nodes. The remaining queries read points, sides and winding from the
 * same stores.
 */
#include "geometry/graph/CollectionV2NodeLink.h"

#include <algorithm>

#include "platform/Failure.h"

namespace blockwright {

// One capacity serves all the stores. The boundary set holds link numbers as its values, so it
// must accept as many values as there can be links.
CollectionV2NodeLink::CollectionV2NodeLink(std::int64_t MaxNoOfitems)
    : NodeLinkGraph(MaxNoOfitems),
      Triangles("A graph's triangle store", MaxNoOfitems),
      TriangleList(MaxNoOfitems),
      LinkSurfaceEdge(MaxNoOfitems) {}

void CollectionV2NodeLink::Reset(std::int64_t MaxNoOfitems) {
    if (MaxNoOfitems == Nodes.Length()) {
        // Far cheaper than new stores, for a large graph that is reset often. Only the links in the boundary
        // set have an entry other than 0 in its map from values, as in a new one.
        for (std::int64_t position = 0; position < LinkSurfaceEdge.Alist.NoOfItems; ++position) {
            LinkSurfaceEdge.LongValueLoc[LinkSurfaceEdge.GetItemByLoc(position)] = 0;
        }
        // The pools are cleared last, because the loop above needs the boundary set's own pool to
        // tell which entries to zero.
        for (ArrayLisst* pool : {&NodeList, &LinkList, &TriangleList, &LinkSurfaceEdge.Alist}) pool->Clear();
        return;
    }
    // The assignment below replaces the whole object, `LongVar` included, while the path above
    // leaves it untouched. Carrying the value over makes both paths agree.
    const std::int64_t madeLast = LongVar;
    *this = CollectionV2NodeLink(MaxNoOfitems);
    LongVar = madeLast;
}

std::int64_t CollectionV2NodeLink::CreateNewNodeWithV3(Vec3 PtV, float Tolerance) {
    // The comparison in `FirstNodeWithin` is strict, so a tolerance of 0 matches no node, not even
    // one at the very same point, and a new node is made.
    std::int64_t nodeNo = FirstNodeWithin(PtV, Tolerance);
    if (nodeNo == NoItem) {
        nodeNo = CreateNewNode();
        Nodes[nodeNo].pt = PtV;
    }
    return nodeNo;
}

bool CollectionV2NodeLink::PointIsExisting(Vec3 PtV, std::int64_t& NodeNoIfExisting) const {
    constexpr double SamePointDistance = 1e-4;
    NodeNoIfExisting = FirstNodeWithin(PtV, SamePointDistance);
    return NodeNoIfExisting != NoItem;
}

void CollectionV2NodeLink::DeleteLink(std::int64_t LinkNoVar, bool GoDeleteNodes) {
    RemoveLink(LinkNoVar);
    if (!GoDeleteNodes) return;
    // The ends are read after the link has been freed, so this relies on `RemoveLink` leaving
    // `SNode` and `ENode` in the record.
    for (const std::int64_t end : {Links[LinkNoVar].SNode, Links[LinkNoVar].ENode}) {
        if (Nodes[end].NoOfConnections == 0) DeleteNode(end);
    }
}

std::int64_t CollectionV2NodeLink::CreateTriangle(const std::array<std::int64_t, 3>& NodesVar) {
    RequireCornersInUse(NodesVar);
    const std::int64_t triangleNo = TriangleList.AddNewItem();
    // The corners must be stored first, since `AttachToSides` reads them from the store.
    Triangles.Put(triangleNo, {NodesVar});
    AttachToSides(triangleNo);
    return triangleNo;
}

void CollectionV2NodeLink::AddMesh(const RenderMesh& mesh, float mergeDistance) {
    CheckedArray<std::int64_t> nodeOf("A mesh's vertex list", std::ssize(mesh.Vertices));
    for (std::int64_t vertex = 0; vertex < nodeOf.Length(); ++vertex) {
        // The search covers nodes that were in the graph before, so a mesh also merges with what
        // is already there. Each vertex scans the node list, which makes large meshes slow to add.
        nodeOf[vertex] = CreateNewNodeWithV3(mesh.Vertices[vertex], mergeDistance);
    }
    for (std::int64_t number = 0; number < mesh.NoOfTriangles(); ++number) {
        // Each triangle takes three entries in a row: corner 1 of triangle 2 is entry 3 * 2 + 1 =
        // 7.
        const auto node = [&](int corner) { return nodeOf[mesh.Triangles[3 * number + corner]]; };
        // Merging can put two corners on one node, as in 4, 4, 7. Such a triangle is skipped,
        // since one of its sides would link a node to itself.
        if (node(0) != node(1) && node(1) != node(2) && node(2) != node(0)) {
            CreateTriangle({node(0), node(1), node(2)});
        }
    }
}

void CollectionV2NodeLink::DeleteTriangle(std::int32_t TriangleNo, bool DontDeleteLinks, bool GoDeleteNodes) {
    // Detaching comes first because it requires the triangle to be in use.
    DetachFromSides(TriangleNo, DontDeleteLinks, GoDeleteNodes);
    TriangleList.DeleteItem(TriangleNo);
}

void CollectionV2NodeLink::RedefineTriangle(std::int32_t TriangleNo, std::int64_t NN1, std::int64_t NN2,
                                            std::int64_t NN3) {
    RequireCornersInUse({NN1, NN2, NN3});
    // The old corners lead to the old sides, so this must run before they are overwritten. The
    // nodes stay even when they lose their last link, because they may be among the new corners.
    DetachFromSides(TriangleNo, /*keepLinks=*/false, /*deleteNodes=*/false);
    Triangles[TriangleNo].Nodes = {NN1, NN2, NN3};
    AttachToSides(TriangleNo);
}

std::int64_t CollectionV2NodeLink::GetLinkNoOfTriangleViaNode(std::int64_t TriangleNo,
                                                              std::int64_t NodeNo) const {
    TriangleList.RequireInUse(TriangleNo, "triangle");
    const V2Triangle& triangle = Triangles[TriangleNo];
    const auto corner = std::ranges::find(triangle.Nodes, NodeNo);
    if (corner == triangle.Nodes.end()) throw Failure("The node is no corner of the triangle");

    // The corner after the last is the first: in a triangle 5, 8, 9, node 9 gives the side between
    // 9 and 5.
    const std::int64_t side =
        FindLink(NodeNo, triangle.NodeAfter(static_cast<int>(corner - triangle.Nodes.begin())));
    const auto links = Nodes[NodeNo].Connections();
    return side != NoItem || links.empty() ? side : links.back();
}

bool CollectionV2NodeLink::RunsWithItsTriangle(std::int64_t linkNo) const {
    const V2Link& link = Links[linkNo];
    const V2Triangle& triangle = Triangles[link.TriangleNosConnected[0]];
    const auto start = std::ranges::find(triangle.Nodes, link.SNode) - triangle.Nodes.begin();
    // For a triangle 5, 8, 9, a link from 8 to 9 runs with it. A link from 9 to 8 does not, since
    // 5 follows 9.
    return triangle.NodeAfter(static_cast<int>(start)) == link.ENode;
}

std::vector<Vec3> CollectionV2NodeLink::NodePoints() const {
    std::vector<Vec3> points;
    points.reserve(NodeList.NoOfItems);
    for (const std::int64_t nodeNo : NodeList.Items()) points.push_back(Nodes[nodeNo].pt);
    return points;
}

std::vector<Segment> CollectionV2NodeLink::Sides() const {
    std::vector<Segment> sides;
    sides.reserve(LinkList.NoOfItems);
    for (const std::int64_t linkNo : LinkList.Items()) sides.push_back(SegmentOf(linkNo));
    return sides;
}

std::vector<Segment> CollectionV2NodeLink::BoundarySides() const {
    std::vector<Segment> sides;
    sides.reserve(LinkList.NoOfItems);
    for (const std::int64_t linkNo : LinkList.Items()) {
        if (Links[linkNo].NoOfTrianglesConnected != 1) continue;
        sides.push_back(RunsWithItsTriangle(linkNo) ? SegmentOf(linkNo) : SegmentOf(linkNo).Reversed());
    }
    return sides;
}

std::int64_t CollectionV2NodeLink::FirstNodeWithin(Vec3 point, double tolerance) const {
    for (const std::int64_t nodeNo : NodeList.Items()) {
        if (Distance(Nodes[nodeNo].pt, point) < tolerance) return nodeNo;
    }
    return NoItem;
}

void CollectionV2NodeLink::RequireCornersInUse(const std::array<std::int64_t, 3>& nodeNos) const {
    for (const std::int64_t nodeNo : nodeNos) NodeList.RequireInUse(nodeNo, "node");
}

void CollectionV2NodeLink::AttachToSides(std::int64_t triangleNo) {
    const V2Triangle& triangle = Triangles[triangleNo];
    for (int corner = 0; corner < 3; ++corner) {
        std::int64_t side = FindLink(triangle.Nodes[corner], triangle.NodeAfter(corner));
        if (side == NoItem) {
            side = CreateNewLink(triangle.Nodes[corner], triangle.NodeAfter(corner));
            // A new link has just this triangle and so joins the boundary, while a link found is
            // taken to gain its second and leaves it. Triangle 0, 1, 2 in an empty graph puts
            // three links in the set; adding 1, 2, 3 then removes the shared one and adds two,
            // which makes four.
            LinkSurfaceEdge.AddItem(side);
        } else {
            LinkSurfaceEdge.DeleteItemByVal(side);
        }
        Links[side].AddTriangle(triangleNo);
    }
}

void CollectionV2NodeLink::DetachFromSides(std::int64_t triangleNo, bool keepLinks, bool deleteNodes) {
    TriangleList.RequireInUse(triangleNo, "triangle");
    const V2Triangle& triangle = Triangles[triangleNo];
    for (int corner = 0; corner < 3; ++corner) {
        const std::int64_t side = FindLink(triangle.Nodes[corner], triangle.NodeAfter(corner));
        if (side == NoItem) throw Failure("A side of a triangle has no link");

        Links[side].RemoveTriangleConnected(triangleNo);
        // The count after the removal decides: a side left with one triangle becomes boundary, and
        // a side left with none stops being so.
        if (Links[side].NoOfTrianglesConnected == 1) {
            LinkSurfaceEdge.AddItem(side);
        } else if (Links[side].NoOfTrianglesConnected == 0) {
            // `DeleteLink` does not update the set, so the number has to leave it here, or the set
            // would go on listing a deleted link.
            LinkSurfaceEdge.DeleteItemByVal(side);
            // With `deleteNodes`, a corner goes only with its last link, so the sides still to be
            // visited keep their own corners in the graph.
            if (!keepLinks) DeleteLink(side, deleteNodes);
        }
    }
}

}  // namespace blockwright
