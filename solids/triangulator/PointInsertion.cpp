/*
 * Inserts points into the triangulation and links them under its constraints. Each point goes into
 * the companion graph too, and the crawl then follows the companion's links, which pay no heed to
 * barriers, to find candidates for this graph. A candidate is linked if there is room and the
 * constraints agree, and the crawl goes on through it in either case. AddMissingLinks is the last
 * step, once all points are in: it tries the remaining pairs without displacing anything.
 */
#include <algorithm>
#include <tuple>

#include "platform/Engine.h"
#include "solids/flat/Touching.h"
#include "solids/triangulator/CollectionV2NodeLinkForobj3d.h"

namespace blockwright {

std::int64_t CollectionV2NodeLinkForobj3d::InsertAPointInCOnnectionSystem(Vec3 PtV, bool DontConnect,
                                                                          bool RememberNewLine,
                                                                          bool DontCrawl,
                                                                          bool /*ExcludeOutsideEdge*/) {
    // Refused before either graph is touched, so their numbering stays in step.
    if (IsExcluded(PtV)) return NoItem;
    if (!NLCompConn) NLCompConn.emplace(Nodes.Length());
    std::int64_t closest = NoItem;
    const std::int64_t existing = CheckIfExistingThroughConnSys(PtV, *NLCompConn, closest);
    if (existing != NoItem) return existing;

    const std::int64_t nodeNo = AddPoint(PtV);
    // The numbers must agree, because the lookup and the crawl use node numbers from the
    // companion's links as numbers in this graph. It has to come before the crawl, which sets out
    // from the companion's links of the new node. `DontConnect` and `DontCrawl` are not passed on,
    // so the companion is linked fully and can still lead later lookups.
    if (NLCompConn->InsertAPointInCOnnectionSystem(PtV) != nodeNo) {
        Engine::Current().Host.Log.Write(
            "Node number not same @ CollV2NodeLingForobj3d insertAPointInCOnnectionSystem");
    }
    if (DontConnect) return nodeNo;

    Crawl crawl{nodeNo, RememberNewLine, MarksFrom(nodeNo)};
    if (const std::int64_t linkNo = LinkThrough(PtV); linkNo != NoItem) {
        const V2Link split = Links[linkNo];
        DeleLinkForObj3d(linkNo);
        AddConnectionsForConnectionSystemFor2Nodes(crawl, split.SNode, split.ENode, DontCrawl);
    } else {
        // A triangle must not contain another node. Its links stay, so the new node can be joined
        // to the corners around it.
        DeleteTrianglesAround(PtV);
        if (!DontCrawl) AddConnectionsForConnectionSystem(crawl, nodeNo);
    }
    return nodeNo;
}

void CollectionV2NodeLinkForobj3d::AddMissingLinks() {
    std::vector<std::tuple<float, std::int64_t, std::int64_t>> unlinked;
    for (const std::int64_t from : NodeList.Items()) {
        for (const std::int64_t to : NodeList.Items()) {
            // Taking only from < to lists each pair once.
            if (from >= to || FindLink(from, to) != NoItem) continue;
            unlinked.emplace_back(Distance(Nodes[from].pt, Nodes[to].pt), from, to);
        }
    }
    // Sorts by length, then by node numbers, so equal lengths come in a fixed order.
    std::ranges::sort(unlinked);

    std::vector<std::int64_t> crossed;
    for (const auto& [length, from, to] : unlinked) {
        // HasRoomForLink also agrees when longer links could make way, hence the test for an empty
        // list. Links made earlier in this loop count as well: if the diagonals of a four-sided
        // gap are 5 and 6 long, the 5 is linked first and the 6 is then refused.
        if (HasRoomForLink(from, to, crossed) && crossed.empty() && ConstraintsAllowLink(from, to)) {
            CreateNewLinkForObj3d(from, to, /*RememberNewLines=*/false);
        }
    }
}

std::int64_t CollectionV2NodeLinkForobj3d::CreateNewNodeO3d(Vec3 Loc, bool /*LocIsExisting*/) {
    constexpr float SamePlaceTolerance = 1e-5f;
    for (const std::int64_t nodeNo : NodeList.Items()) {
        if (MF.PointPointCheck3d(Nodes[nodeNo].pt, Loc, SamePlaceTolerance)) return nodeNo;
    }
    // This goes round AddPoint, so `AveragePoint` and `CenterNodeNo` stay as they are.
    const std::int64_t nodeNo = CreateNewNode();
    Nodes[nodeNo].pt = Loc;
    return nodeNo;
}

bool CollectionV2NodeLinkForobj3d::IsExcluded(Vec3 point) const {
    return (ExcludeO3d && MF.PtIsInside3dObjExcludeSurface(*ExcludeO3d, point)) ||
           (ExcludeO3d2 && MF.PtIsInside3dObjExcludeSurface(*ExcludeO3d2, point));
}

/// The solids are asked last, as they cost most.
bool CollectionV2NodeLinkForobj3d::ConstraintsAllowLink(std::int64_t from, std::int64_t to) const {
    const Segment link{Nodes[from].pt, Nodes[to].pt};
    // The middle catches links that cross no barrier yet run outside. In an L with corners (0,0),
    // (4,0), (4,2), (2,2), (2,4) and (0,4), the link from (4,2) to (2,4) crosses no side, but its
    // middle (3,3) lies in the notch.
    return DCL.LineCanCross(link.Start, link.End, /*PassThruParallelLines=*/true) &&
           IsWithinBorder(link.Middle()) && !IsExcluded(link.Middle());
}

void CollectionV2NodeLinkForobj3d::DeleteTrianglesAround(Vec3 point) {
    // From the back, since a deletion moves the last triangle forward.
    for (std::int64_t position = TriangleList.NoOfItems - 1; position >= 0; --position) {
        const std::int64_t triangleNo = TriangleList.ItemVal[position];
        if (IsInTriangle(point, PointsOf(Triangles[triangleNo].Nodes))) {
            DeleteTriangleForobj3d(triangleNo, /*WithDeleteLink=*/false);
        }
    }
}

/// Tries the neighbours that `from` has in the companion graph, and theirs in turn.
void CollectionV2NodeLinkForobj3d::AddConnectionsForConnectionSystem(Crawl& crawl, std::int64_t from) {
    crawl.Tried[from] = true;
    // Iterating directly works here because the crawl changes links of this graph only, not of the
    // companion.
    for (const std::int64_t linkNo : NLCompConn->Nodes[from].Connections()) {
        const std::int64_t next = NLCompConn->Links[linkNo].OppositeNode(from);
        if (!crawl.Tried[next]) AddConnectionsForConnectionSystemCrawl(crawl, next);
    }
}

void CollectionV2NodeLinkForobj3d::AddConnectionsForConnectionSystemFor2Nodes(Crawl& crawl,
                                                                              std::int64_t NodeConn1,
                                                                              std::int64_t NodeConn2,
                                                                              bool DontCrawl) {
    // No checks are needed: both halves lie on a link that was there a moment ago.
    CreateNewLinkForObj3d(crawl.NewNode, NodeConn1, crawl.RememberNewLine);
    CreateNewLinkForObj3d(crawl.NewNode, NodeConn2, crawl.RememberNewLine);
    if (DontCrawl) return;
    AddConnectionsForConnectionSystem(crawl, NodeConn1);
    AddConnectionsForConnectionSystem(crawl, NodeConn2);
}

/// Links the new node to the candidate if it may, and goes on through the candidate either way.
void CollectionV2NodeLinkForobj3d::AddConnectionsForConnectionSystemCrawl(Crawl& crawl,
                                                                          std::int64_t candidate) {
    std::vector<std::int64_t> longerLinks;
    // Both tests come before any deletion, so a link that a barrier forbids does not cost the
    // longer ones their place.
    if (HasRoomForLink(crawl.NewNode, candidate, longerLinks) &&
        ConstraintsAllowLink(crawl.NewNode, candidate)) {
        for (const std::int64_t linkNo : longerLinks) {
            // Removing a link may open the way to its ends, so they may be tried again even if
            // they were refused before. The ends are read before the link is deleted. Links of the
            // new node itself are never in the list, since the crossing test skips them, so what
            // it has gained is not displaced.
            crawl.Tried[Links[linkNo].SNode] = false;
            crawl.Tried[Links[linkNo].ENode] = false;
            DeleLinkForObj3d(linkNo);
        }
        CreateNewLinkForObj3d(crawl.NewNode, candidate, crawl.RememberNewLine);
    }
    // Unlike the companion's flood, this goes on past a refused candidate, as nodes beyond it may
    // still be within reach.
    AddConnectionsForConnectionSystem(crawl, candidate);
}

}  // namespace blockwright
