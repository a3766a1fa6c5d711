/*
 * Goes from a mesh to its outline and back. Towards the outline, the mesh becomes a graph whose
 * boundary sides replace the nodes and links held so far. On the way back, the sides are
 * triangulated together, facing a given normal or one found at a corner, and the resulting mesh is
 * split into pieces that share no vertex.
 */
#include <algorithm>
#include <map>
#include <numeric>
#include <utility>

#include "solids/Limits.h"
#include "solids/outline/PseudoMeshEdgeVertices.h"

namespace blockwright {
namespace {

/// Vertices of a mesh that are nearer than this are one point of its outline.
constexpr float SameVertexDistance = 0.001f;

/// By vertex: the lowest vertex that triangles connect it with.
std::vector<std::int32_t> PieceOfEachVertex(const RenderMesh& mesh) {
    std::vector<std::int32_t> pieceOf(mesh.Vertices.size());
    std::iota(pieceOf.begin(), pieceOf.end(), 0);
    // Each corner is joined to the first corner of its triangle by giving the higher label's whole
    // group the lower label. For the triangles 0 1 2, 3 4 5 and 2 3 6, the first two leave the
    // labels 0 and 3; at vertex 3 of the last, every 3 becomes 0, which carries 4 and 5 along.
    for (std::size_t corner = 0; corner < mesh.Triangles.size(); ++corner) {
        const std::int32_t own = pieceOf[mesh.Triangles[corner]];
        const std::int32_t first = pieceOf[mesh.Triangles[corner - corner % 3]];
        std::ranges::replace(pieceOf, std::max(own, first), std::min(own, first));
    }
    return pieceOf;
}

std::vector<MeshPtr> SeparatePieces(const RenderMesh& mesh) {
    const std::vector<std::int32_t> pieceOf = PieceOfEachVertex(mesh);
    std::map<std::int32_t, RenderMesh> pieces;
    std::vector<std::int32_t> placeInPiece;
    // A triangle's indices have to be renumbered for its piece. With the labels 0 1 0 1 0 1 the
    // places are 0 0 1 1 2 2, so the triangle 1 3 5 becomes 0 1 2.
    for (std::size_t vertex = 0; vertex < mesh.Vertices.size(); ++vertex) {
        std::vector<Vec3>& vertices = pieces[pieceOf[vertex]].Vertices;
        placeInPiece.push_back(static_cast<std::int32_t>(vertices.size()));
        vertices.push_back(mesh.Vertices[vertex]);
    }
    for (const std::int32_t vertex : mesh.Triangles) {
        pieces[pieceOf[vertex]].Triangles.push_back(placeInPiece[vertex]);
    }

    std::vector<MeshPtr> meshes;
    meshes.reserve(pieces.size());
    for (auto& [lowestVertex, piece] : pieces) {
        meshes.push_back(MakeMesh(std::move(piece.Vertices), std::move(piece.Triangles)));
    }
    return meshes;
}

}  // namespace

std::unique_ptr<CollectionV2NodeLinkForobj3d> Obj3dMiscFunctions::MeshToPseudoMesh(const RenderMesh& Mvar) {
    auto graph = std::make_unique<CollectionV2NodeLinkForobj3d>(TriangulatorCapacity);
    graph->AddMesh(Mvar, SameVertexDistance);
    return graph;
}

void PseudoMeshEdgeVertices::DefineEdgeViaO3d(const CollectionV2NodeLinkForobj3d& PseudoMesh) {
    // Read before the reset, since an outline is itself such a graph and could be passed to its
    // own method.
    const std::vector<Segment> boundary = PseudoMesh.BoundarySides();
    Reset();
    for (const Segment side : boundary) AddSide(side, SameVertexDistance);
}

void PseudoMeshEdgeVertices::DefineEdgeViaMesh(const RenderMesh& MeshVar) {
    DefineEdgeViaO3d(*OMF.MeshToPseudoMesh(MeshVar));
}

void PseudoMeshEdgeVertices::SetEdgeNormal() {
    EdgeNormal = {};
    for (const std::int64_t nodeNo : NodeList.Items()) {
        const auto sides = Nodes[nodeNo].Connections();
        if (sides.size() < 2) throw Failure("The outline is not closed");
        const auto [before, corner, after] =
            PointsOf({Links[sides[0]].OppositeNode(nodeNo), nodeNo, Links[sides[1]].OppositeNode(nodeNo)});
        // Three points in a line span no plane, so a straight corner is passed over for the next
        // node.
        if (MF.IsParallel3d(before, corner, corner, after)) continue;
        EdgeNormal = MF.GetNormal(before, corner, after);
        return;
    }
}

std::vector<MeshPtr> PseudoMeshEdgeVertices::CreateMeshesFromEdges(Vec3 DefinedNormal) {
    constexpr double NoNormal = 0.001;
    EdgeNormal = DefinedNormal;
    if (Length(DefinedNormal) < NoNormal) SetEdgeNormal();

    // All loops at once: on its own, the loop of a hole would be filled.
    CollectionV2NodeLinkForobj3d triangulator(TriangulatorCapacity);
    triangulator.DCL = DontCrossLinesCollection(LinkList.NoOfItems);
    triangulator.TriangulateRegion(Sides(), EdgeNormal);
    return SeparatePieces(*triangulator.CreateMeshFromData());
}

}  // namespace blockwright
