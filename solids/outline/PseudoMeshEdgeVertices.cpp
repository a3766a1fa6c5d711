/*
 * Builds a face's outline from single sides and answers questions about it. Ends that lie close
 * together merge into one node, and those shared nodes are what lets a walk pass from side to
 * side. The walk serves to list the points and to tell whether there are several loops, while the
 * inside tests use all sides at once and need no walk.
 */
#include "solids/outline/PseudoMeshEdgeVertices.h"

#include "geometry/predicates/SideSearch.h"
#include "geometry/predicates/Winding.h"
#include "solids/Limits.h"
#include "solids/flat/FlatRegion.h"

namespace blockwright {

void PseudoMeshEdgeVertices::PMEVInsertSToEPts(Vec3 SPtV, Vec3 EPtV) {
    AddSide({SPtV, EPtV}, SameNodeDistance);
}

std::vector<Vec3> PseudoMeshEdgeVertices::GetV3InArray() const {
    const std::vector<std::int64_t> loop = FirstLoop();
    if (loop.empty()) return NodePoints();
    std::vector<Vec3> points(NodeList.NoOfItems);
    // A loop shorter than the node list is walked again: with two loops of 4 nodes each, the 8
    // points are the first loop twice.
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = Nodes[loop[i % loop.size()]].pt;
    return points;
}

std::vector<Vec3> PseudoMeshEdgeVertices::GetSPts() const {
    std::vector<Vec3> starts;
    starts.reserve(LinkList.NoOfItems);
    for (const std::int64_t linkNo : LinkList.Items()) starts.push_back(SegmentOf(linkNo).Start);
    return starts;
}

std::vector<Vec3> PseudoMeshEdgeVertices::GetEPts() const {
    std::vector<Vec3> ends;
    ends.reserve(LinkList.NoOfItems);
    for (const std::int64_t linkNo : LinkList.Items()) ends.push_back(SegmentOf(linkNo).End);
    return ends;
}

bool PseudoMeshEdgeVertices::PtIsInsideThisEdge(Vec3 P1) const {
    return WindsOnceAround(P1, /*answerOnSide=*/true);
}

bool PseudoMeshEdgeVertices::PtIsInsideThisEdgeExcludeEdge(Vec3 P1) const {
    return WindsOnceAround(P1, /*answerOnSide=*/false);
}

bool PseudoMeshEdgeVertices::HasSeparateGroup() const {
    // A single closed loop has as many nodes as sides, so 4 nodes met among 8 sides mean that
    // another loop exists.
    return std::ssize(FirstLoop()) < LinkList.NoOfItems;
}

void PseudoMeshEdgeVertices::AddSide(Segment side, float mergeDistance) {
    const std::int64_t start = CreateNewNodeWithV3(side.Start, mergeDistance);
    CreateNewLink(start, CreateNewNodeWithV3(side.End, mergeDistance));
}

/// The nodes met from the start of the first side, leaving each by the other of its first two sides, until
/// the walk is back or has taken as many steps as there are sides. Nothing when it runs into a dead end.
std::vector<std::int64_t> PseudoMeshEdgeVertices::FirstLoop() const {
    std::vector<std::int64_t> loop;
    if (LinkList.NoOfItems == 0) return loop;
    std::int64_t side = LinkList.ItemVal[0];
    std::int64_t nodeNo = Links[side].SNode;
    // For the sides A to B, B to C and C to A, the walk starts at A, leaves by the side from C and
    // lists A, C, B. The limit on steps ends a walk that never returns to its first node, as can
    // happen where more than two sides meet.
    do {
        const auto sides = Nodes[nodeNo].Connections();
        if (sides.size() < 2) return {};
        loop.push_back(nodeNo);
        side = sides[0] == side ? sides[1] : sides[0];
        nodeNo = Links[side].OppositeNode(nodeNo);
    } while (nodeNo != loop.front() && std::ssize(loop) < LinkList.NoOfItems);
    return loop;
}

bool PseudoMeshEdgeVertices::WindsOnceAround(Vec3 point, bool answerOnSide) const {
    constexpr float TurnTolerance = 0.002f;
    const std::vector<Segment> sides = Sides();
    // Decided before the winding, since the angle around a point on a side is not well defined.
    // The sides of a hole run the other way round, so inside a hole the turns cancel and the point
    // counts as outside.
    if (NearestSidePoint(point, sides).Distance < OnSideDistance) return answerOnSide;
    return MF.IsEq(WindingAngleInOwnPlane(point, sides), FullTurn, TurnTolerance);
}

Triangle MiscFunctions::ExtractAnArbitraryTrisFromPMEV(const PseudoMeshEdgeVertices& Edge) {
    return ExtractAnArbitraryTrisFromEdge(Edge.NodePoints());
}

}  // namespace blockwright
