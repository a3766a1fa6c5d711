#pragma once

#include "solids/triangulator/ConnectionSystem.h"

namespace blockwright {

/// The triangulator's companion: the same points under the same numbers, linked without regard to barriers
/// or solids. Its links lead the triangulator to nodes that its own links do not reach.
class BasicNodeConnectionForO3d : public ConnectionSystem {
public:
    explicit BasicNodeConnectionForO3d(std::int64_t MaxNoOfitems) : ConnectionSystem(MaxNoOfitems) {}

    /// Empties the graph.
    void Reset() { CollectionV2NodeLink::Reset(Nodes.Length()); }

    /// The node at the point; a new one is linked to the nodes around it, unless `DontConnect`. With
    /// `DontCrawl` it is linked only to the ends of a link that it splits. The other flags have no effect.
    std::int64_t InsertAPointInCOnnectionSystem(Vec3 PtV, bool DontConnect = false,
                                                bool RememberNewLine = false, bool DontCrawl = false,
                                                bool ExcludeOutsideEdge = false);

private:
    void AddConnectionsForConnectionSystem(std::int64_t NodeNoV, std::int64_t ClosestNodeNo);
    void AddConnectionsForConnectionSystemFor2Nodes(std::int64_t NodeNoV, std::int64_t NodeConn1,
                                                    std::int64_t NodeConn2, bool DontCrawl);
    void AddConnectionsForConnectionSystemCrawl(std::int64_t NodeNoV, std::int64_t ClosestNodeNo,
                                                Marks& joined);
    void CrawlOnFrom(std::int64_t newNode, std::int64_t from, Marks& joined);
    std::int64_t CreateNewLinkForObj3d(std::int64_t SNodeVar, std::int64_t ENodeVar);
    void DeleLinkForObj3d(std::int64_t LinkNoVar) { DeleteLink(LinkNoVar, /*GoDeleteNodes=*/false); }
};

}  // namespace blockwright
