/*
 * Grows the graph whose links the triangulator follows from node to node. A point that matches no
 * node becomes one; it then splits the link it lies on, or is offered to the closest node. From
 * there CrawlOnFrom and AddConnectionsForConnectionSystemCrawl call each other along the graph's
 * own links, sharing one set of marks, until no further neighbour accepts a link. A new link
 * displaces the longer ones that it crosses and gives way to the others.
 */
#include "solids/triangulator/BasicNodeConnectionForO3d.h"

namespace blockwright {

std::int64_t BasicNodeConnectionForO3d::InsertAPointInCOnnectionSystem(Vec3 PtV, bool DontConnect,
                                                                       bool /*RememberNewLine*/,
                                                                       bool DontCrawl,
                                                                       bool /*ExcludeOutsideEdge*/) {
    std::int64_t closest = NoItem;
    const std::int64_t existing = CheckIfExistingThroughConnSys(PtV, *this, closest);
    if (existing != NoItem) return existing;

    // The lookup has to come before this, or it would find the new node itself. In an empty graph
    // it leaves `closest` at `NoItem`, so the first node stays without links.
    const std::int64_t nodeNo = AddPoint(PtV);
    if (DontConnect || closest == NoItem) return nodeNo;

    if (const std::int64_t linkNo = LinkThrough(PtV); linkNo != NoItem) {
        // Copied, because both ends are needed after the link is gone. A link A-B split at P ends
        // up as P-A and P-B; A-B itself would now pass over P.
        const V2Link split = Links[linkNo];
        DeleLinkForObj3d(linkNo);
        AddConnectionsForConnectionSystemFor2Nodes(nodeNo, split.SNode, split.ENode, DontCrawl);
    } else if (!DontCrawl) {
        AddConnectionsForConnectionSystem(nodeNo, closest);
    }
    return nodeNo;
}

void BasicNodeConnectionForO3d::AddConnectionsForConnectionSystem(std::int64_t NodeNoV,
                                                                  std::int64_t ClosestNodeNo) {
    Marks joined = MarksFrom(NodeNoV);
    AddConnectionsForConnectionSystemCrawl(NodeNoV, ClosestNodeNo, joined);
}

void BasicNodeConnectionForO3d::AddConnectionsForConnectionSystemFor2Nodes(std::int64_t NodeNoV,
                                                                           std::int64_t NodeConn1,
                                                                           std::int64_t NodeConn2,
                                                                           bool DontCrawl) {
    CreateNewLinkForObj3d(NodeNoV, NodeConn1);
    CreateNewLinkForObj3d(NodeNoV, NodeConn2);
    if (DontCrawl) return;
    Marks joined = MarksFrom(NodeNoV);
    CrawlOnFrom(NodeNoV, NodeConn1, joined);
    CrawlOnFrom(NodeNoV, NodeConn2, joined);
}

/// The flood does not pass beyond a node that it cannot join.
void BasicNodeConnectionForO3d::AddConnectionsForConnectionSystemCrawl(std::int64_t NodeNoV,
                                                                       std::int64_t ClosestNodeNo,
                                                                       Marks& joined) {
    std::vector<std::int64_t> longerLinks;
    // A refused node gets no mark, so the flood may offer it again from another neighbour, perhaps
    // after a longer link in the way has gone.
    if (!HasRoomForLink(NodeNoV, ClosestNodeNo, longerLinks)) return;
    for (const std::int64_t linkNo : longerLinks) DeleLinkForObj3d(linkNo);
    CreateNewLinkForObj3d(NodeNoV, ClosestNodeNo);
    CrawlOnFrom(NodeNoV, ClosestNodeNo, joined);
}

void BasicNodeConnectionForO3d::CrawlOnFrom(std::int64_t newNode, std::int64_t from, Marks& joined) {
    // Marked on entry, so the flood spreads from a node once and the recursion ends.
    joined[from] = true;
    // By position, since the crawl adds and removes links of the node that it stands on.
    const V2Node& node = Nodes[from];
    for (std::int64_t position = 0; position < node.NoOfConnections; ++position) {
        const std::int64_t next = Links[node.ConnectionList[position]].OppositeNode(from);
        if (!joined[next]) AddConnectionsForConnectionSystemCrawl(newNode, next, joined);
    }
}

std::int64_t BasicNodeConnectionForO3d::CreateNewLinkForObj3d(std::int64_t SNodeVar, std::int64_t ENodeVar) {
    // Returning the link that is already there keeps two nodes from being linked twice.
    const std::int64_t existing = FindLink(SNodeVar, ENodeVar);
    return existing != NoItem ? existing : CreateNewLink(SNodeVar, ENodeVar);
}

}  // namespace blockwright
