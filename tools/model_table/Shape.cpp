/*
 * Turns a list of convex blocks into a measured shape. `ShapeOf` unites the blocks, rejects
 * results off the grid, mends the T-junctions and only then takes the figures, since most of them
 * depend on where sides are cut. A shape that fails the tests for plainness is still returned,
 * with `IsPlain` false. The other functions work on a finished shape: `Unmended` and
 * `NeededBlocks` unite its blocks again and compare surfaces, and `SeamsOf` looks for places for
 * extra corners.
 */
#include "tools/model_table/Shape.h"

#include <algorithm>
#include <map>
#include <utility>

#include "tools/model_table/Lists.h"

namespace blockwright::model_table {
namespace {

constexpr std::int64_t CellVolume = Cell * Cell * Cell;

// Adds up signed pyramids from the origin to each face. Any point of a face would do, as its dot
// product with the normal is the same all over the plane. For a cube of side 2 at the origin, the
// three far faces give 8 * 2 each and the near ones 0: 48, or six times 8.
std::int64_t SixTimesTheVolume(const Surface& surface) {
    std::int64_t sum = 0;
    for (const Face& face : surface.Faces) sum += Dot(DoubleArea(face.Sides), face.Sides.front().From);
    return sum;
}

int NoOfSides(const Surface& surface) {
    std::size_t count = 0;
    for (const Face& face : surface.Faces) count += face.Sides.size();
    return static_cast<int>(count);
}

int MostEdgesAtACorner(const Surface& surface) {
    std::map<Point, int> edgesAt;
    int most = 0;
    for (const Segment& edge : surface.Edges())
        most = std::max({most, ++edgesAt[edge.From], ++edgesAt[edge.To]});
    return most;
}

int NoOfCorners(const Face& face) {
    return static_cast<int>(face.Corners().size());
}

void MeasureFace(const Face& face, Shape& shape) {
    const auto regions = face.Regions();
    const auto isHole = [&](const auto& region) { return Dot(DoubleArea(region), face.On.Normal) < 0; };
    // Regions that touch at a point come as one from `Regions`, so two here are truly apart.
    if (regions.size() > 2 || std::ranges::any_of(regions, isHole)) {
        shape.IsPlain = false;
    } else if (regions.size() == 2) {
        ++shape.NoOfSplitFaces;
    }

    shape.CornersOfFace.push_back(NoOfCorners(face));
    // A corner at which two sides start is counted once as a corner but twice as a side. Two
    // squares that touch at a corner have 8 sides and 7 corners: one pinch.
    const int pinches = static_cast<int>(face.Sides.size()) - NoOfCorners(face);
    if (pinches > 1) shape.IsPlain = false;
    shape.NoOfPinches += pinches;
    // `value` throws for a slope that `SlopeOf` doesn't list, so the blocks may only have planes
    // of the listed slopes.
    ++shape.FacesOfSlope[static_cast<int>(SlopeOf(face.On).value())];
    // Looking from one of the two facings only keeps a pair from being counted twice.
    if (face.On == face.On.Unsigned()) {
        shape.NoOfOppositePairs +=
            static_cast<int>(std::ranges::count(shape.Skin.Faces, face.On.Reversed(), &Face::On));
    }
}

/// True when two faces meet at each edge, and corners, edges and regions add up as they do on a ball.
bool IsLikeABall(const Shape& shape) {
    // Split faces and pinched ones count once per region, as Euler's formula needs simple patches.
    // A cube gives 24 sides for 12 edges, and 8 - 12 + 6 = 2.
    const int noOfRegions = shape.NoOfFaces() + shape.NoOfSplitFaces + shape.NoOfPinches;
    return NoOfSides(shape.Skin) == 2 * shape.NoOfEdges &&
           shape.NoOfCorners - shape.NoOfEdges + noOfRegions == 2;
}

/// True when the segments meet at a point that is an end of neither.
bool CrossBetweenEnds(const Segment& a, const Segment& b) {
    const Point normal = Cross(a.Span(), b.Span());
    const Point offset = b.From - a.From;
    // Parallel segments have a zero normal; segments on skew lines have an offset that leaves
    // their common plane.
    if (normal == Point{} || Dot(offset, normal) != 0) return false;
    // The point lies at these shares of `whole` along a and along b.
    const std::int64_t whole = Dot(normal, normal);
    // Comparing with `whole` instead of dividing keeps the test exact. For a from (0,0,0) to
    // (2,0,0) and b from (1,-1,0) to (1,1,0), `whole` is 16 and both shares are 8, so they cross
    // halfway.
    const std::int64_t alongA = Dot(Cross(offset, b.Span()), normal);
    const std::int64_t alongB = Dot(Cross(offset, a.Span()), normal);
    return 0 < alongA && alongA < whole && 0 < alongB && alongB < whole;
}

bool AnyTwoCross(const std::vector<Segment>& edges) {
    for (std::size_t i = 0; i < edges.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (CrossBetweenEnds(edges[i], edges[j])) return true;
        }
    }
    return false;
}

/// True when a corner or an edge lies within a face, or two edges cross, as where the solid thins to nothing.
bool TouchesItself(const Surface& surface) {
    const std::vector<Segment> edges = surface.Edges();
    std::vector<Point> points = surface.Corners();
    // An edge can have both ends on a face's outline and still run through its inside, so its
    // middle is tested too.
    for (const Segment& edge : edges) points.push_back((edge.From + edge.To) / 2);
    const bool liesWithinAFace = std::ranges::any_of(surface.Faces, [&](const Face& face) {
        return std::ranges::any_of(points, [&](Point point) { return face.HoldsWithin(point); });
    });
    return liesWithinAFace || AnyTwoCross(edges);
}

/// True when every region can be reached from every other by crossing edges.
bool IsOnePiece(const Surface& surface) {
    std::vector<std::vector<Segment>> regions;
    for (const Face& face : surface.Faces) std::ranges::move(face.Regions(), std::back_inserter(regions));
    // Starts from a single side; the first region itself is reached when a neighbour's side leads
    // back to it. There must be at least one region.
    std::vector<Segment> reached{regions.front().front()};
    for (std::size_t i = 0; i < reached.size(); ++i) {
        const auto across = std::ranges::find_if(
            regions, [&](const auto& region) { return Contains(region, reached[i].Reversed()); });
        // The region across was reached before and is already gone from the list.
        if (across == regions.end()) continue;
        reached.insert(reached.end(), across->begin(), across->end());
        regions.erase(across);
    }
    return regions.empty();
}

// Along some axis just two faces have a normal with any part in that direction, and both are
// square to it. All others then run parallel to the axis.
bool IsPrism(const Surface& surface) {
    return std::ranges::any_of(Axes, [&](int axis) {
        const auto isEnd = [axis](const Face& face) { return face.On.Normal[axis] != 0; };
        const auto isFlatEnd = [axis](const Face& face) { return face.On.Unsigned().Normal == Along(axis); };
        return std::ranges::count_if(surface.Faces, isEnd) == 2 &&
               std::ranges::count_if(surface.Faces, isFlatEnd) == 2;
    });
}

std::uint64_t FamilyOf(const Surface& surface) {
    std::uint64_t sum = 0;
    // Sizes don't enter, so a cube and a long box, each with six upright or level faces of four
    // corners, share a family.
    for (const Face& face : surface.Faces)
        sum += Scramble({NoOfCorners(face), SlopeOf(face.On) == Slope::None, 0});
    return sum;
}

int FaceWithSide(const Surface& surface, const Segment& side) {
    const auto hasSide = [&](const Face& face) { return Contains(face.Sides, side); };
    return static_cast<int>(std::ranges::find_if(surface.Faces, hasSide) - surface.Faces.begin());
}

}  // namespace

