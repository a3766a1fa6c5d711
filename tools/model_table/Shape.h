#pragma once

#include <array>
#include <optional>
#include <vector>

#include "tools/model_table/Pose.h"

namespace blockwright::model_table {

/// How a face is inclined within a coordinate plane.
enum class Slope { None, OneToOne, OneToTwo, OneToThree, TwoToThree };
inline constexpr int NoOfSlopeKinds = 5;

/// Nothing for a plane that is inclined to all three axes, or at a slope that no model has.
std::optional<Slope> SlopeOf(const Plane& plane);

/// Volumes are counted in sixths of a cell, this many to a cell.
inline constexpr int Sixths = 6;

/// A whole point within an edge, where the two faces may be given a corner without a change of shape. Joins
/// leave such corners too.
struct Seam {
    Point At;
    std::array<int, 2> Faces;
};

/// A union of blocks, with all that the search asks about it.
struct Shape {
    std::vector<Convex> Blocks;  ///< In the order of joining.
    Surface Skin;
    Congruence Form;
    /// The same for shapes that differ only in their proportions: those with the same kinds of faces.
    std::uint64_t Family = 0;

    int Volume = 0;  ///< In sixths.
    int Extent = 0;  ///< Its width, height and depth together, in cells.
    int NoOfCorners = 0;
    int NoOfEdges = 0;
    int MostEdgesAtACorner = 0;  ///< The most edges that meet at one corner.
    std::vector<int> CornersOfFace;
    std::array<int, NoOfSlopeKinds> FacesOfSlope{};
    int NoOfSplitFaces = 0;     ///< Faces of two separate regions.
    int NoOfPinches = 0;        ///< Points at which two regions of a face touch.
    int NoOfOppositePairs = 0;  ///< Planes that hold a face of each facing.
    bool IsPrism = false;  ///< One outline pushed along an axis, so that a single view all but gives it away.
    bool HasHalfCoordinates = false;
    bool HasTJunctions = false;
    /// False when it has a hole or a face of over two regions, is not one piece, or touches itself.
    bool IsPlain = true;

    std::vector<Seam> Seams;  ///< Found for the shortlist only; so is the next.
    int NoOfHiddenStrokes = 0;

    int NoOfFaces() const { return static_cast<int>(Skin.Faces.size()); }
    int NoOfSlopes() const { return NoOfFaces() - FacesOfSlope[static_cast<int>(Slope::None)]; }
};

/// The union, its T-junctions mended. Nothing when it has a corner off the half-cell grid, or a volume that
/// is not whole in sixths.
std::optional<Shape> ShapeOf(std::vector<Convex> blocks);

/// The shape with its T-junctions left as they are. Nothing when it has none.
std::optional<Shape> Unmended(Shape shape);

/// Its blocks, less any that the others cover.
std::vector<Convex> NeededBlocks(const Shape& shape);

std::vector<Seam> SeamsOf(const Surface& surface);

}  // namespace blockwright::model_table
