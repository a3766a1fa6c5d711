#pragma once

#include <span>
#include <vector>

#include "geometry/predicates/PreciseVec3.h"
#include "geometry/predicates/Segment.h"
#include "platform/values/Bounds.h"

namespace blockwright {

/// The part of a plane that directed sides enclose. They may form several loops: separate pieces, pieces
/// pinched at a corner, and holes, which run the other way.
class FlatRegion {
public:
    explicit FlatRegion(std::vector<Segment> sides);

    std::span<const Segment> Sides() const { return sides_; }
    const Bounds& Box() const { return box_; }
    /// False for a face that has collapsed to a line or a point. Such a region has no plane.
    bool HasArea() const { return area_ > 0; }
    /// The unit normal on the side from which the outer loops run as a face's triangles do.
    Vec3 Facing() const { return Rounded(normal_); }

    /// True when a point of the plane lies in the region or touches a side.
    bool Contains(Vec3 point) const;
    /// True when the regions lie in one plane, facing either way.
    bool IsCoplanarWith(const FlatRegion& other) const;
    /// For coplanar regions: true when they face the same way.
    bool FacesLike(const FlatRegion& other) const { return Dot(normal_, other.normal_) > 0; }

    /// Where a side of either region passes through the other or ends on it, in order along the line in
    /// which their planes meet. Coplanar regions have no such points.
    std::vector<Vec3> CrossingsWith(const FlatRegion& other) const;

private:
    /// Signed distance from the plane.
    double HeightOf(Vec3 point) const { return Dot(Precise(point) - centre_, normal_); }
    void AddPiercingPoints(std::span<const Segment> sides, std::vector<Vec3>& points) const;

    std::vector<Segment> sides_;
    Bounds box_;
    PreciseVec3 centre_;
    PreciseVec3 normal_;
    double area_ = 0;
};

/// Positions in a list of regions.
using RegionGroup = std::vector<std::size_t>;

/// One group for each plane and facing, in order of their first members. Regions without area are left out.
std::vector<RegionGroup> GroupByPlaneAndFacing(std::span<const FlatRegion> regions);

/// How far sides wind around a point of their plane, in radians and without a sign.
float WindingAngleInOwnPlane(Vec3 point, std::span<const Segment> sides);

/// True when a point of the sides' plane touches one, or they wind around it once or more.
bool Encloses(std::span<const Segment> sides, Vec3 point);

}  // namespace blockwright
