#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/values/Bounds.h"
#include "platform/values/Transform.h"
#include "platform/values/Vec3.h"

namespace blockwright {

/// The three corners of a triangle, in winding order.
using Triangle = std::array<Vec3, 3>;

/// A triangle mesh. A triangle faces the way that (second - first) x (third - first) points.
struct RenderMesh {
    std::vector<Vec3> Vertices;
    std::vector<std::int32_t> Triangles;  ///< Three vertex numbers to a triangle.
    std::vector<Vec3> Normals;            ///< By vertex, as of the last recalculation; so are the next two.
    std::vector<Vec3> Tangents;
    Bounds Box;

    std::int64_t NoOfTriangles() const { return static_cast<std::int64_t>(Triangles.size() / 3); }

    /// The corners of triangle `number`. A missing triangle or vertex is a `Failure`.
    Triangle TriangleAt(std::int64_t number) const;
    std::vector<Triangle> AllTriangles() const;

    /// Gives each vertex the unit mean, by area, of its triangles' facings.
    void RecalculateNormals();
    /// Gives each normal a unit vector at right angles to it.
    void RecalculateTangents();
    void RecalculateBounds();
};

/// Meshes are shared between the solid that they belong to and the scene object that shows them.
using MeshPtr = std::shared_ptr<RenderMesh>;

/// A new mesh with its normals, tangents and bounds worked out.
MeshPtr MakeMesh(std::vector<Vec3> vertices, std::vector<std::int32_t> triangles);

/// One member of a combination of meshes.
struct PlacedMesh {
    MeshPtr Mesh;
    Transform Placement{};
};

/// A new mesh of all members, appended in order. A member without a mesh is a `Failure`.
MeshPtr CombineMeshes(std::span<const PlacedMesh> members);

}  // namespace blockwright
