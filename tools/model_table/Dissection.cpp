/*
 * Cuts the building space by planes and records the facets between the resulting pieces. Each
 * plane starts as a large sheet, is trimmed to the space and is then split by every plane in turn,
 * while each facet gathers a bit for every plane it lies in front of. A plane's index in the
 * sorted list is also its bit number, so that order must not change once facets exist. The
 * arithmetic is in whole numbers, and a cut that would need rounding voids the whole result.
 */
#include "tools/model_table/Dissection.h"

#include <algorithm>
#include <limits>

#include "tools/model_table/Lists.h"

namespace blockwright::model_table {
namespace {

/// A square of the plane that reaches beyond the building space on every side.
std::vector<Point> Sheet(const Plane& plane) {
    // The sheet needs an axis that runs along the plane, so one part of the normal must be zero.
    // For normal (1, 0, 0), u runs along axis 1, and the centre lies on axis 0.
    const int level = static_cast<int>(std::ranges::find(plane.Normal, 0) - plane.Normal.begin());
    const int rising = static_cast<int>(std::ranges::max_element(plane.Normal) - plane.Normal.begin());
    const Point centre = Along(rising) * (plane.Offset / plane.Normal[rising]);
    const Point u = Along(level) * (4 * SpaceEnd);
    const Point v = Cross(plane.Normal, u);
    return {centre - u - v, centre + u - v, centre + u + v, centre - u + v};
}

/// Cuts facets by planes, and remembers whether it ever had to round.
class Knife {
public:
    /// The part of a convex polygon that lies behind the plane.
    std::vector<Point> PartBehind(const std::vector<Point>& polygon, const Plane& plane) {
        std::vector<Point> part;
        part.reserve(polygon.size() + 1);
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Segment side{polygon[i], polygon[(i + 1) % polygon.size()]};
            const std::int64_t from = plane.Height(side.From);
            const std::int64_t to = plane.Height(side.To);
            if (from <= 0) part.push_back(side.From);
            // Strictly opposite signs mean a crossing. Heights -1 and 3 put it at -1 / -4, a
            // quarter of the way along.
            if (from * to >= 0) continue;
            exact_ = exact_ && IsOnGrid(side.Span() * from, from - to);
            part.push_back(side.From + side.Span() * from / (from - to));
        }
        return part;
    }

    /// Splits the facets that the plane passes through, and gives those in front of it the plane's bit.
    void Split(std::vector<Facet>& facets, const Plane& plane, Piece bit) {
        // The count is fixed first, because the halves added below lie behind the plane and need
        // no second look.
        for (std::size_t i = 0, count = facets.size(); i < count; ++i) {
            const auto inFront = [&](Point p) { return plane.Height(p) > 0; };
            const auto behind = [&](Point p) { return plane.Height(p) < 0; };
            if (std::ranges::none_of(facets[i].Corners, inFront)) continue;
            if (std::ranges::any_of(facets[i].Corners, behind)) {
                // The rear half is stored before the corners are overwritten and before the bit is
                // set, so it keeps the original outline and sides.
                facets.push_back({facets[i].On, PartBehind(facets[i].Corners, plane), facets[i].Behind});
                facets[i].Corners = PartBehind(facets[i].Corners, plane.Reversed());
            }
            facets[i].Behind |= bit;
        }
    }

    bool WasExact() const { return exact_; }

private:
    bool exact_ = true;
};

std::vector<Facet> FacetsOnPlane(const std::vector<Plane>& planes, std::size_t number, Knife& knife) {
    std::vector<Point> section = Sheet(planes[number]);
    for (const Plane& wall : SpaceWalls()) section = knife.PartBehind(section, wall);
    // Fewer than three corners enclose no area, so this plane separates no pieces within the
    // space.
    if (section.size() < 3) return {};

    std::vector<Facet> facets{{planes[number], section}};
    for (std::size_t i = 0; i < planes.size(); ++i) knife.Split(facets, planes[i], Piece{1} << i);
    // A facet has no height above its own plane, so splitting left that bit clear. Setting it
    // names the piece on the other side.
    for (Facet& facet : facets) facet.InFront = facet.Behind | Piece{1} << number;
    return facets;
}

}  // namespace

PieceFilter Dissection::Behind(const std::vector<Plane>& planes) const {
    PieceFilter filter;
    for (const Plane& plane : planes) {
        const Plane cut = plane.Unsigned();
        const Piece bit = Piece{1} << (std::ranges::lower_bound(Planes, cut) - Planes.begin());
        filter.Tested |= bit;
        // The given plane faces against the stored cut, so behind the one is in front of the
        // other.
        if (cut != plane) filter.Wanted |= bit;
    }
    return filter;
}

const std::vector<Plane>& SpaceWalls() {
    static const std::vector<Plane> walls{{Along(0), SpaceEnd}, {Along(1), SpaceEnd}, {Along(2), SpaceEnd},
                                          {Along(0) * -1, 0},   {Along(1) * -1, 0},   {Along(2) * -1, 0}};
    return walls;
}

std::optional<Dissection> Dissect(std::vector<Plane> planes) {
    planes.insert(planes.end(), SpaceWalls().begin(), SpaceWalls().end());
    // This must come before the sorting, so that planes differing only in facing merge into one
    // cut.
    for (Plane& plane : planes) plane = plane.Unsigned();
    SortAndDropRepeats(planes);
    // A piece has one bit for each plane, so more planes than bits cannot be told apart.
    if (planes.size() > std::numeric_limits<Piece>::digits) return std::nullopt;

    Dissection dissection{planes};
    Knife knife;
    for (std::size_t i = 0; i < planes.size(); ++i) {
        std::ranges::move(FacetsOnPlane(planes, i, knife), std::back_inserter(dissection.Facets));
    }
    if (!knife.WasExact()) return std::nullopt;
    return dissection;
}

}  // namespace blockwright::model_table
