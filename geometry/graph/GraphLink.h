#pragma once

#include <array>
#include <span>

#include "geometry/collections/ArrayLisst.h"
#include "platform/Failure.h"

namespace blockwright {

/// A segment of a graph, from its start node to its end node.
struct GraphLink {
    std::int64_t SNode = NoItem;
    std::int64_t ENode = NoItem;
    std::int32_t Direction = 0;  ///< -1 marks a link as reversed.

    /// The end node for the start node, and the start node for any other.
    std::int64_t OppositeNode(std::int64_t NodeNo) const { return NodeNo == SNode ? ENode : SNode; }
    bool Touches(std::int64_t nodeNo) const { return nodeNo == SNode || nodeNo == ENode; }
};

/// A link of the graph with triangles: it knows the one or two that it is a side of.
struct V2Link : GraphLink {
    std::int32_t NoOfTrianglesConnected = 0;
    std::array<std::int64_t, 2> TriangleNosConnected{};

    /// The triangles on the link. Adding or removing one outdates the view.
    std::span<const std::int64_t> ConnectedTriangles() const {
        return std::span(TriangleNosConnected).first(NoOfTrianglesConnected);
    }

    /// Appends a triangle. A third is a `Failure`.
    void AddTriangle(std::int64_t TriangleNo) {
        if (NoOfTrianglesConnected == std::ssize(TriangleNosConnected))
            throw Failure("A link has run out of its 2 places for triangles");
        TriangleNosConnected[NoOfTrianglesConnected++] = TriangleNo;
    }

    /// Moves the last triangle into this one's place, if the link has it.
    void RemoveTriangleConnected(std::int32_t TriangleNo) {
        for (int position = 0; position < NoOfTrianglesConnected; ++position) {
            if (TriangleNosConnected[position] != TriangleNo) continue;
            TriangleNosConnected[position] = TriangleNosConnected[--NoOfTrianglesConnected];
            return;
        }
    }
};

/// A link of the graph without triangles.
struct V3Link : GraphLink {};

}  // namespace blockwright
