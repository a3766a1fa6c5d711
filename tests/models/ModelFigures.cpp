/*
 * Measures meshes and solids for the tests by looking at where corners lie and how triangles share
 * them. Sides are kept with their direction, because two triangles wound alike run along a common
 * side in opposite ways; the outline rests on this, while the other counts first drop the
 * direction. Positions are compared exactly, which suits coordinates that floats can hold without
 * rounding.
 */
#include "ModelFigures.h"

#include <algorithm>
#include <numeric>

#include "tests/support/Measures.h"

namespace blockwright {
namespace {

Place PlaceOf(Vec3 v) {
    return {v.x, v.y, v.z};
}

// Speaks for the whole mesh only if that is flat. The result is not normalised: its length is
// twice the area of the first triangle, which must exist.
Vec3 FacingOf(const RenderMesh& mesh) {
    const auto [a, b, c] = mesh.TriangleAt(0);
    return Cross(b - a, c - a);
}

// Grows one piece at a time, reordering its own copy of the list. Triangles from next up to
// reached are known to belong to the current piece but their neighbours are still to be sought;
// those from reached on are unclaimed. When next catches up with reached, the piece is complete
// and the next triangle starts another. An empty list has no pieces.
int NoOfPieces(std::vector<Triangle> triangles, int cornersToShare) {
    int pieces = 0;
    // The triangles before `reached` belong to the pieces counted so far.
    for (auto next = triangles.begin(), reached = next; next != triangles.end(); ++next) {
        if (next == reached) {
            ++pieces;
            ++reached;
        }
        // Moves the neighbours of *next to the front of the unclaimed part, leaving everything
        // before reached in place, so next stays valid.
        reached = std::partition(reached, triangles.end(), [&](const Triangle& other) {
            const auto isShared = [&](Vec3 corner) { return std::ranges::count(other, corner) > 0; };
            return std::ranges::count_if(*next, isShared) >= cornersToShare;
        });
    }
    return pieces;
}

std::set<Side> Undirected(const std::map<Side, int>& sides) {
    std::set<Side> lines;
    for (const auto& [side, count] : sides) lines.insert(std::minmax(side.first, side.second));
    return lines;
}

}  // namespace

// Goes by the triangles, so unused vertices are left out and vertices at the same position count
// once.
std::set<Place> PlacesOf(const RenderMesh& mesh) {
    std::set<Place> places;
    for (const std::int32_t vertex : mesh.Triangles) places.insert(PlaceOf(mesh.Vertices.at(vertex)));
    return places;
}

std::map<Side, int> SidesOf(const std::vector<Triangle>& triangles) {
    std::map<Side, int> sides;
    for (const Triangle& triangle : triangles) {
        for (int i = 0; i < 3; ++i) ++sides[{PlaceOf(triangle[i]), PlaceOf(triangle[(i + 1) % 3])}];
    }
    return sides;
}

int NoOfRegions(const std::vector<Triangle>& triangles) {
    return NoOfPieces(triangles, 1);
}

// Two shared corners mean a common side, so triangles that merely touch at a point fall into
// separate sheets, though into one region.
int NoOfSheets(const std::vector<Triangle>& triangles) {
    return NoOfPieces(triangles, 2);
}

// Corners minus sides plus triangles is 1 for a flat region without a hole and drops by one per
// hole. A square ring has 8 - 16 + 8 = 0, hence 1 - 0 = 1 hole. Vertices must not be repeated or
// unused, since sides are told apart by position.
int NoOfHoles(const RenderMesh& mesh) {
    const std::vector<Triangle> triangles = mesh.AllTriangles();
    const auto eulerNumber =
        std::ssize(mesh.Vertices) - std::ssize(Undirected(SidesOf(triangles))) + std::ssize(triangles);
    return NoOfRegions(triangles) - static_cast<int>(eulerNumber);
}

// Gives the proportions of the facing whatever its sign, axis order or size: (0, -0.5, 0.5)
// becomes 0, 2, 2 and then 0, 1, 1. Components should be multiples of a quarter, as the cast cuts
// off the rest, and the first triangle needs an area, or the divisor would be 0.
std::array<int, 3> SlopeOf(const RenderMesh& mesh) {
    const Vec3 whole = FacingOf(mesh) * 4;
    std::array<int, 3> sizes{};
    for (int axis = 0; axis < 3; ++axis) sizes[axis] = static_cast<int>(std::abs(whole[axis]));
    std::ranges::sort(sizes);
    const int divisor = std::gcd(std::gcd(sizes[0], sizes[1]), sizes[2]);
    for (int& size : sizes) size /= divisor;
    return sizes;
}

// True for faces in one plane that look opposite ways; whether they overlap is not considered.
bool AreOpposite(const RenderMesh& a, const RenderMesh& b) {
    const Vec3 facing = FacingOf(a);
    return Dot(facing, FacingOf(b)) < 0 && std::ranges::all_of(b.Vertices, [&](Vec3 vertex) {
               return Dot(facing, vertex - a.Vertices[0]) == 0;
           });
}

// Dropping directions first keeps a side shared by two triangles from counting twice at its ends.
int MostSidesAtAPlace(const std::map<Side, int>& sides) {
    std::map<Place, int> meeting;
    int most = 0;
    for (const auto& [from, to] : Undirected(sides)) most = std::max({most, ++meeting[from], ++meeting[to]});
    return most;
}

std::map<Side, int> OutlineSidesOf(const Obj3dCls& solid) {
    std::map<Side, int> outline;
    for (std::int64_t face = 0; face < solid.NoOfMeshAdded; ++face) {
        const std::map<Side, int> sides = SidesOf(solid.Mesh(face).AllTriangles());
        for (const auto& [side, count] : sides) {
            // A side inside a face is run along both ways by its two triangles, as the diagonal of
            // a split square is, and drops out. The rest is the face's border, added up over the
            // faces.
            if (!sides.contains({side.second, side.first})) ++outline[side];
        }
    }
    return outline;
}

// A ray from inside a closed surface leaves it once more than it enters, so an odd number of
// crossings means inside.
bool Encloses(const std::vector<Triangle>& triangles, Vec3 point) {
    // Askew to every plane of a model, so that the ray passes no side and no corner of a face.
    constexpr Vec3 Askew{0.3141f, 0.5926f, 0.7432f};
    const auto crossings = std::ranges::count_if(
        triangles, [&](const Triangle& triangle) { return RayMeets(point, Askew, triangle); });
    return crossings % 2 == 1;
}

}  // namespace blockwright
