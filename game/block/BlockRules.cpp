/*
 * Decides which edge a press takes hold of, where a grip may snap and whether the shape that
 * results is a proper solid. `AfterDrag` and `PossibleDrags` both draw on `MovementsOnOffer` and
 * judge with `ShapeAfter`, so a drag that one lists is accepted by the other. The functions keep
 * no state and change only copies of the corners. Free axes and neighbours come from the unit
 * cube, so they stay the same however the block is deformed.
 */
#include "game/block/BlockRules.h"

#include <algorithm>
#include <cmath>

#include "geometry/predicates/MiscFunctions.h"

namespace blockwright {
namespace {

// A coordinate between 0 and 3 needs at most three steps either way to cross the space, so for
// such a point the bounds test in `WholeStepsAlong` ends the list, not this range.
constexpr int FirstSnapStep = -5;
constexpr int LastSnapStep = 4;

constexpr float NeighbourMargin = 0.01f;
constexpr float SameCoordinate = 1e-5f;

/// Corners are whole, so a product of three sides is whole too: it is either 0 or at least 1.
constexpr float LeastTripleProduct = 0.001f;

/// The corner that lies opposite `corner` along one axis of the unit cube.
int NeighbourAcross(int corner, int axis) {
    // Corner 0 is (0, 0, 0); flipped along axis 1 it becomes (0, 1, 0), which is corner 3. The
    // search runs on the unit cube because its corners stay distinct even where the block's own
    // have met.
    Vec3 unitPoint = UnitCorners[corner];
    unitPoint[axis] = 1 - unitPoint[axis];
    return static_cast<int>(std::ranges::find(UnitCorners, unitPoint) - UnitCorners.begin());
}

bool KeepsClearOfNeighbour(const BlockCorners& corners, int corner, int axis, int otherAxis) {
    const Vec3 point = corners[corner];
    const Vec3 neighbour = corners[NeighbourAcross(corner, axis)];
    // Which side the neighbour belongs on is read from the unit cube, so a corner that has already
    // passed it is still caught.
    const bool neighbourIsHigher = UnitCorners[corner][axis] == 0;
    const bool hasReached = neighbourIsHigher ? point[axis] + NeighbourMargin >= neighbour[axis]
                                              : point[axis] <= neighbour[axis] + NeighbourMargin;
    // Take edge 0 of a new block, at y = 1 and z = 1, whose neighbours across y lie at y = 2 and z
    // = 1. Raised by 1 it lands on them in both coordinates and passes as a wedge; raised by 2 it
    // is beyond them and fails.
    return !hasReached || (MiscFunctions::IsEq(point[axis], neighbour[axis], SameCoordinate) &&
                           MiscFunctions::IsEq(point[otherAxis], neighbour[otherAxis], SameCoordinate));
}

using FaceTriangles = std::array<Triangle, 2>;
using BlockTriangles = std::array<FaceTriangles, NoOfBlockFaces>;

BlockTriangles TrianglesOf(const BlockCorners& corners) {
    BlockTriangles faces;
    for (int face = 0; face < NoOfBlockFaces; ++face) {
        for (int half = 0; half < 2; ++half) {
            const auto [a, b, c] = RGOTris[face][half];
            faces[face][half] = {corners[a], corners[b], corners[c]};
        }
    }
    return faces;
}

Vec3 NormalOf(const Triangle& triangle) {
    return MiscFunctions::GetNormal(triangle[0], triangle[1], triangle[2]);
}

bool IsFlatAndUnfolded(const FaceTriangles& face) {
    // The second triangle's last corner is the one that the first does not have.
    const float twist = Dot(NormalOf(face[0]), face[1][2] - face[0][0]);
    // The twist is the fourth corner's height over the first triangle's plane, scaled by the
    // normal's length, so it is 0 for a flat face. The direction test then refuses a flat face
    // whose halves fold back over each other.
    return std::abs(twist) < LeastTripleProduct &&
           MiscFunctions::VectSameDir(NormalOf(face[0]), NormalOf(face[1]));
}

bool ShareAPlane(const FaceTriangles& first, const FaceTriangles& second) {
    return std::ranges::any_of(first, [&](const Triangle& triangle) {
        return MiscFunctions::PlanesAreOnSamePlane(triangle, second[0]) ||
               MiscFunctions::PlanesAreOnSamePlane(triangle, second[1]);
    });
}

bool HasFacesInOnePlane(const BlockTriangles& faces) {
    for (int first = 0; first < NoOfBlockFaces; ++first) {
        for (int second = first + 1; second < NoOfBlockFaces; ++second) {
            if (ShareAPlane(faces[first], faces[second])) return true;
        }
    }
    return false;
}

bool HasPositiveVolume(const BlockTriangles& faces) {
    // Each triangle adds six times the signed volume of the tetrahedron that it spans with the
    // origin. A new block, one cell in size, sums to 6; a block turned inside out sums to a
    // negative number.
    float sixVolumes = 0;
    for (const FaceTriangles& face : faces) {
        for (const auto& [a, b, c] : face) sixVolumes += Dot(a, Cross(b, c));
    }
    return sixVolumes > LeastTripleProduct;
}

/// The movements that the pointer can ask for, before the shape that they lead to is judged.
std::vector<Vec3> MovementsOnOffer(const BlockCorners& corners, int edge) {
    std::vector<Vec3> movements;
    if (edge != BlockDrag::WholeBlock) {
        const Vec3 grip = GripOf(corners, edge);
        // Of grips in one place, the pointer always takes the one with the lowest number.
        for (int lower = 0; lower < edge; ++lower) {
            if (GripOf(corners, lower) == grip) return {};
        }
        for (const Vec3 point : SnapPoints(grip, edge)) movements.push_back(point - grip);
        return movements;
    }
    for (int axis = 0; axis < 3; ++axis) {
        for (int steps = -SpaceSize; steps <= SpaceSize; ++steps) {
            Vec3 movement;
            movement[axis] = static_cast<float>(steps);
            // `StepsThatFit` shortens a movement that would leave the space, so an unchanged
            // result means that it fits. A new block gets -1, 0 and 1 on each axis.
            if (StepsThatFit(corners, axis, movement[axis]) == movement[axis]) movements.push_back(movement);
        }
    }
    return movements;
}

std::optional<BlockCorners> ShapeAfter(const BlockCorners& corners, const BlockDrag& drag) {
    // Moving all corners alike cannot alter the shape, so the tests below are needed for stretches
    // only.
    if (drag.Edge == BlockDrag::WholeBlock) return Shifted(corners, drag.Movement);
    const BlockCorners stretched = WithEdgeMoved(corners, drag.Edge, drag.Movement);
    if (KeepsClearOfNeighbours(stretched, drag.Edge) && IsSoundShape(stretched)) return stretched;
    return std::nullopt;
}

}  // namespace

std::optional<int> EdgeUnder(const BlockCorners& corners, const Ray& ray, Vec3 eye) {
    std::optional<int> nearest;
    for (int edge = 0; edge < NoOfBlockEdges; ++edge) {
        const Vec3 grip = GripOf(corners, edge);
        if (MiscFunctions::PointToRayDistance(grip, ray.Origin, ray.Ahead()) > GripDistance) continue;
        // The strict comparison keeps the lower edge number on a tie; `MovementsOnOffer` relies on
        // this.
        if (!nearest || Distance(grip, eye) < Distance(GripOf(corners, *nearest), eye)) nearest = edge;
    }
    return nearest;
}

std::vector<Vec3> WholeStepsAlong(Vec3 point, int axis) {
    std::vector<Vec3> points;
    for (int step = FirstSnapStep; step <= LastSnapStep; ++step) {
        Vec3 candidate = point;
        candidate[axis] += static_cast<float>(step);
        if (candidate[axis] >= 0 && candidate[axis] <= SpaceSize) points.push_back(candidate);
    }
    return points;
}

std::vector<Vec3> SnapPoints(Vec3 grip, int edge) {
    std::vector<Vec3> points;
    for (const int axis : FreeAxes(edge)) {
        for (const Vec3 point : WholeStepsAlong(grip, axis)) points.push_back(point);
    }
    return points;
}

Vec3 NearestPoint(const std::vector<Vec3>& points, Vec3 target, Vec3 fallback) {
    // Taking the minimum of an empty range is undefined, so this test must come first.
    if (points.empty()) return fallback;
    return std::ranges::min(points, {}, [target](Vec3 point) { return Distance(point, target); });
}

BlockCorners WithEdgeMoved(BlockCorners corners, int edge, Vec3 movement) {
    for (const int corner : MPCornerPtNos.at(edge)) corners[corner] += movement;
    return corners;
}

bool KeepsClearOfNeighbours(const BlockCorners& corners, int edge) {
    const std::array<int, 2> axes = FreeAxes(edge);
    return std::ranges::all_of(MPCornerPtNos[edge], [&](int corner) {
        return KeepsClearOfNeighbour(corners, corner, axes[0], axes[1]) &&
               KeepsClearOfNeighbour(corners, corner, axes[1], axes[0]);
    });
}

bool IsSoundShape(const BlockCorners& corners) {
    const BlockTriangles faces = TrianglesOf(corners);
    return std::ranges::all_of(faces, IsFlatAndUnfolded) && HasPositiveVolume(faces) &&
           !HasFacesInOnePlane(faces);
}

float StepsThatFit(const BlockCorners& corners, int axis, float steps) {
    // Each corner can only tighten the limit left by those before it. For a new block and 3 steps
    // along x, corner 0 at 1 cuts them to 2, and corner 1 at 2 cuts them to 1.
    for (const Vec3 corner : corners) {
        if (corner[axis] + steps > SpaceSize) steps = SpaceSize - corner[axis];
        if (corner[axis] + steps < 0) steps = -corner[axis];
    }
    return steps;
}

BlockCorners Shifted(BlockCorners corners, Vec3 movement) {
    for (Vec3& corner : corners) corner += movement;
    return corners;
}

std::optional<BlockCorners> AfterDrag(const BlockCorners& corners, const BlockDrag& drag) {
    // The movement must equal an offered one exactly; a nearly whole step is refused.
    if (std::ranges::count(MovementsOnOffer(corners, drag.Edge), drag.Movement) == 0) return std::nullopt;
    return ShapeAfter(corners, drag);
}

std::vector<BlockDrag> PossibleDrags(const BlockCorners& corners) {
    std::vector<BlockDrag> drags;
    const auto addDragsOf = [&](int edge) {
        for (const Vec3 movement : MovementsOnOffer(corners, edge)) {
            // Standing still is on offer once for each axis tried, and is dropped here because it
            // changes nothing.
            if (movement != Vec3{} && ShapeAfter(corners, {edge, movement}))
                drags.push_back({edge, movement});
        }
    };
    for (int edge = 0; edge < NoOfBlockEdges; ++edge) addDragsOf(edge);
    addDragsOf(BlockDrag::WholeBlock);
    return drags;
}

}  // namespace blockwright
