/*
 * Finds nodes by position, adds new ones and decides whether two nodes may be linked. A lookup
 * starts at a node near the mean of all points and walks downhill in distance, so AddPoint keeps
 * that mean and that node up to date. HasRoomForLink only judges and lists the links in the way;
 * deleting them before making the new link is the caller's part, and this is what keeps links from
 * crossing.
 */
#include "solids/triangulator/ConnectionSystem.h"

#include <algorithm>

#include "solids/Limits.h"
#include "solids/flat/Touching.h"

namespace blockwright {

bool ConnectionSystem::ANodeIsInBetween(std::int64_t SN, std::int64_t EN) const {
    const Segment segment{Nodes[SN].pt, Nodes[EN].pt};
    return std::ranges::any_of(NodeList.Items(), [&](std::int64_t nodeNo) {
        return nodeNo != SN && nodeNo != EN && IsOnSegment(Nodes[nodeNo].pt, segment);
    });
}

ConnectionSystem::Marks ConnectionSystem::MarksFrom(std::int64_t nodeNo) const {
    Marks marks(Nodes.Length());
    marks[nodeNo] = true;
    return marks;
}

std::int64_t ConnectionSystem::CheckIfExistingThroughConnSys(Vec3 PtV, const CollectionV2NodeLink& roads,
                                                             std::int64_t& ClosestNode) const {
    ClosestNode = NoItem;
    if (NodeList.NoOfItems == 0) return NoItem;
    // `CenterNodeNo` means nothing in an empty graph, hence the return above. The walk takes
    // positions from this graph but links from `roads`, so both must number their nodes alike.
    Marks visited = MarksFrom(CenterNodeNo);
    ClosestNode = CheckIfExistingThroughConnSysCrawl(PtV, CenterNodeNo, roads, visited);
    if (Distance(Nodes[ClosestNode].pt, PtV) < SameNodeDistance) return ClosestNode;

    // The descent can stall short of the point, and two nodes in one place would tear the mesh.
    std::int64_t existing = NoItem;
    PointIsExisting(PtV, existing);
    return existing;
}

/// The node nearest to the point among those reached by links that lead ever nearer to it.
std::int64_t ConnectionSystem::CheckIfExistingThroughConnSysCrawl(Vec3 PtV, std::int64_t NodeNoV,
                                                                  const CollectionV2NodeLink& roads,
                                                                  Marks& visited) const {
    const auto distanceOf = [&](std::int64_t nodeNo) { return Distance(Nodes[nodeNo].pt, PtV); };
    std::int64_t closest = NodeNoV;
    for (const std::int64_t linkNo : roads.Nodes[NodeNoV].Connections()) {
        const std::int64_t next = roads.Links[linkNo].OppositeNode(NodeNoV);
        // With the start 5 away and neighbours at 3 and 6, only the one at 3 is followed; if that
        // leads to nodes at 4 and 1, the result is the one at 1. Every nearer neighbour is
        // followed, not just the nearest, and the marks keep paths that meet again from repeating
        // work.
        if (visited[next] || distanceOf(next) >= distanceOf(NodeNoV)) continue;
        visited[next] = true;
        const std::int64_t found = CheckIfExistingThroughConnSysCrawl(PtV, next, roads, visited);
        if (distanceOf(found) < distanceOf(closest)) closest = found;
    }
    return closest;
}

std::int64_t ConnectionSystem::AddPoint(Vec3 point) {
    const std::int64_t nodeNo = CreateNewNode();
    Nodes[nodeNo].pt = point;
    const bool isFirst = NodeList.NoOfItems == 1;
    const auto count = static_cast<float>(NodeList.NoOfItems);
    // `count` already includes the new node, so the old mean weighs count - 1. Points at x = 0 and
    // 2 have the mean 1, and a third at 7 gives (1 * 2 + 7) / 3 = 3. The first point starts the
    // mean afresh, whatever a reset left behind.
    AveragePoint = isFirst ? point : (AveragePoint * (count - 1) + point) / count;
    if (isFirst || Distance(AveragePoint, point) < Distance(AveragePoint, Nodes[CenterNodeNo].pt)) {
        CenterNodeNo = nodeNo;
    }
    return nodeNo;
}

std::int64_t ConnectionSystem::LinkThrough(Vec3 point) const {
    // A node just added has no links yet, so only links older than the point can match.
    for (const std::int64_t linkNo : LinkList.Items()) {
        if (IsOnSegment(point, SegmentOf(linkNo))) return linkNo;
    }
    return NoItem;
}

bool ConnectionSystem::ConnectionHasNoIntersection(std::int64_t FromNodeNo, std::int64_t ToNodeNo,
                                                   bool& ThisIsTheShorterDistance,
                                                   std::vector<std::int64_t>& IntersectedLink) const {
    const Segment proposed{Nodes[FromNodeNo].pt, Nodes[ToNodeNo].pt};
    const float length = Length(proposed.Direction());
    IntersectedLink.clear();
    ThisIsTheShorterDistance = true;
    for (const std::int64_t linkNo : LinkList.Items()) {
        // A link that shares an end with the proposed one meets it at that node, which is no
        // crossing.
        if (Links[linkNo].Touches(FromNodeNo) || Links[linkNo].Touches(ToNodeNo)) continue;
        const Segment link = SegmentOf(linkNo);
        if (!CrossingOf(link, proposed)) continue;
        ThisIsTheShorterDistance = length < Length(link.Direction());
        // Equal length counts as not shorter. A proposed link of length 3 that crosses links of 5
        // and 4 lists both; if the second were 3 long, the search would stop there with an
        // incomplete list, which must not be used.
        if (!ThisIsTheShorterDistance) return false;
        RequireAtMost(MostCrossedLinks, std::ssize(IntersectedLink) + 1, "links crossed by a new one");
        IntersectedLink.push_back(linkNo);
    }
    return IntersectedLink.empty();
}

bool ConnectionSystem::HasRoomForLink(std::int64_t from, std::int64_t to,
                                      std::vector<std::int64_t>& longerLinks) const {
    bool shorter = false;
    // The crossing test has to run before `shorter` is read, as it sets it. If the nodes are
    // already linked, `longerLinks` keeps its old content, so it counts only when the result is
    // true.
    return FindLink(from, to) == NoItem &&
           (ConnectionHasNoIntersection(from, to, shorter, longerLinks) || shorter) &&
           !ANodeIsInBetween(from, to);
}

}  // namespace blockwright
