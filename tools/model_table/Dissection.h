#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/model_table/Point.h"

namespace blockwright::model_table {

/// A convex piece of space, named by the side it takes of every plane: bit i is set in front of plane i.
using Piece = std::uint64_t;

/// The pieces that take given sides of some of the planes.
struct PieceFilter {
    Piece Tested = 0;
    Piece Wanted = 0;

    bool Admits(Piece piece) const { return (piece & Tested) == Wanted; }
};

/// The convex wall between two pieces.
struct Facet {
    Plane On;
    std::vector<Point> Corners;  ///< Wound as a face on that plane is.
    Piece Behind = 0;
    Piece InFront = 0;

    Segment Side(std::size_t number) const {
        return {Corners[number], Corners[(number + 1) % Corners.size()]};
    }
};

/// The building space, cut into pieces by some planes. Every solid whose faces lie in those planes is a
/// choice of pieces, which makes a union a matter of counting. Facets meet side to side and corner to corner.
struct Dissection {
    std::vector<Plane> Planes;  ///< Unsigned and sorted. The walls of the space are among them.
    std::vector<Facet> Facets;  ///< Plane by plane.

    /// The pieces that lie behind all these planes, each of which must be one of the cuts.
    PieceFilter Behind(const std::vector<Plane>& planes) const;
};

/// The six walls of the building space, facing out.
const std::vector<Plane>& SpaceWalls();

/// Each plane must be parallel to an axis. Nothing when they meet in a point that has no exact form.
std::optional<Dissection> Dissect(std::vector<Plane> planes);

}  // namespace blockwright::model_table
