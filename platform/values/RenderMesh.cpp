/*
 * Builds triangle meshes and derives what is needed to show them. MakeMesh stores the two lists,
 * then works out normals, tangents and bounds; the tangents are read off the normals, so they must
 * come after them. CombineMeshes places and renumbers its members' geometry and hands it to
 * MakeMesh, so the members' own normals and tangents are not carried over.
 */
#include "platform/values/RenderMesh.h"

#include <cmath>
#include <utility>

#include "platform/Failure.h"
#include "platform/values/CheckedArray.h"

namespace blockwright {

Triangle RenderMesh::TriangleAt(std::int64_t number) const {
    if (number < 0 || number >= NoOfTriangles())
        FailOnIndex("A mesh's triangle list", number, NoOfTriangles());
    Triangle corners;
    for (int corner = 0; corner < 3; ++corner) {
        corners[corner] = CheckedAt("A mesh's vertex list", Vertices, Triangles[3 * number + corner]);
    }
    return corners;
}

std::vector<Triangle> RenderMesh::AllTriangles() const {
    std::vector<Triangle> all(NoOfTriangles());
    for (std::int64_t number = 0; number < NoOfTriangles(); ++number) all[number] = TriangleAt(number);
    return all;
}

void RenderMesh::RecalculateNormals() {
    Normals.assign(Vertices.size(), Vec3{});
    for (std::int64_t number = 0; number < NoOfTriangles(); ++number) {
        const auto [a, b, c] = TriangleAt(number);
        // Left at its full length, twice the triangle's area, so that larger triangles weigh more
        // in the sum.
        const Vec3 facing = Cross(b - a, c - a);
        for (int corner = 0; corner < 3; ++corner) Normals[Triangles[3 * number + corner]] += facing;
    }
    // A vertex without triangles, or whose facings cancel out, keeps the zero vector.
    for (Vec3& normal : Normals) normal = Normalised(normal);
}

void RenderMesh::RecalculateTangents() {
    Tangents.clear();
    Tangents.reserve(Normals.size());
    for (const Vec3 normal : Normals) {
        // Crossing with an axis close to the normal would give almost nothing, so a mostly
        // vertical normal takes z: (0, 1, 0) gives the tangent (-1, 0, 0).
        const Vec3 across = std::abs(normal.y) > std::abs(normal.z) ? AxisZ : AxisY;
        Tangents.push_back(Normalised(Cross(across, normal)));
    }
}

void RenderMesh::RecalculateBounds() {
    Box = Bounds::Around(Vertices);
}

MeshPtr MakeMesh(std::vector<Vec3> vertices, std::vector<std::int32_t> triangles) {
    auto mesh = std::make_shared<RenderMesh>();
    mesh->Vertices = std::move(vertices);
    mesh->Triangles = std::move(triangles);
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();
    mesh->RecalculateBounds();
    return mesh;
}

MeshPtr CombineMeshes(std::span<const PlacedMesh> members) {
    std::vector<Vec3> vertices;
    std::vector<std::int32_t> triangles;
    for (const auto& [mesh, placement] : members) {
        if (!mesh) throw Failure("A mesh to combine is missing");
        // Taken before the member's vertices are appended: after a first member of 4 vertices, the
        // second's vertex 0 becomes 4.
        const auto firstVertex = static_cast<std::int32_t>(vertices.size());
        for (const Vec3 vertex : mesh->Vertices) vertices.push_back(placement.Apply(vertex));
        for (const std::int32_t vertex : mesh->Triangles) triangles.push_back(firstVertex + vertex);
    }
    return MakeMesh(std::move(vertices), std::move(triangles));
}

}  // namespace blockwright
