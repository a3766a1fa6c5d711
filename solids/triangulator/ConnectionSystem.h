#pragma once

#include <vector>

#include "geometry/graph/CollectionV2NodeLink.h"
#include "geometry/predicates/MiscFunctions.h"

namespace blockwright {

/// What the triangulator and its companion share: a graph in one plane that grows point by point, whose
/// links never cross and never pass over a node.
class ConnectionSystem : public CollectionV2NodeLink {
public:
    /// True when another node lies on the segment between the two.
    bool ANodeIsInBetween(std::int64_t SN, std::int64_t EN) const;

    MiscFunctions MF;
    Vec3 AveragePoint;              ///< The mean of the points inserted since the last reset.
    std::int64_t CenterNodeNo = 0;  ///< A node near that mean, at which every lookup starts.

protected:
    /// By node number: whether a walk has been there.
    using Marks = std::vector<bool>;

    using CollectionV2NodeLink::CollectionV2NodeLink;

    /// Marks for a walk that starts at `nodeNo`.
    Marks MarksFrom(std::int64_t nodeNo) const;

    /// The node at the point, or `NoItem`. The search descends along the links of `roads`, a graph with the
    /// same nodes; `ClosestNode` is where the descent ended.
    std::int64_t CheckIfExistingThroughConnSys(Vec3 PtV, const CollectionV2NodeLink& roads,
                                               std::int64_t& ClosestNode) const;

    /// A new node without links. It counts towards the mean.
    std::int64_t AddPoint(Vec3 point);

    /// The first link on which the point lies, or `NoItem`.
    std::int64_t LinkThrough(Vec3 point) const;

    /// True when a link between the nodes would cross none. Otherwise `ThisIsTheShorterDistance` tells
    /// whether all that it would cross are longer, and if so `IntersectedLink` lists them.
    bool ConnectionHasNoIntersection(std::int64_t FromNodeNo, std::int64_t ToNodeNo,
                                     bool& ThisIsTheShorterDistance,
                                     std::vector<std::int64_t>& IntersectedLink) const;

    /// True when the nodes can be linked once the links listed in `longerLinks` have made way.
    bool HasRoomForLink(std::int64_t from, std::int64_t to, std::vector<std::int64_t>& longerLinks) const;

private:
    std::int64_t CheckIfExistingThroughConnSysCrawl(Vec3 PtV, std::int64_t NodeNoV,
                                                    const CollectionV2NodeLink& roads, Marks& visited) const;
};

}  // namespace blockwright
