/*
 * Runs the triangulator over one outline and answers questions about the resulting graph.
 * TriangulateRegion puts every constraint in place, inserts the corners and then lets
 * AddMissingLinks fill the gaps. The boundary is worked out from the triangles on first demand,
 * kept in `Edge`, and can be added to the barriers that later links must respect.
 */
#include "solids/triangulator/CollectionV2NodeLinkForobj3d.h"

#include <limits>

#include "solids/flat/Touching.h"
#include "solids/outline/PseudoMeshEdgeVertices.h"

namespace blockwright {

CollectionV2NodeLinkForobj3d::CollectionV2NodeLinkForobj3d(std::int64_t MaxNoOfitems)
    : ConnectionSystem(MaxNoOfitems), DCL(BarrierCapacity) {}

void CollectionV2NodeLinkForobj3d::Reset() {
    CollectionV2NodeLink::Reset(Nodes.Length());
    DCL.Clear();
    if (NLCompConn) NLCompConn->Reset();
}

void CollectionV2NodeLinkForobj3d::TriangulateRegion(std::span<const Segment> sides, Vec3 facing) {
    Reset();
    StandardNormalForTriangle = facing;
    // Reset leaves the solids in place, and insertion would refuse corners inside them.
    ExcludeO3d = ExcludeO3d2 = nullptr;
    DCL.InsertLines(sides);
    // Both sets must be filled before the first insertion, since links are checked as they are
    // made. The barriers stop a link that crosses a side, the border one that runs outside the
    // outline.
    BorderEdges = DCL;
    // Only starts are inserted, so the end of each side has to be the start of another, as in a
    // closed outline.
    for (const Segment side : sides) InsertAPointInCOnnectionSystem(side.Start);
    AddMissingLinks();
}

bool CollectionV2NodeLinkForobj3d::IntersectionWithLinksCheck(std::int64_t NS, std::int64_t NE) const {
    constexpr float AtEndDistance = 1e-5f;
    const Segment segment{Nodes[NS].pt, Nodes[NE].pt};
    for (const Segment link : Sides()) {
        Vec3 crossing;
        if (MF.LineLineCheckSamePlane(segment.Start, segment.End, link.Start, link.End, crossing)) {
            return !IsAtAnEnd(crossing, link, AtEndDistance) && !IsAtAnEnd(crossing, segment, AtEndDistance);
        }
    }
    return false;
}

std::int64_t CollectionV2NodeLinkForobj3d::NodeForShortestTriangle(std::int64_t NodeNo1,
                                                                   std::int64_t NodeNo2) const {
    std::int64_t best = NoItem;
    float bestLength = std::numeric_limits<float>::infinity();
    for (const std::int64_t apex : NodeList.Items()) {
        // The side between the two given nodes is common to all candidates and is left out. Of
        // sums 7 and 5 the 5 wins, and a tie keeps the node found first.
        const float length =
            Distance(Nodes[NodeNo1].pt, Nodes[apex].pt) + Distance(Nodes[NodeNo2].pt, Nodes[apex].pt);
        if (apex == NodeNo1 || apex == NodeNo2 || length >= bestLength) continue;
        if (TriangleIsExisting(NodeNo1, NodeNo2, apex)) continue;
        if (IntersectionWithLinksCheck(NodeNo1, apex) || IntersectionWithLinksCheck(NodeNo2, apex)) continue;
        best = apex;
        bestLength = length;
    }
    return best;
}

void CollectionV2NodeLinkForobj3d::DefineEdge() {
    if (Edge || TriangleList.NoOfItems == 0) return;
    // As many sides as `SetDontCrossLinesViaOwnEdge` can turn into barriers.
    auto boundary = std::make_shared<PseudoMeshEdgeVertices>(BarrierCapacity);
    // `Edge` is set only after this has finished, so an exception here leaves it empty.
    boundary->DefineEdgeViaO3d(*this);
    Edge = std::move(boundary);
}

void CollectionV2NodeLinkForobj3d::SetDontCrossLinesViaOwnEdge() {
    DefineEdge();
    if (!Edge) throw Failure("A triangulation without triangles has no boundary");
    // The sides join the lines already in `DCL`, and the total must fit its capacity.
    DCL.InsertLines(Edge->Sides());
}

}  // namespace blockwright
