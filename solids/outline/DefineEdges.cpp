/*
 * Turns every face mesh of a solid into its outline and gathers the vertices and sides of all
 * faces into one graph for the whole solid. A face first goes through a scratch graph, whose
 * boundary sides make the outline; the finished outline then feeds the solid's graph. The solid's
 * own members change only after the last face has gone through.
 */
#include <utility>

#include "solids/Limits.h"
#include "solids/Obj3dCls.h"

namespace blockwright {
namespace {

/// `scratch` is a graph to work in, shared by all faces of a solid.
std::unique_ptr<PseudoMeshEdgeVertices> OutlineOf(const RenderMesh& face, CollectionV2NodeLink& scratch) {
    RequireAtMost(OutlineCapacity, std::ssize(face.Vertices), "vertices in a face");
    scratch.Reset(OutlineCapacity);
    scratch.AddMesh(face, SameNodeDistance);
    auto outline = std::make_unique<PseudoMeshEdgeVertices>(OutlineCapacity);
    for (const auto& [start, end] : scratch.BoundarySides()) outline->PMEVInsertSToEPts(start, end);
    return outline;
}

void AddToSolidGraph(const RenderMesh& face, const PseudoMeshEdgeVertices& outline,
                     CollectionV2NodeLink& graph) {
    for (const Vec3 vertex : face.Vertices) graph.CreateNewNodeWithV3(vertex, SameNodeDistance);
    for (const Segment side : outline.Sides()) {
        const std::int64_t start = graph.CreateNewNodeWithV3(side.Start, SameNodeDistance);
        const std::int64_t end = graph.CreateNewNodeWithV3(side.End, SameNodeDistance);
        // Ends that are linked already get no second link, and the check below counts the link
        // about to be made, so exactly SolidGraphCapacity edges still fit.
        if (graph.FindLink(start, end) != NoItem) continue;
        RequireAtMost(SolidGraphCapacity, graph.LinkList.NoOfItems + 1, "edges in a solid");
        graph.CreateNewLink(start, end);
    }
}

}  // namespace

void Obj3dCls::DefineEdges() {
    // Built aside, so that a solid too large for its outlines is left as it was.
    std::vector<std::unique_ptr<PseudoMeshEdgeVertices>> outlines;
    auto graph = std::make_unique<CollectionV2NodeLink>(SolidGraphCapacity);
    CollectionV2NodeLink scratch(OutlineCapacity);
    for (std::int64_t face = 0; face < NoOfMeshAdded; ++face) {
        outlines.push_back(OutlineOf(Mesh(face), scratch));
        AddToSolidGraph(Mesh(face), *outlines.back(), *graph);
    }

    // MeshArrEdge is not grown here, so it must already have a slot for each face.
    std::ranges::move(outlines, MeshArrEdge.begin());
    Edges = std::move(graph);
    EdgeDefined = true;
}

}  // namespace blockwright
