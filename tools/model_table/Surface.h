#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "tools/model_table/Dissection.h"

namespace blockwright::model_table {

/// All of a solid's surface that lies in one plane and faces one way.
struct Face {
    Plane On;
    std::vector<Segment> Sides;  ///< Sorted. They run the way that the face's triangles are wound.

    /// Its distinct corners, sorted.
    std::vector<Point> Corners() const;
    /// True when the point, seen along the axis, lies inside the face. On a side, either answer may come.
    bool Covers(Point point, int axis) const;
    /// True when the point lies in the face, and on none of its sides.
    bool HoldsWithin(Point point) const;
    /// The sides of each of its separate regions; a hole counts as one. Regions that touch are not separate.
    std::vector<std::vector<Segment>> Regions() const;

    friend auto operator<=>(const Face&, const Face&) = default;
};

/// The exact boundary of a solid.
struct Surface {
    std::vector<Face> Faces;

    /// The distinct corners of all faces, sorted.
    std::vector<Point> Corners() const;
    /// The sides of all faces, each once and from its lesser end, sorted.
    std::vector<Segment> Edges() const;
    bool HasCornersOnGrid(std::int64_t spacing) const;
    /// Makes the point a corner of every face on whose side it lies.
    void AddCorner(Point point);
    /// Where a corner of one face lies within a side of another, makes it a corner of both.
    void MendTJunctions();

    friend auto operator<=>(const Surface&, const Surface&) = default;
};

/// Twice the area that the sides run around, as a vector along their facing.
Point DoubleArea(const std::vector<Segment>& sides);

/// The surface of the filled pieces. A face has corners only where its outline turns or touches itself.
Surface SurfaceOf(const Dissection& dissection, const std::function<bool(Piece)>& isFilled);

/// A convex solid, as the outward planes of its faces, sorted.
using Convex = std::vector<Plane>;

/// The surface of the union. Nothing when it cannot be written exactly.
std::optional<Surface> Unite(const std::vector<Convex>& solids);

}  // namespace blockwright::model_table