std::optional<Slope> SlopeOf(const Plane& plane) {
    // Sorted sizes make signs and axes irrelevant: (-2,0,1) becomes (0,1,2), one to two. The
    // normal must be in lowest terms, as (0,2,4) matches nothing.
    Point sizes{std::abs(plane.Normal[0]), std::abs(plane.Normal[1]), std::abs(plane.Normal[2])};
    std::ranges::sort(sizes);
    if (sizes == Point{0, 0, 1}) return Slope::None;
    if (sizes == Point{0, 1, 1}) return Slope::OneToOne;
    if (sizes == Point{0, 1, 2}) return Slope::OneToTwo;
    if (sizes == Point{0, 1, 3}) return Slope::OneToThree;
    if (sizes == Point{0, 2, 3}) return Slope::TwoToThree;
    return std::nullopt;
}

std::optional<Shape> ShapeOf(std::vector<Convex> blocks) {
    std::optional<Surface> surface = Unite(blocks);
    if (!surface || !surface->HasCornersOnGrid(HalfCell)) return std::nullopt;
    const std::int64_t volume = SixTimesTheVolume(*surface);
    // A lone cube of half a cell's side fails here: six times its volume is 6/8 of a cell.
    if (volume % CellVolume != 0) return std::nullopt;

    Shape shape{std::move(blocks), *surface};
    // Has to come before the measuring, because it changes sides and edges, and with them the
    // fingerprint.
    shape.Skin.MendTJunctions();
    shape.Form = CongruenceOf(shape.Skin);
    shape.Volume = static_cast<int>(volume / CellVolume);
    shape.Family = FamilyOf(shape.Skin);
    shape.Extent = static_cast<int>(Dot(BoxAround(shape.Skin).Span(), {1, 1, 1}) / Cell);
    shape.IsPrism = IsPrism(shape.Skin);
    shape.NoOfCorners = static_cast<int>(shape.Skin.Corners().size());
    shape.NoOfEdges = static_cast<int>(shape.Skin.Edges().size());
    shape.MostEdgesAtACorner = MostEdgesAtACorner(shape.Skin);
    shape.HasHalfCoordinates = !surface->HasCornersOnGrid(Cell);
    for (const Face& face : shape.Skin.Faces) MeasureFace(face, shape);
    // Needs the split faces and pinches that the loop has just summed. `IsLikeABall` also has to
    // precede `IsOnePiece`: it turns away an empty surface, which has no first region to start
    // from.
    shape.IsPlain =
        shape.IsPlain && IsLikeABall(shape) && IsOnePiece(shape.Skin) && !TouchesItself(shape.Skin);
    return shape;
}

