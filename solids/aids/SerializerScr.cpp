/*
 * Copies a solid's vertices and triangles into plain nested lists, indexed by face, with three
 * corner numbers to a triangle.
 */
#include "solids/aids/SerializerScr.h"

namespace blockwright {

SerializerScr::SerializerScr(const Obj3dCls& O3d)
    : NoOfMeshes(O3d.NoOfMeshAdded), NodesArr(NoOfMeshes), TrisArr(NoOfMeshes) {
    for (std::int64_t face = 0; face < NoOfMeshes; ++face) {
        const RenderMesh& mesh = O3d.Mesh(face);
        // Both counts are overwritten for each face and end up as those of the last one.
        NoOfNodes = std::ssize(mesh.Vertices);
        NoOfTris = mesh.NoOfTriangles();
        for (const auto& [x, y, z] : mesh.Vertices) NodesArr[face].push_back({x, y, z});
        for (std::int64_t first = 0; first < 3 * NoOfTris; first += 3) {
            TrisArr[face].push_back(
                {mesh.Triangles[first], mesh.Triangles[first + 1], mesh.Triangles[first + 2]});
        }
    }
}

}  // namespace blockwright
