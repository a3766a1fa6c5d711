#pragma once

#include <array>
#include <vector>

#include "geometry/collections/UniqueLongArrayLisst.h"
#include "geometry/graph/GraphLink.h"
#include "geometry/graph/GraphNode.h"
#include "geometry/graph/NodeLinkGraph.h"
#include "geometry/predicates/Segment.h"
#include "platform/values/RenderMesh.h"

namespace blockwright {

/// A triangle of a graph.
struct V2Triangle {
    std::array<std::int64_t, 3> Nodes{};  ///< In winding order.

    /// The node that follows corner 0, 1 or 2.
    std::int64_t NodeAfter(int corner) const { return Nodes[(corner + 1) % 3]; }
};

/// The graph of nodes, links and triangles on which outlines and triangulations are built.
/// It keeps the connectivity consistent and knows no geometry beyond its nodes' points.
class CollectionV2NodeLink : public NodeLinkGraph<V2Node, V2Link> {
public:
    /// Holds that many nodes, and as many links and triangles.
    explicit CollectionV2NodeLink(std::int64_t MaxNoOfitems);

    /// Empties the graph and gives it a new capacity.
    void Reset(std::int64_t MaxNoOfitems);

    /// A new node at the origin, without links.
    std::int64_t CreateNewNode() { return AddNode(); }
    /// The first node (not the nearest) within `Tolerance` of the point, or else a new node there.
    std::int64_t CreateNewNodeWithV3(Vec3 PtV, float Tolerance);
    /// Whether a node lies within 0.0001 of the point. `NodeNoIfExisting` gets the first one, or `NoItem`.
    bool PointIsExisting(Vec3 PtV, std::int64_t& NodeNoIfExisting) const;

    /// Deletes a link and, with `GoDeleteNodes`, the ends that it leaves without links.
    /// Its triangles and the boundary set are not told.
    void DeleteLink(std::int64_t LinkNoVar, bool GoDeleteNodes);

    /// A new triangle on these nodes. Its sides are the existing links, or new ones.
    std::int64_t CreateTriangle(const std::array<std::int64_t, 3>& NodesVar);
    /// Adds a mesh's vertices, those within `mergeDistance` as one node, and the triangles that keep three.
    void AddMesh(const RenderMesh& mesh, float mergeDistance);
    /// Deletes a triangle and, unless `DontDeleteLinks`, the sides that it leaves without triangles.
    void DeleteTriangle(std::int32_t TriangleNo, bool DontDeleteLinks, bool GoDeleteNodes);
    /// Gives a triangle new corners under the same number.
    void RedefineTriangle(std::int32_t TriangleNo, std::int64_t NN1, std::int64_t NN2, std::int64_t NN3);
    /// The side that leaves a corner in winding order. Failing that, the corner's last link, or `NoItem`.
    std::int64_t GetLinkNoOfTriangleViaNode(std::int64_t TriangleNo, std::int64_t NodeNo) const;

    /// Whether a link runs the way its first triangle is wound. It must have a triangle.
    bool RunsWithItsTriangle(std::int64_t linkNo) const;

    /// The points of a link's start and end.
    Segment SegmentOf(std::int64_t linkNo) const {
        return {Nodes[Links[linkNo].SNode].pt, Nodes[Links[linkNo].ENode].pt};
    }
    /// The points of three nodes.
    Triangle PointsOf(const std::array<std::int64_t, 3>& nodeNos) const {
        return {Nodes[nodeNos[0]].pt, Nodes[nodeNos[1]].pt, Nodes[nodeNos[2]].pt};
    }
    /// The points of all nodes, in node-list order.
    std::vector<Vec3> NodePoints() const;
    /// All links, in link-list order.
    std::vector<Segment> Sides() const;
    /// The links that have one triangle, in link-list order, each running the way its triangle is wound.
    std::vector<Segment> BoundarySides() const;

    ItemStore<V2Triangle> Triangles;
    ArrayLisst TriangleList;
    /// The boundary: the links with one triangle. Only the triangle operations keep it up, so a link made
    /// before its first triangle is not in it.
    UniqueLongArrayLisst LinkSurfaceEdge;

private:
    std::int64_t FirstNodeWithin(Vec3 point, double tolerance) const;
    /// A `Failure`, before anything changes, unless all three are in use.
    void RequireCornersInUse(const std::array<std::int64_t, 3>& nodeNos) const;
    void AttachToSides(std::int64_t triangleNo);
    void DetachFromSides(std::int64_t triangleNo, bool keepLinks, bool deleteNodes);
};

}  // namespace blockwright
