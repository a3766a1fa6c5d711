#pragma once

#include <vector>

#include "geometry/graph/CollectionV2NodeLink.h"
#include "geometry/meshes/LayeredRows.h"
#include "geometry/predicates/MiscFunctions.h"
#include "platform/values/RenderMesh.h"

namespace blockwright {

/// Builds a mesh by way of a graph, in which the open rims of separate pieces can still be joined.
class MeshPreCreationCls {
public:
    /// Of vertices, of links and of triangles.
    static constexpr int Capacity = 10000;

    /// Adds `NoOfVInC` rings, of `NoOfVInR[r]` vertices of `MA` each, and a band between each and the next.
    void CrMLayeredPolygonClose(const VertexGrid& MA, int NoOfVInC, const std::vector<int>& NoOfVInR);
    /// Joins rims that lie within 1.1 of one another, each link to the nearest node across the gap. That
    /// suits gaps well narrower than the links are long; otherwise triangles can clash, which is a `Failure`.
    void StichType1();
    /// A new mesh of everything added so far.
    MeshPtr ReturnMesh() const;

    CollectionV2NodeLink PreMeshData{Capacity};
    CheckedArray<int> MeshVerticesToNodeMapping{"A pre-mesh's vertex list", Capacity};
    CheckedArray<int> NodeToMeshVerticesMapping{"A pre-mesh's node list", Capacity};
    int NoOfTriangles = 0;           ///< Three for each triangle of a band: it counts corners.
    std::vector<int> MeshTriangles;  ///< Stays empty; the triangles are in the graph.
    int IVCMLP = -1;                 ///< The number of the vertex added last.
    MiscFunctions MF;

private:
    void AddVertex(Vec3 point);
    /// By link number: the rim that a boundary link belongs to, counted from 0. Other links have 0.
    CheckedArray<int> NumberRims() const;
    /// Gives a link, and all boundary links that hang together with it, the same group.
    void GroupEdges(std::int64_t EdgeNo, int GroupNo, CheckedArray<bool>& EdgeHasGroup,
                    CheckedArray<int>& EdgeGroup) const;
    /// Gives each unfinished boundary link a triangle, or else finishes it. False when no link got one.
    bool StitchAlongBoundary(const CheckedArray<int>& rimOf, CheckedArray<bool>& finished);
    /// The node of another rim that is nearest to the link and within reach, or `NoItem`.
    std::int64_t NearestNodeOfOtherRim(std::int64_t linkNo, const CheckedArray<int>& rimOf) const;
    void AddTriangleOnOpenSide(std::int64_t linkNo, std::int64_t apex);
};

}  // namespace blockwright
