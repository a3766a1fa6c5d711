/*
 * Tells whether two solids overlap, first by looking for a vertex of either in the other, then for
 * faces that cross.
 */
#include <algorithm>

#include "solids/Obj3dCls.h"

namespace blockwright {
namespace {

bool HasVertexIn(const Obj3dCls& guest, const Obj3dCls& host) {
    for (std::int64_t face = 0; face < guest.NoOfMeshAdded; ++face) {
        const RenderMesh& mesh = guest.Mesh(face);
        // Each vertex is tested together with the normal at the same index, which decides the
        // answer when it touches the other's surface.
        if (mesh.Normals.size() < mesh.Vertices.size()) throw Failure("A face of a solid has no normals");
        for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
            if (MiscFunctions::PtIsInside3dObj(host, mesh.Vertices[i], mesh.Normals[i])) return true;
        }
    }
    return false;
}

bool HaveCrossingFaces(const Obj3dCls& first, const Obj3dCls& second) {
    const std::vector<FlatRegion> others = second.FaceRegions();
    return std::ranges::any_of(first.FaceRegions(), [&](const FlatRegion& face) {
        return std::ranges::any_of(
            others, [&](const FlatRegion& other) { return !face.CrossingsWith(other).empty(); });
    });
}

}  // namespace

bool MiscFunctions::O3dO3dCheck(const Obj3dCls& O3d1, const Obj3dCls& O3d2) {
    // Faces are needed too: two bars crossed like a plus sign overlap with no vertex of either
    // inside the other.
    return HasVertexIn(O3d1, O3d2) || HasVertexIn(O3d2, O3d1) || HaveCrossingFaces(O3d1, O3d2);
}

}  // namespace blockwright
