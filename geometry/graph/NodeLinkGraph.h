#pragma once

#include "geometry/collections/ArrayLisst.h"
#include "geometry/collections/ItemStore.h"

namespace blockwright {

/// What all graphs share: nodes and links, each numbered by a pool, and every link listed at both its ends.
/// The object of a freed number stays readable until the number is issued again.
template <typename Node, typename Link>
class NodeLinkGraph {
public:
    /// Frees the node's number and leaves its links alone.
    void DeleteNode(std::int64_t NodeNoVar) { NodeList.DeleteItem(NodeNoVar); }

    /// Links two nodes, even if they are linked already, and returns the link's number.
    std::int64_t CreateNewLink(std::int64_t SNodeVar, std::int64_t ENodeVar) {
        NodeList.RequireInUse(SNodeVar, "node");
        NodeList.RequireInUse(ENodeVar, "node");
        LongVar = LinkList.AddNewItem();
        Links.Put(LongVar, Link{{SNodeVar, ENodeVar}});
        Nodes[SNodeVar].AddConnection(LongVar);
        Nodes[ENodeVar].AddConnection(LongVar);
        return LongVar;
    }

    /// The first link at `from` whose other end is `to`, or `NoItem`.
    std::int64_t FindLink(std::int64_t from, std::int64_t to) const {
        for (const std::int64_t linkNo : Nodes[from].Connections()) {
            if (Links[linkNo].OppositeNode(from) == to) return linkNo;
        }
        return NoItem;
    }

    /// Whether the nodes are linked, either way round. Only then is `RetLinkNo` written. The first node must
    /// be in use.
    bool LinkIsExisting(std::int64_t NodeNo1, std::int64_t NodeNo2, std::int64_t& RetLinkNo) const {
        NodeList.RequireInUse(NodeNo1, "node");
        const std::int64_t linkNo = FindLink(NodeNo1, NodeNo2);
        if (linkNo != NoItem) RetLinkNo = linkNo;
        return linkNo != NoItem;
    }

    /// Moves a link's start (side 0) or its end (any other side) to another node.
    void TransferConnection(std::int64_t LinkNo, std::int32_t SideToConnect0or1,
                            std::int64_t NodeNoToConnectTo) {
        LinkList.RequireInUse(LinkNo, "link");
        NodeList.RequireInUse(NodeNoToConnectTo, "node");
        std::int64_t& end = SideToConnect0or1 == 0 ? Links[LinkNo].SNode : Links[LinkNo].ENode;
        Nodes[end].RemoveConnection(LinkNo);
        end = NodeNoToConnectTo;
        Nodes[end].AddConnection(LinkNo);
    }

    ItemStore<Node> Nodes;
    ArrayLisst NodeList;
    ItemStore<Link> Links;
    ArrayLisst LinkList;
    std::int64_t LongVar = 0;  ///< The number of the node or link made last.

protected:
    explicit NodeLinkGraph(std::int64_t capacity)
        : Nodes("A graph's node store", capacity),
          NodeList(capacity),
          Links("A graph's link store", capacity),
          LinkList(capacity) {}

    std::int64_t AddNode() {
        LongVar = NodeList.AddNewItem();
        Nodes.Put(LongVar, Node{});
        return LongVar;
    }

    void RemoveLink(std::int64_t linkNo) {
        LinkList.RequireInUse(linkNo, "link");
        Nodes[Links[linkNo].SNode].RemoveConnection(linkNo);
        Nodes[Links[linkNo].ENode].RemoveConnection(linkNo);
        LinkList.DeleteItem(linkNo);
    }
};

}  // namespace blockwright
