#pragma once

#include <span>
#include <vector>

#include "geometry/predicates/Segment.h"
#include "platform/values/RenderMesh.h"

// Comparing outlines as lines, whatever points they happen to be divided at.

namespace blockwright {

/// Distinct points, to which sides can be sewn.
class SeamPoints {
public:
    /// Points within `mergeDistance` are one; a point within `touchDistance` of a side lies on it.
    SeamPoints(float mergeDistance, float touchDistance)
        : mergeDistance_(mergeDistance), touchDistance_(touchDistance) {}

    /// Adds the ends of `sides`.
    void AddEndsOf(std::span<const Segment> sides);

    /// `sides` with their ends moved onto these points, and divided at every point that lies on them.
    std::vector<Segment> Sew(std::span<const Segment> sides) const;

private:
    std::vector<Vec3>::const_iterator Find(Vec3 point) const;
    Vec3 Snapped(Vec3 point) const;

    float mergeDistance_;
    float touchDistance_;
    std::vector<Vec3> points_;
};

/// The points that lie on `side` between its ends, in order from its start.
std::vector<Vec3> PointsAlong(Segment side, std::span<const Vec3> points, float touchDistance);

/// True when every stretch of line is run along equally often in both directions, as by the sides of all
/// faces of a closed solid.
bool SidesCancel(std::span<const Segment> sides, float mergeDistance, float touchDistance);

/// The sides of a mesh's triangles that no other triangle runs along the other way.
std::vector<Segment> BoundaryOf(const RenderMesh& mesh);

/// The same outline with sides that continue one another joined, so that only its corners remain.
std::vector<Segment> Straightened(std::vector<Segment> sides);

}  // namespace blockwright
