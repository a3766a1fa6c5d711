#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "geometry/collections/ArrayLisst.h"
#include "platform/Failure.h"
#include "platform/values/Vec3.h"

namespace blockwright {

/// A point of a graph and the numbers of the links that meet there.
template <int MaxNoOfConnections>
struct GraphNode {
    std::int64_t NoOfConnections = 0;
    std::array<std::int64_t, MaxNoOfConnections> ConnectionList{};
    Vec3 pt;

    /// The links at the node. Adding or removing one outdates the view.
    std::span<const std::int64_t> Connections() const {
        return std::span(ConnectionList).first(NoOfConnections);
    }

    /// Appends a link. One too many is a `Failure`.
    void AddConnection(std::int64_t LinkNo) {
        if (NoOfConnections == MaxNoOfConnections) {
            throw Failure("A node has run out of its " + std::to_string(MaxNoOfConnections) + " connections");
        }
        ConnectionList[NoOfConnections++] = LinkNo;
    }

    /// Moves the last link into this one's place. False when the node does not have it.
    bool RemoveConnection(std::int64_t LinkNo) {
        const std::int64_t position = PositionOf(LinkNo);
        if (position == NoOfConnections) return false;
        ConnectionList[position] = ConnectionList[--NoOfConnections];
        return true;
    }

    /// Sets the point and appends a link.
    void SetVal(Vec3 ptVar, std::int64_t LinkNo) {
        pt = ptVar;
        AddConnection(LinkNo);
    }

protected:
    /// `NoOfConnections` for a link that the node does not have.
    std::int64_t PositionOf(std::int64_t linkNo) const {
        const auto links = Connections();
        return std::ranges::find(links, linkNo) - links.begin();
    }
};

/// A node of the graph with triangles.
struct V2Node : GraphNode<20> {
    /// The link after this one, going round the list; `NoItem` when the node does not have it.
    std::int64_t GetNextConnectedLink(std::int64_t ReferenceLink) const {
        const std::int64_t position = PositionOf(ReferenceLink);
        return position == NoOfConnections ? NoItem : ConnectionList[(position + 1) % NoOfConnections];
    }
};

/// A node of the graph without triangles.
struct V3Node : GraphNode<10> {};

}  // namespace blockwright
