#pragma once

#include "geometry/graph/GraphLink.h"
#include "geometry/graph/GraphNode.h"
#include "geometry/graph/NodeLinkGraph.h"

namespace blockwright {

/// A graph of points and directed links, without triangles.
class CollectionV3NodeLink : public NodeLinkGraph<V3Node, V3Link> {
public:
    explicit CollectionV3NodeLink(std::int64_t MaxNoOfitems) : NodeLinkGraph(MaxNoOfitems) {}
    virtual ~CollectionV3NodeLink() = default;

    /// A new node at the origin, without links.
    virtual std::int64_t CreateNewNode() { return AddNode(); }
    /// Takes the link off both its nodes, which stay.
    void DeleteLink(std::int64_t LinkNoVar) { RemoveLink(LinkNoVar); }

    /// True at the link's end node; for a reversed link, at its start node.
    bool DirectionIsAway(std::int64_t NodeNoVar, std::int64_t LinkNoVar) const {
        LinkList.RequireInUse(LinkNoVar, "link");
        const V3Link& link = Links[LinkNoVar];
        return (NodeNoVar == link.SNode) == (link.Direction == -1);
    }
};

/// Such a graph with one node singled out as its root.
class CollectionV3NodeLinkTree : public CollectionV3NodeLink {
public:
    using CollectionV3NodeLink::CollectionV3NodeLink;

    std::int64_t TopHeadNodeNo = 0;
};

}  // namespace blockwright
