/*
 * Cuts a flat face into triangles between its own corners, and renumbers the vertices of
 * two-triangle faces to suit a given listing. Triangulate gathers the triangles that fit, smallest
 * first, and Fill takes them greedily; if that crowds a vertex, the order is turned and Fill
 * starts over. Relisted walks around the old and the new listing in step and carries the points
 * across.
 */
#include "tools/model_table/Meshing.h"

#include <algorithm>
#include <set>

#include "platform/Failure.h"
#include "tools/model_table/Lists.h"

namespace blockwright::model_table {
namespace {

constexpr std::size_t MostSidesAtAVertex = 7;

using Corners = std::array<Point, 3>;

std::array<Segment, 3> SidesOf(const Corners& t) {
    return {{{t[0], t[1]}, {t[1], t[2]}, {t[2], t[0]}}};
}

/// Positive when the point is on the inner side of the line, negative on the outer.
std::int64_t SideOf(const Segment& line, Point point, const Face& face) {
    // Clamping leaves just the sign, so the products in Crosses stay between -1 and 1 however long
    // the lines are.
    return std::clamp<std::int64_t>(Dot(Cross(line.Span(), point - line.From), face.On.Normal), -1, 1);
}

// Lines that merely touch, share an end or overlap give a zero and do not cross. Neighbouring
// triangles rely on this, since they share a side.
bool Crosses(const Segment& a, const Segment& b, const Face& face) {
    return SideOf(a, b.From, face) * SideOf(a, b.To, face) < 0 &&
           SideOf(b, a.From, face) * SideOf(b, a.To, face) < 0;
}

/// True when the triangle is wound like the face, has its middle inside it and holds no other corner.
bool MayBelongTo(const Face& face, const Corners& triangle) {
    const auto sides = SidesOf(triangle);
    const auto intrudes = [&](Point corner) {
        // Zero counts as inside, so a corner that lies on a side of the triangle rules it out too.
        return !Contains(triangle, corner) && std::ranges::all_of(sides, [&](const Segment& side) {
            return SideOf(side, corner, face) >= 0;
        });
    };
    return SideOf(sides[0], triangle[2], face) > 0 && std::ranges::none_of(face.Corners(), intrudes) &&
           face.HoldsWithin((triangle[0] + triangle[1] + triangle[2]) / 3);
}

std::int64_t SumOfSquaredSides(const Corners& triangle) {
    std::int64_t sum = 0;
    for (const Segment& side : SidesOf(triangle)) sum += Dot(side.Span(), side.Span());
    return sum;
}

std::vector<Corners> PossibleTriangles(const Face& face) {
    const std::vector<Point> corners = face.Corners();
    std::vector<Corners> triangles;
    for (const Point a : corners) {
        for (const Point b : corners) {
            for (const Point c : corners) {
                // Starting from the least corner lists a triangle once instead of in three
                // rotations. Of the two windings left, MayBelongTo drops the one that runs against
                // the face.
                if (a < b && a < c && MayBelongTo(face, {a, b, c})) triangles.push_back({a, b, c});
            }
        }
    }
    // Being stable, the sort leaves triangles of equal size in the order found, so the same face
    // gives the same mesh with any standard library.
    std::ranges::stable_sort(triangles, {}, SumOfSquaredSides);
    return triangles;
}

/// The vertex numbers of two triangles in the order of the outline, from an end of the side that they share.
std::array<int, 4> WalkAround(const std::vector<std::array<int, 3>>& triangles) {
    // Turns the first triangle until its middle vertex is the one not shared. For 2,0,1 and 3,0,2
    // it becomes 0,1,2, and the walk is 0,1,2,3. The triangles must share exactly two vertices:
    // with all three shared, the loop would not end.
    std::array<int, 3> first = triangles[0];
    while (Contains(triangles[1], first[1])) std::rotate(first.begin(), first.begin() + 1, first.end());
    const int last =
        *std::ranges::find_if(triangles[1], [&](int vertex) { return !Contains(first, vertex); });
    return {first[0], first[1], first[2], last};
}

/// Takes, in order, each triangle that crosses neither the outline nor one taken before.
FaceMesh Fill(const Face& face, const std::vector<Corners>& triangles) {
    FaceMesh mesh{face.Corners()};
    const auto numberOf = [&](Point corner) {
        return static_cast<int>(std::ranges::find(mesh.Vertices, corner) - mesh.Vertices.begin());
    };
    std::vector<Segment> lines = face.Sides;
    const auto isBlocked = [&](const Segment& side) {
        return std::ranges::any_of(lines, [&](const Segment& line) { return Crosses(side, line, face); });
    };
    for (const Corners& triangle : triangles) {
        const auto sides = SidesOf(triangle);
        if (std::ranges::any_of(sides, isBlocked)) continue;
        // The sides of a taken triangle block later ones. In a square, the first triangle settles
        // the diagonal, and the two that need the other diagonal are then refused.
        lines.insert(lines.end(), sides.begin(), sides.end());
        mesh.Triangles.push_back({numberOf(triangle[0]), numberOf(triangle[1]), numberOf(triangle[2])});
    }
    return mesh;
}

// Sets count a neighbour once even when two triangles share the side to it. A fan of six triangles
// gives its hub seven neighbours and passes; a seventh triangle is too many.
bool HasCrowdedVertex(const FaceMesh& mesh) {
    std::vector<std::set<int>> neighbours(mesh.Vertices.size());
    for (const auto [a, b, c] : mesh.Triangles) {
        neighbours[a].insert({b, c});
        neighbours[b].insert({c, a});
        neighbours[c].insert({a, b});
    }
    return std::ranges::any_of(neighbours,
                               [](const auto& around) { return around.size() > MostSidesAtAVertex; });
}

}  // namespace

FaceMesh Triangulate(const Face& face) {
    std::vector<Corners> triangles = PossibleTriangles(face);
    for (std::size_t tries = 0; tries < triangles.size(); ++tries) {
        FaceMesh mesh = Fill(face, triangles);
        if (!HasCrowdedVertex(mesh)) return mesh;
        // Sends the leading triangle to the back, so that each gets one turn at being taken first.
        std::rotate(triangles.begin(), triangles.begin() + 1, triangles.end());
    }
    throw Failure("A face cannot be filled without crowding a vertex");
}

FaceMesh Relisted(const FaceMesh& quad, QuadOrder order) {
    FaceMesh mesh{quad.Vertices, TrianglesOf(order)};
    const std::array<int, 4> from = WalkAround(quad.Triangles);
    const std::array<int, 4> to = WalkAround(mesh.Triangles);
    // For triangles 0,1,2 and 0,2,3 the old walk is 0,1,2,3, and that of InRows is 0,2,3,1. Old
    // vertex 1 therefore becomes number 2, old 2 becomes 3 and old 3 becomes 1.
    for (std::size_t i = 0; i < to.size(); ++i) mesh.Vertices[to[i]] = quad.Vertices[from[i]];
    return mesh;
}

std::vector<std::array<int, 3>> TrianglesOf(QuadOrder order) {
    if (order == QuadOrder::Around) return {{2, 0, 1}, {3, 0, 2}};
    if (order == QuadOrder::InRows) return {{3, 0, 2}, {1, 0, 3}};
    return {{1, 0, 2}, {3, 1, 2}};
}

}  // namespace blockwright::model_table
