/*
 * Builds the outer surface of a union of convex solids and answers questions about its outlines.
 * `Unite` cuts space along the planes of all solids and marks the pieces that lie in any of them;
 * `SurfaceOf` keeps the facets between filled and empty pieces and merges those of one directed
 * plane into a face. Sides run the same way round each face's normal, so neighbours run in
 * opposite directions along a common edge. Faces and sides are kept sorted, which lets equal
 * surfaces compare as equal.
 */
#include "tools/model_table/Surface.h"

#include <algorithm>
#include <map>
#include <utility>

#include "tools/model_table/Lists.h"

namespace blockwright::model_table {
namespace {

/// Adds a facet's side to an outline. Where two facets adjoin, their sides cancel.
void AddOrCancel(std::vector<Segment>& sides, const Segment& side) {
    if (std::erase(sides, side.Reversed()) == 0) sides.push_back(side);
}

/// Makes one side of each straight run of sides. A point where regions touch ends the run.
std::vector<Segment> Straightened(std::vector<Segment> sides) {
    // Merges a side into the one that carries it on, so 0 to 1 and 1 to 2 become 0 to 2. After the
    // erasure the index stays, as another side has moved into its place.
    for (std::size_t i = 0; i < sides.size();) {
        const auto next = std::ranges::find_if(sides, [&](const Segment& other) {
            return other.From == sides[i].To && Cross(other.Span(), sides[i].Span()) == Point{};
        });
        // Where several sides start at a point, it has to remain a corner, or the touching regions
        // would lose their meeting point.
        if (next == sides.end() || std::ranges::count(sides, sides[i].To, &Segment::From) > 1) {
            ++i;
            continue;
        }
        next->From = sides[i].From;
        sides.erase(sides.begin() + static_cast<std::ptrdiff_t>(i));
    }
    std::sort(sides.begin(), sides.end());
    return sides;
}

}  // namespace

std::vector<Point> Face::Corners() const {
    std::vector<Point> corners;
    for (const Segment& side : Sides) corners.push_back(side.From);
    SortAndDropRepeats(corners);
    return corners;
}

// Works on the outline as seen along `axis`, in which the plane's normal must have a part;
// otherwise the outline would shrink to a line.
bool Face::Covers(Point point, int axis) const {
    // A ray from an inner point crosses the outline an odd number of times.
    const int up = (axis + 2) % 3;
    const auto crossesRay = [&](const Segment& side) {
        // The strict comparison puts a corner at the ray's own height on the lower side, so a ray
        // through a corner isn't counted twice where the outline passes on upwards.
        const bool rises = side.To[up] > point[up];
        if ((side.From[up] > point[up]) == rises) return false;
        return (Cross(side.Span(), point - side.From)[axis] > 0) == rises;
    };
    return std::ranges::count_if(Sides, crossesRay) % 2 == 1;
}

bool Face::HoldsWithin(Point point) const {
    const int viewAxis = *std::ranges::find_if(Axes, [&](int axis) { return On.Normal[axis] != 0; });
    // Points on the outline are ruled out separately, as counting crossings doesn't settle them.
    return On.Height(point) == 0 && Covers(point, viewAxis) &&
           std::ranges::none_of(Sides, [&](const Segment& side) { return side.Holds(point); });
}

std::vector<std::vector<Segment>> Face::Regions() const {
    std::vector<std::vector<Segment>> regions;
    std::vector<Segment> left = Sides;
    while (!left.empty()) {
        std::vector<Segment>& region = regions.emplace_back(1, left.front());
        left.erase(left.begin());
        // The region grows while it is walked, until no side left starts where one of its sides
        // ends. Regions that touch at a corner are therefore gathered as one.
        for (std::size_t i = 0; i < region.size(); ++i) {
            // The end is copied because adding to the region may move its elements.
            const auto follows = [end = region[i].To](const Segment& side) { return side.From == end; };
            std::ranges::copy_if(left, std::back_inserter(region), follows);
            std::erase_if(left, follows);
        }
    }
    return regions;
}

std::vector<Point> Surface::Corners() const {
    std::vector<Point> corners;
    for (const Face& face : Faces) {
        for (const Segment& side : face.Sides) corners.push_back(side.From);
    }
    SortAndDropRepeats(corners);
    return corners;
}

std::vector<Segment> Surface::Edges() const {
    std::vector<Segment> edges;
    for (const Face& face : Faces) {
        // Picks one direction for both faces' sides, so a shared edge is listed once. At an
        // unmended T-junction the long side and its two halves are three edges.
        for (const Segment& side : face.Sides) edges.push_back(std::min(side, side.Reversed()));
    }
    SortAndDropRepeats(edges);
    return edges;
}

bool Surface::HasCornersOnGrid(std::int64_t spacing) const {
    return std::ranges::all_of(Faces, [&](const Face& face) {
        return std::ranges::all_of(face.Sides,
                                   [&](const Segment& side) { return IsOnGrid(side.From, spacing); });
    });
}

void Surface::AddCorner(Point point) {
    const auto passesThrough = [&](const Segment& side) {
        return side.Holds(point) && side.From != point && side.To != point;
    };
    for (Face& face : Faces) {
        const auto side = std::ranges::find_if(face.Sides, passesThrough);
        if (side == face.Sides.end()) continue;
        // The old end is saved first, as the side now stops at the new corner and the second half
        // must start there.
        const Point end = std::exchange(side->To, point);
        face.Sides.push_back({point, end});
        std::sort(face.Sides.begin(), face.Sides.end());
    }
}

void Surface::MendTJunctions() {
    // `Corners` returns a list of its own, so the faces may change during the loop. The points are
    // corners already, so one pass is enough.
    for (const Point corner : Corners()) AddCorner(corner);
}

// For a closed outline the sum doesn't depend on the origin. It points along the normal where the
// sides run anticlockwise, and holes count against it. A unit square at the origin gives 0 + 1 + 1
// + 0 = 2.
Point DoubleArea(const std::vector<Segment>& sides) {
    Point area{};
    for (const Segment& side : sides) area = area + Cross(side.From, side.To);
    return area;
}

Surface SurfaceOf(const Dissection& dissection, const std::function<bool(Piece)>& isFilled) {
    std::map<Plane, std::vector<Segment>> outlines;
    for (const Facet& facet : dissection.Facets) {
        const bool facesFront = isFilled(facet.Behind);
        // With both sides filled or both empty, the facet is no part of the skin. This is how
        // walls between joined solids vanish.
        if (facesFront == isFilled(facet.InFront)) continue;
        // The key includes the facing, so two faces on one plane that look opposite ways stay
        // apart. The map also yields the faces in order of their planes.
        std::vector<Segment>& outline = outlines[facesFront ? facet.On : facet.On.Reversed()];
        for (std::size_t i = 0; i < facet.Corners.size(); ++i) {
            AddOrCancel(outline, facesFront ? facet.Side(i) : facet.Side(i).Reversed());
        }
    }
    Surface surface;
    for (auto& [plane, sides] : outlines) surface.Faces.push_back({plane, Straightened(std::move(sides))});
    return surface;
}

std::optional<Surface> Unite(const std::vector<Convex>& solids) {
    std::vector<Plane> planes;
    for (const Convex& solid : solids) planes.insert(planes.end(), solid.begin(), solid.end());
    const std::optional<Dissection> dissection = Dissect(std::move(planes));
    if (!dissection) return std::nullopt;

    std::vector<PieceFilter> insides;
    insides.reserve(solids.size());
    for (const Convex& solid : solids) insides.push_back(dissection->Behind(solid));
    // A piece within several solids is simply filled, so overlaps need no special care.
    return SurfaceOf(*dissection, [&](Piece piece) {
        return std::ranges::any_of(insides, [&](const PieceFilter& inside) { return inside.Admits(piece); });
    });
}

}  // namespace blockwright::model_table
