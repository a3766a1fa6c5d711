/*
 * Keeps a set of triangles in step with a graph of numbered nodes and links, and turns it into a
 * mesh. A new link closes a triangle with a third node that is joined to both its ends, provided
 * that no other node lies in the triangle and its centroid is within the border. Deleting a link
 * takes its triangles along first, while deleting a triangle can take its links. Building the mesh
 * only reads the lists.
 */
#include <algorithm>
#include <iterator>
#include <utility>

#include "geometry/predicates/TriangleParts.h"
#include "solids/flat/Touching.h"
#include "solids/triangulator/CollectionV2NodeLinkForobj3d.h"

namespace blockwright {

// Corners are left out by number, not by position, so another node at the same place as a corner
// is still tested. The box test comes first and spares distant nodes the rest.
bool CollectionV2NodeLinkForobj3d::APointIsInsideTheTriangle(
    const std::array<std::int64_t, 3>& NodesVar) const {
    const Triangle triangle = PointsOf(NodesVar);
    const Bounds box = Bounds::Around(triangle);
    return std::ranges::any_of(NodeList.Items(), [&](std::int64_t nodeNo) {
        const Vec3 point = Nodes[nodeNo].pt;
        return box.Reaches(point, TouchDistance) && std::ranges::count(NodesVar, nodeNo) == 0 &&
               IsInTriangle(point, triangle);
    });
}

bool CollectionV2NodeLinkForobj3d::TriangleIsExisting(std::int64_t N1, std::int64_t N2,
                                                      std::int64_t N3) const {
    return std::ranges::any_of(TriangleList.Items(), [&](std::int64_t triangleNo) {
        // The order of the corners does not matter: a triangle stored as 4, 7, 9 is also found for
        // 9, 4, 7.
        return std::ranges::is_permutation(Triangles[triangleNo].Nodes, std::array{N1, N2, N3});
    });
}

Vec3 CollectionV2NodeLinkForobj3d::MidPtOfV2Triangle(std::int64_t TriangleNo) const {
    return CentroidOf(PointsOf(Triangles[TriangleNo].Nodes));
}

std::int64_t CollectionV2NodeLinkForobj3d::DeleteTrianglesIf(
    const std::function<bool(std::int64_t)>& picked) {
    std::vector<std::int64_t> doomed;
    // The numbers are gathered before anything is deleted, so the list does not change while it is
    // walked and the predicate sees the full set for each triangle.
    std::ranges::copy_if(TriangleList.Items(), std::back_inserter(doomed), picked);
    for (const std::int64_t triangleNo : doomed) DeleteTriangleForobj3d(triangleNo, /*WithDeleteLink=*/true);
    return std::ssize(doomed);
}

MeshPtr CollectionV2NodeLinkForobj3d::CreateMeshFromData() const {
    std::vector<std::int64_t> corners;
    corners.reserve(3 * TriangleList.NoOfItems);
    for (const std::int64_t triangleNo : TriangleList.Items()) {
        if (IsExcluded(MidPtOfV2Triangle(triangleNo))) continue;
        std::ranges::copy(Triangles[triangleNo].Nodes, std::back_inserter(corners));
    }

    std::vector<Vec3> vertices;
    std::vector<std::int32_t> indices(corners.size());
    // Vertices are numbered in the order of the node list, and nodes that no kept triangle uses
    // get none. With nodes 2, 5, 8, 9 and corners 5, 2, 9 the indices become 1, 0, 2, and node 8
    // is dropped.
    for (const std::int64_t nodeNo : NodeList.Items()) {
        bool used = false;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            if (corners[i] != nodeNo) continue;
            indices[i] = static_cast<std::int32_t>(vertices.size());
            used = true;
        }
        // Added only after the inner loop, because until then the size of the list is this node's
        // own index.
        if (used) vertices.push_back(Nodes[nodeNo].pt);
    }
    return MakeMesh(std::move(vertices), std::move(indices));
}

/// The link between two nodes. A new one makes the triangles that it closes.
std::int64_t CollectionV2NodeLinkForobj3d::CreateNewLinkForObj3d(std::int64_t SNodeVar, std::int64_t ENodeVar,
                                                                 bool RememberNewLines) {
    // An existing link is returned as it is: it closes no triangles again and is not recorded as
    // new.
    if (const std::int64_t existing = FindLink(SNodeVar, ENodeVar); existing != NoItem) return existing;
    // Checked before the link is made, so that a failure leaves the graph unchanged.
    if (RememberNewLines && !NewLinesCreatedInThisConn) throw Failure("No record of new links was started");

    const std::int64_t linkNo = CreateNewLink(SNodeVar, ENodeVar);
    if (RememberNewLines) NewLinesCreatedInThisConn->AddItem(linkNo);
    // With links 1-2 and 2-3 in place, a new link from 3 to 1 finds apex 2 among the neighbours of
    // 1, sees that 2 is joined to 3, and closes 3, 1, 2.
    for (const std::int64_t side : Nodes[ENodeVar].Connections()) {
        const std::int64_t apex = Links[side].OppositeNode(ENodeVar);
        if (FindLink(apex, SNodeVar) != NoItem) CloseTriangle({SNodeVar, ENodeVar, apex});
    }
    return linkNo;
}

void CollectionV2NodeLinkForobj3d::CloseTriangle(std::array<std::int64_t, 3> corners) {
    // Swapping two corners reverses the winding, so a triangle whose normal points against the
    // standard one is turned round before it is stored.
    if (Dot(PreciseNormalOf(PointsOf(corners)), Precise(StandardNormalForTriangle)) < 0) {
        std::swap(corners[1], corners[2]);
    }
    if (!APointIsInsideTheTriangle(corners) && IsWithinBorder(CentroidOf(PointsOf(corners)))) {
        CreateTriangle(corners);
    }
}

/// Deletes a link with its triangles.
void CollectionV2NodeLinkForobj3d::DeleLinkForObj3d(std::int64_t LinkNoVar) {
    const V2Link& link = Links[LinkNoVar];
    // The count is read afresh through the reference, and the loop ends only because each deletion
    // takes a triangle off this link. The link itself must stay until then, hence the false below.
    while (link.NoOfTrianglesConnected > 0) {
        DeleteTriangleForobj3d(link.TriangleNosConnected[0], /*WithDeleteLink=*/false);
    }
    DeleteLink(LinkNoVar, /*GoDeleteNodes=*/false);
}

/// Nodes always stay, so that their numbers keep agreeing with the companion's.
void CollectionV2NodeLinkForobj3d::DeleteTriangleForobj3d(std::int64_t TriangleNo, bool WithDeleteLink) {
    DeleteTriangle(TriangleNo, /*DontDeleteLinks=*/!WithDeleteLink, /*GoDeleteNodes=*/false);
}

}  // namespace blockwright
