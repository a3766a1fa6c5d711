/*
 * Compares outlines by cutting their sides at shared points, so that opposite pieces become equal
 * and take each other out. `SeamPoints` must have gathered the ends of the sides concerned before
 * it sews, since it snaps and divides only at points it already holds. Whatever finds no opposite
 * is boundary, and a separate step joins sides that run straight on.
 */
#include "solids/flat/Seams.h"

#include <algorithm>

#include "geometry/predicates/TriangleParts.h"
#include "solids/flat/Touching.h"

namespace blockwright {
namespace {

/// Adds `side` to `unpaired`, unless it can take out a side that runs exactly the other way.
void PairOff(Segment side, std::vector<Segment>& unpaired) {
    // One twin goes for each side, so a side run twice one way and once back leaves one over.
    const auto twin = std::ranges::find(unpaired, side.Reversed());
    if (twin == unpaired.end()) {
        unpaired.push_back(side);
    } else {
        unpaired.erase(twin);
    }
}

}  // namespace

void SeamPoints::AddEndsOf(std::span<const Segment> sides) {
    for (const auto& [start, end] : sides) {
        if (Find(start) == points_.end()) points_.push_back(start);
        if (Find(end) == points_.end()) points_.push_back(end);
    }
}

std::vector<Segment> SeamPoints::Sew(std::span<const Segment> sides) const {
    std::vector<Segment> pieces;
    pieces.reserve(sides.size());
    for (const Segment side : sides) {
        Segment rest{Snapped(side.Start), Snapped(side.End)};
        if (rest.Start == rest.End) continue;
        // The points are found once for the whole side and come in order, so each piece starts
        // where the last ended: a side from 0 to 10 with points at 3 and 7 gives 0 to 3, 3 to 7
        // and 7 to 10.
        for (const Vec3 point : PointsAlong(rest, points_, touchDistance_)) {
            pieces.push_back({rest.Start, point});
            rest.Start = point;
        }
        pieces.push_back(rest);
    }
    return pieces;
}

std::vector<Vec3>::const_iterator SeamPoints::Find(Vec3 point) const {
    return std::ranges::find_if(points_, [&](Vec3 known) {
        return Dot(known - point, known - point) < mergeDistance_ * mergeDistance_;
    });
}

Vec3 SeamPoints::Snapped(Vec3 point) const {
    const auto known = Find(point);
    return known != points_.end() ? *known : point;
}

std::vector<Vec3> PointsAlong(Segment side, std::span<const Vec3> points, float touchDistance) {
    std::vector<Vec3> along;
    for (const Vec3 point : points) {
        if (IsOnSegment(point, side, touchDistance) && point != side.Start && point != side.End) {
            along.push_back(point);
        }
    }
    std::ranges::sort(along, {}, [&](Vec3 point) { return Dot(point - side.Start, side.Direction()); });
    return along;
}

bool SidesCancel(std::span<const Segment> sides, float mergeDistance, float touchDistance) {
    SeamPoints points(mergeDistance, touchDistance);
    points.AddEndsOf(sides);
    std::vector<Segment> unpaired;
    for (const Segment piece : points.Sew(sides)) PairOff(piece, unpaired);
    return unpaired.empty();
}

std::vector<Segment> BoundaryOf(const RenderMesh& mesh) {
    std::vector<Segment> unpaired;
    for (const Triangle& triangle : mesh.AllTriangles()) {
        // Nothing is sewn here, so neighbouring triangles pair off only where their corners are
        // equal, not merely close.
        for (const Segment side : SidesOf(triangle)) PairOff(side, unpaired);
    }
    return unpaired;
}

std::vector<Segment> Straightened(std::vector<Segment> sides) {
    for (auto side = sides.begin(); side != sides.end();) {
        const Vec3 joint = side->Start;
        const auto before = std::ranges::find(sides, joint, &Segment::End);
        // Where two loops touch, the point is a corner even if a side runs straight through it.
        const bool straight = std::ranges::count(sides, joint, &Segment::End) == 1 &&
                              IsOnSegment(joint, {before->Start, side->End});
        if (straight) {
            // This has to come before the erase, which can shift or invalidate `before`. Sides
            // from 0 to 1 and from 1 to 2 become one from 0 to 2.
            before->End = side->End;
            side = sides.erase(side);
        } else {
            ++side;
        }
    }
    return sides;
}

}  // namespace blockwright
