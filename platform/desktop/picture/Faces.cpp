#include "platform/desktop/picture/Faces.h"

#include "platform/scene/MeshComponents.h"

namespace blockwright {
namespace {

/// The red, green and blue light on the faces that look along an axis, and against it.
struct AxisLight {
    Vec3 Along;
    Vec3 Against;
};

// Facings differ in hue as well as in brightness, since a slope between a bright side and a dim one would
// otherwise look like the third.
constexpr std::array<AxisLight, 3> Lights{{
    {{0.72f, 0.58f, 0.58f}, {0.70f, 0.65f, 0.72f}},  // Right, left.
    {{1.00f, 1.00f, 1.00f}, {0.60f, 0.48f, 0.56f}},  // Top, bottom.
    {{0.88f, 0.74f, 0.82f}, {0.91f, 0.78f, 0.62f}},  // Back, front.
}};

/// The colour depends on the facing alone, so faces that overlap in one plane cannot shimmer.
Colour Lit(Colour tint, Vec3 normal) {
    Vec3 light;
    for (int axis = 0; axis < 3; ++axis) {
        light +=
            (normal[axis] > 0 ? Lights[axis].Along : Lights[axis].Against) * (normal[axis] * normal[axis]);
    }
    return {tint.r * light.x, tint.g * light.y, tint.b * light.z, 1};
}

void AddMesh(const RenderMesh& mesh, const Transform& placement, Colour tint, const Lens& lens,
             Sheet& sheet) {
    const Brush brush{Shading::Opaque, DepthUse::Written};
    for (std::int64_t number = 0; number < mesh.NoOfTriangles(); ++number) {
        Triangle corners = mesh.TriangleAt(number);
        for (Vec3& corner : corners) corner = placement.Apply(corner);
        const Vec3 normal = Normalised(Cross(corners[1] - corners[0], corners[2] - corners[0]));
        if (!lens.IsFacedBy(corners[0], normal)) continue;

        const Colour colour = Lit(tint, normal);
        const auto vertexAt = [&](Vec3 corner) { return Vertex{lens.Project(lens.Seen(corner)), colour}; };
        sheet.AddTriangle(brush, {vertexAt(corners[0]), vertexAt(corners[1]), vertexAt(corners[2])});
    }
}

}  // namespace

void AddFaces(const Scene& scene, const Lens& lens, Sheet& sheet) {
    for (const MeshRenderer* renderer : scene.ActiveComponents<MeshRenderer>()) {
        const SceneObject& object = renderer->Object();
        const Ref<MeshFilter> filter = object.Find<MeshFilter>();
        if (!filter || !filter->Mesh || !renderer->Look || !lens.Shows(*renderer)) continue;
        AddMesh(*filter->Mesh, object.Placement, renderer->Look->Tint, lens, sheet);
    }
}

}  // namespace blockwright