std::optional<Shape> Unmended(Shape shape) {
    // Uniting the blocks afresh gives the surface without the added corners. The form is carried
    // over, so both versions share a fingerprint and count as congruent.
    const Surface mended = std::exchange(shape.Skin, Unite(shape.Blocks).value());
    if (shape.Skin == mended) return std::nullopt;
    shape.HasTJunctions = true;
    shape.Seams.clear();
    shape.NoOfEdges = static_cast<int>(shape.Skin.Edges().size());
    shape.MostEdgesAtACorner = MostEdgesAtACorner(shape.Skin);
    // Mending splits sides but leaves the faces and their order alone, so the counts can be
    // overwritten in place.
    std::ranges::transform(shape.Skin.Faces, shape.CornersOfFace.begin(), NoOfCorners);
    return shape;
}

std::vector<Convex> NeededBlocks(const Shape& shape) {
    const std::optional<Surface> whole = Unite(shape.Blocks);
    std::vector<Convex> needed = shape.Blocks;
    // Going backwards, an erased block shifts only those already tried. Each test runs against the
    // blocks still kept, so of two equal blocks one stays.
    for (auto i = std::ssize(needed) - 1; i >= 0; --i) {
        std::vector<Convex> others = needed;
        others.erase(others.begin() + i);
        if (Unite(others) == whole) needed = others;
    }
    return needed;
}

std::vector<Seam> SeamsOf(const Surface& surface) {
    std::vector<Seam> seams;
    for (const Segment& edge : surface.Edges()) {
        // Half-cell steps also find the whole points of an edge that starts at a half. An edge of
        // 3 cells from a whole point has 6 steps, and steps 2 and 4 give seams; one that spans 2
        // cells by 1 has its only inner point at a half, and gives none.
        const std::int64_t steps = CommonDivisor(edge.Span()) / HalfCell;
        for (std::int64_t i = 1; i < steps; ++i) {
            const Point point = edge.From + edge.Span() * i / steps;
            if (!IsOnGrid(point, Cell)) continue;
            // Two faces run along their common edge in opposite directions. This holds for a
            // mended surface; where a T-junction is left, no face may have the reversed side, and
            // the index would be the number of faces.
            seams.push_back({point, {FaceWithSide(surface, edge), FaceWithSide(surface, edge.Reversed())}});
        }
    }
    return seams;
}

}  // namespace blockwright::model_table
