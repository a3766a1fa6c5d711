/*
 * Collects bands between rings as nodes, links and triangles of a graph, closes gaps between the
 * pieces, and turns the result into a mesh. Rings have to be added before stitching, which works
 * on the boundary links that the graph holds at that moment. Two arrays translate between vertex
 * numbers and node numbers, both filled as a vertex is added. Stitching numbers the rims, then
 * passes over the boundary until a pass adds no triangle.
 */
#include "geometry/meshes/MeshPreCreationCls.h"

#include <utility>

namespace blockwright {

void MeshPreCreationCls::CrMLayeredPolygonClose(const VertexGrid& MA, int NoOfVInC,
                                                const std::vector<int>& NoOfVInR) {
    const LayeredRows rings(MA, NoOfVInC, NoOfVInR);
    // Taken before any vertex is added, because the stitch counts this call's vertices from 0. If
    // 8 are there already, corner 2 is vertex 10.
    const int firstVertex = IVCMLP + 1;
    for (const Vec3 point : rings.Vertices()) AddVertex(point);

    // Where a lone vertex meets a longer ring, waiting keeps out a triangle that would use the
    // same node twice.
    const std::vector<std::int32_t> corners = rings.StitchClosed(LayeredRows::LoneVertex::Waits);
    const auto nodeAt = [&](std::size_t corner) {
        return MeshVerticesToNodeMapping[firstVertex + corners[corner]];
    };
    for (std::size_t corner = 0; corner < corners.size(); corner += 3) {
        PreMeshData.CreateTriangle({nodeAt(corner), nodeAt(corner + 1), nodeAt(corner + 2)});
        NoOfTriangles += 3;
    }
}

void MeshPreCreationCls::StichType1() {
    // Numbered once, before stitching: a triangle between two rims makes them hang together, and a
    // later count would take them for one.
    const CheckedArray<int> rimOf = NumberRims();
    CheckedArray<bool> finished("A pre-mesh's link list", Capacity);
    bool stitched = true;
    while (stitched) stitched = StitchAlongBoundary(rimOf, finished);
}

MeshPtr MeshPreCreationCls::ReturnMesh() const {
    std::vector<std::int32_t> triangles;
    for (const std::int64_t triangleNo : PreMeshData.TriangleList.Items()) {
        for (const std::int64_t nodeNo : PreMeshData.Triangles[triangleNo].Nodes)
            triangles.push_back(NodeToMeshVerticesMapping[nodeNo]);
    }
    return MakeMesh(PreMeshData.NodePoints(), std::move(triangles));
}

void MeshPreCreationCls::AddVertex(Vec3 point) {
    const std::int64_t nodeNo = PreMeshData.CreateNewNode();
    PreMeshData.Nodes[nodeNo].pt = point;
    // Raised before use, so the first vertex gets number 0.
    MeshVerticesToNodeMapping[++IVCMLP] = static_cast<int>(nodeNo);
    NodeToMeshVerticesMapping[nodeNo] = IVCMLP;
}

CheckedArray<int> MeshPreCreationCls::NumberRims() const {
    const UniqueLongArrayLisst& boundary = PreMeshData.LinkSurfaceEdge;
    // Needed beside rimOf, where 0 stands both for the first rim and for a link without one.
    CheckedArray<bool> hasRim("A pre-mesh's link list", Capacity);
    CheckedArray<int> rimOf("A pre-mesh's link list", Capacity);
    int noOfRims = 0;
    for (std::int64_t position = 0; position < boundary.Alist.NoOfItems; ++position) {
        const std::int64_t linkNo = boundary.GetItemByLoc(position);
        if (!hasRim[linkNo]) GroupEdges(linkNo, noOfRims++, hasRim, rimOf);
    }
    return rimOf;
}

void MeshPreCreationCls::GroupEdges(std::int64_t EdgeNo, int GroupNo, CheckedArray<bool>& EdgeHasGroup,
                                    CheckedArray<int>& EdgeGroup) const {
    if (EdgeHasGroup[EdgeNo]) return;
    // Marked before the neighbours are visited, or two links that share a node would call each
    // other without end.
    EdgeHasGroup[EdgeNo] = true;
    EdgeGroup[EdgeNo] = GroupNo;
    for (const std::int64_t end : {PreMeshData.Links[EdgeNo].SNode, PreMeshData.Links[EdgeNo].ENode}) {
        for (const std::int64_t linkNo : PreMeshData.Nodes[end].Connections()) {
            if (PreMeshData.Links[linkNo].NoOfTrianglesConnected <= 1)
                GroupEdges(linkNo, GroupNo, EdgeHasGroup, EdgeGroup);
        }
    }
}

bool MeshPreCreationCls::StitchAlongBoundary(const CheckedArray<int>& rimOf, CheckedArray<bool>& finished) {
    const UniqueLongArrayLisst& boundary = PreMeshData.LinkSurfaceEdge;
    bool stitched = false;
    // Every new triangle changes the boundary under this walk.
    for (std::int64_t position = 0; position < boundary.Alist.NoOfItems; ++position) {
        const std::int64_t linkNo = boundary.GetItemByLoc(position);
        if (finished[linkNo]) continue;
        const std::int64_t apex = NearestNodeOfOtherRim(linkNo, rimOf);
        if (apex == NoItem) {
            finished[linkNo] = true;
        } else {
            AddTriangleOnOpenSide(linkNo, apex);
            stitched = true;
        }
    }
    // A pass without a new triangle leaves the boundary as it was, so each link on it is finished
    // by then.
    return stitched;
}

std::int64_t MeshPreCreationCls::NearestNodeOfOtherRim(std::int64_t linkNo,
                                                       const CheckedArray<int>& rimOf) const {
    // Just over 1.1, so that a gap of 1.1 still counts when rounding stretches it a little. A node
    // at this distance or beyond is not chosen.
    constexpr double StitchReach = 1.1001;
    const UniqueLongArrayLisst& boundary = PreMeshData.LinkSurfaceEdge;
    const auto [start, end] = PreMeshData.SegmentOf(linkNo);

    std::int64_t nearest = NoItem;
    double nearestDistance = StitchReach;
    for (std::int64_t position = 0; position < boundary.Alist.NoOfItems; ++position) {
        const std::int64_t otherNo = boundary.GetItemByLoc(position);
        if (rimOf[otherNo] == rimOf[linkNo]) continue;
        for (const std::int64_t nodeNo :
             {PreMeshData.Links[otherNo].SNode, PreMeshData.Links[otherNo].ENode}) {
            // A node of the link itself would win at distance 0, yet makes no triangle with it.
            if (PreMeshData.Links[linkNo].Touches(nodeNo)) continue;
            const Vec3 point = PreMeshData.Nodes[nodeNo].pt;
            const double distance = Distance(point, MF.ClosestPointAlongLine(point, start, end));
            if (distance < nearestDistance) {
                nearest = nodeNo;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

void MeshPreCreationCls::AddTriangleOnOpenSide(std::int64_t linkNo, std::int64_t apex) {
    const V2Link& link = PreMeshData.Links[linkNo];
    // Neighbours that face the same way run along their shared side in opposite directions.
    if (PreMeshData.RunsWithItsTriangle(linkNo)) {
        // If the link runs from 4 to 7 in its triangle, the new one is {apex, 7, 4} and runs from
        // 7 to 4.
        PreMeshData.CreateTriangle({apex, link.ENode, link.SNode});
    } else {
        PreMeshData.CreateTriangle({apex, link.SNode, link.ENode});
    }
}

}  // namespace blockwright
