/*
 * Measures a union of convex blocks without building it. Each block becomes a list of outward
 * faces, and each face is cut down to the parts that no other block covers. Those parts give the
 * area and the volume, and a plane with exposed area counts once for each way it faces. Convexity
 * is essential, since a block is taken as the space behind all its walls.
 */
#include "tests/support/UnionByClipping.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "geometry/predicates/PreciseVec3.h"

namespace blockwright {
namespace {

constexpr double Negligible = 1e-10;

using Polygon = std::vector<PreciseVec3>;

/// A block's face. Its plane is in whole numbers, so that planes compare exactly.
struct Face {
    Polygon Corners;
    PreciseVec3 Normal;

    double HeightOf(PreciseVec3 point) const { return Dot(point - Corners.front(), Normal); }
    bool IsInPlaneOf(const Face& other) const {
        return std::ranges::all_of(Corners, [&](PreciseVec3 corner) { return other.HeightOf(corner) == 0; });
    }
    bool FacesLike(const Face& other) const { return Dot(Normal, other.Normal) > 0; }
};

using Block = std::vector<Face>;

Block FacesOf(const BlockCorners& corners) {
    Block block;
    for (int face = 0; face < NoOfBlockFaces; ++face) {
        // A zero normal would put every point at height zero, so that every face would seem to lie
        // in this one's plane.
        if (FaceNormal(corners, face) == Vec3{}) continue;
        const auto& [first, second] = RGOTris[face];
        Polygon loop;
        for (const int corner : {first[0], first[1], second[2], first[2]})
            loop.push_back(Precise(corners[corner]));
        block.push_back({loop, Precise(FaceNormal(corners, face))});
    }
    return block;
}

double AreaOf(const Polygon& polygon) {
    PreciseVec3 sum;
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        sum = sum + Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    }
    return Length(sum) / 2;
}

/// The part above the face's plane for `side` 1, the part below it for -1.
Polygon Clipped(const Polygon& polygon, const Face& plane, double side) {
    Polygon part;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PreciseVec3 from = polygon[i];
        const PreciseVec3 to = polygon[(i + 1) % polygon.size()];
        const double fromHeight = side * plane.HeightOf(from);
        const double toHeight = side * plane.HeightOf(to);
        if (fromHeight >= 0) part.push_back(from);
        // Only a strict crossing adds a point, as a corner on the plane is kept already. Heights 1
        // and -3 put it 1 / (1 + 3), a quarter of the way along.
        if (fromHeight * toHeight < 0)
            part.push_back(from + (to - from) * (fromHeight / (fromHeight - toHeight)));
    }
    return part;
}

/// The parts of `pieces`, all of `face`, that lie neither in `block` nor on it.
std::vector<Polygon> Outside(const std::vector<Polygon>& pieces, const Face& face, const Block& block) {
    std::vector<Polygon> outside;
    for (Polygon rest : pieces) {
        // Only what is left behind one wall goes on to the next, so the outside parts never
        // overlap. What is left after the last wall is covered by the block and is dropped.
        for (const Face& wall : block) {
            // A cut along the face's own plane would return the whole piece as outside. Without
            // it, surface lying on the wall counts as covered.
            if (face.IsInPlaneOf(wall)) continue;
            Polygon beyond = Clipped(rest, wall, 1);
            if (AreaOf(beyond) > Negligible) outside.push_back(std::move(beyond));
            rest = Clipped(rest, wall, -1);
        }
    }
    return outside;
}

bool HasFaceLike(const std::vector<Face>& faces, const Face& face) {
    return std::ranges::any_of(
        faces, [&](const Face& other) { return face.IsInPlaneOf(other) && face.FacesLike(other); });
}

/// Surface that two blocks share counts for the earlier one.
double ExposedArea(const Face& face, std::size_t owner, const std::vector<Block>& blocks) {
    std::vector<Polygon> pieces{face.Corners};
    for (std::size_t other = 0; other < blocks.size(); ++other) {
        // The face's own block is passed over here too, as it has this very face. Touching faces
        // that look opposite ways are cut from both blocks, since they end up inside the union.
        if (other < owner || !HasFaceLike(blocks[other], face)) pieces = Outside(pieces, face, blocks[other]);
    }
    double area = 0;
    for (const Polygon& piece : pieces) area += AreaOf(piece);
    return area;
}

}  // namespace

UnionFigures UnionByClipping(std::span<const BlockCorners> blocks) {
    std::vector<Block> solids(blocks.size());
    std::ranges::transform(blocks, solids.begin(), FacesOf);

    UnionFigures figures;
    std::vector<Face> planes;
    for (std::size_t owner = 0; owner < solids.size(); ++owner) {
        for (const Face& face : solids[owner]) {
            const double area = ExposedArea(face, owner, solids);
            figures.Area += area;
            // Adds the signed pyramid from the origin to the exposed area. For a cube from 0 to 2,
            // the face at x = 2 has area 4, normal length 8 and origin height -16, which adds 8/3.
            figures.Volume -= area * face.HeightOf({}) / Length(face.Normal) / 3;
            if (area > Negligible && !HasFaceLike(planes, face)) planes.push_back(face);
        }
    }
    figures.NoOfFaces = std::ssize(planes);
    return figures;
}

Vec3 FaceNormal(const BlockCorners& block, int face) {
    Vec3 normal;
    for (const auto& [a, b, c] : RGOTris[face]) normal += Cross(block[b] - block[a], block[c] - block[a]);
    return normal;
}

}  // namespace blockwright
