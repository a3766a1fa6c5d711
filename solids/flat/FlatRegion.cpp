#include "solids/flat/FlatRegion.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/predicates/Winding.h"
#include "solids/flat/Touching.h"

namespace blockwright {
namespace {

/// A region narrower than this is a line that rounding has bent.
constexpr double LeastWidth = 1e-6;
/// The sine of the angle up to which planes are parallel. It allows for the rough normal of a sliver.
constexpr double ParallelSine = 0.005;

}  // namespace

FlatRegion::FlatRegion(std::vector<Segment> sides) : sides_(std::move(sides)) {
    if (sides_.empty()) return;

    // Every side has a say in the plane, so no choice of three corners can be an unlucky one.
    const Vec3 anchor = sides_.front().Start;
    box_ = {anchor, anchor};
    PreciseVec3 twiceArea;
    for (const auto& [start, end] : sides_) {
        box_.Include(start);
        centre_ = centre_ + Precise(start);
        twiceArea = twiceArea + Cross(Towards(anchor, start), Towards(anchor, end));
    }
    centre_ = centre_ * (1.0 / static_cast<double>(sides_.size()));

    const double area = Length(twiceArea) / 2;
    if (area <= LeastWidth * Distance(box_.Min, box_.Max)) return;
    area_ = area;
    normal_ = twiceArea * (0.5 / area);
}

bool FlatRegion::Contains(Vec3 point) const {
    return box_.Reaches(point, TouchDistance) && Encloses(sides_, point);
}

bool FlatRegion::IsCoplanarWith(const FlatRegion& other) const {
    // The larger region knows its plane better.
    if (area_ < other.area_) return other.IsCoplanarWith(*this);
    if (!other.HasArea() || Length(Cross(normal_, other.normal_)) > ParallelSine) return false;
    return std::ranges::all_of(
        other.sides_, [&](Segment side) { return std::abs(HeightOf(side.Start)) < CoplanarDistance; });
}

std::vector<Vec3> FlatRegion::CrossingsWith(const FlatRegion& other) const {
    std::vector<Vec3> points;
    if (!HasArea() || !other.HasArea() || !box_.Reaches(other.box_, TouchDistance)) return points;
    if (IsCoplanarWith(other)) return points;
    AddPiercingPoints(other.sides_, points);
    other.AddPiercingPoints(sides_, points);

    const PreciseVec3 line = Cross(normal_, other.normal_);
    std::ranges::stable_sort(points, {}, [&](Vec3 point) { return Dot(Precise(point), line); });
    const auto areOne = [](Vec3 a, Vec3 b) { return Distance(a, b) < MergeDistance; };
    points.erase(std::unique(points.begin(), points.end(), areOne), points.end());
    return points;
}

void FlatRegion::AddPiercingPoints(std::span<const Segment> sides, std::vector<Vec3>& points) const {
    for (const auto& [start, end] : sides) {
        const double startHeight = HeightOf(start);
        const double endHeight = HeightOf(end);
        const bool startTouches = std::abs(startHeight) < TouchDistance;
        const bool endTouches = std::abs(endHeight) < TouchDistance;

        // A side that lies in the plane adds nothing: the sides before and after it give its ends.
        Vec3 point;
        if (startTouches != endTouches) {
            point = startTouches ? start : end;
        } else if (!startTouches && startHeight * endHeight < 0) {
            point = Rounded(Precise(start) + Towards(start, end) * (startHeight / (startHeight - endHeight)));
        } else {
            continue;
        }
        if (Contains(point)) points.push_back(point);
    }
}

std::vector<RegionGroup> GroupByPlaneAndFacing(std::span<const FlatRegion> regions) {
    std::vector<RegionGroup> groups;
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (!regions[i].HasArea()) continue;
        const auto home = std::ranges::find_if(groups, [&](const RegionGroup& group) {
            const FlatRegion& seed = regions[group.front()];
            return seed.FacesLike(regions[i]) && seed.IsCoplanarWith(regions[i]);
        });
        (home != groups.end() ? *home : groups.emplace_back()).push_back(i);
    }
    return groups;
}

float WindingAngleInOwnPlane(Vec3 point, std::span<const Segment> sides) {
    // The side that spans most area with the point gives the normal that rounding has touched least.
    Vec3 normal;
    for (const auto& [start, end] : sides) {
        const Vec3 candidate = Cross(start - point, end - point);
        if (Dot(candidate, candidate) > Dot(normal, normal)) normal = candidate;
    }
    return WindingAngle(point, normal, sides);
}

bool Encloses(std::span<const Segment> sides, Vec3 point) {
    return std::ranges::any_of(sides, [&](Segment side) { return IsOnSegment(point, side); }) ||
           IsWholeTurns(WindingAngleInOwnPlane(point, sides));
}

}  // namespace blockwright
