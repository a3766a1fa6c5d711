#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/predicates/MiscFunctions.h"
#include "platform/values/CheckedArray.h"
#include "solids/ClassForDestroyGO.h"
#include "solids/flat/FlatRegion.h"
#include "solids/outline/PseudoMeshEdgeVertices.h"

namespace blockwright {

/// The resource path of the material of every face.
inline constexpr char FaceMaterialPath[] = "Materials/Test_material";

/// A solid: flat face meshes wound to face outward, their outlines, and the scene objects that show them.
///
/// Insert the faces, then call `DefineEdges`, and again after every change of faces: the union, the
/// same-shape test and the edge views read the outlines. Dropping a solid does not destroy its scene objects.
class Obj3dCls {
public:
    Obj3dCls();

    // The faces (Obj3dCls.cpp).

    /// Makes room for that many faces, dropping all meshes and outlines. The count stays.
    void SetNoOfMeshes(std::int64_t NoOfMeshes);
    /// Makes more room, keeping the meshes but not the outlines.
    void RedimNoOfMeshConserve(std::int64_t NoOfMeshes);
    /// Appends a face and returns the new number of faces.
    std::int64_t InsertMesh(MeshPtr MeshVar);
    /// Removes a face with its outline and its scene object; the later ones move down. `Edges` stays as it
    /// is.
    void DeleteMeshByNo(std::int32_t MeshNoVar);
    /// Merges all faces into `CombinedMesh` and returns it.
    MeshPtr CombReturnMesh();

    /// A face's mesh, its outline, and the whole solid's outline graph. A missing one is a `Failure`.
    const RenderMesh& Mesh(std::int64_t face) const;
    const PseudoMeshEdgeVertices& Outline(std::int64_t face) const;
    const CollectionV2NodeLink& OutlineGraph() const;
    /// The triangles of all faces.
    std::vector<Triangle> AllTriangles() const;
    /// What each outline encloses.
    std::vector<FlatRegion> FaceRegions() const;

    // Shape (outline/ and operations/).

    /// Builds `MeshArrEdge` and `Edges` from the faces. A solid with more corners or sides than they hold is
    /// a `Failure`.
    void DefineEdges();
    /// True inside the solid and on its surface.
    bool PtIsInsideThisO3d(Vec3 PtV) const;
    /// Replaces the faces that share a plane and a facing by merged ones, appended last. Outlines and scene
    /// objects are left for the caller to make again.
    void CleanAllMeshAllMeshFlat();

    // Scene objects (Obj3dClsScene.cpp). Only these need an engine.

    /// Shows each face by a new scene object, named M0, M1 and so on. Earlier ones are not destroyed.
    void CreateGOToEachMesh();
    /// Merges all faces and shows them by one new scene object.
    void CombMeshCrGo();
    /// Destroys the faces' scene objects.
    void TurnOffAllMEsh();
    /// Hides them.
    void InactivateAllMesh();
    /// Shows them again.
    void ActivateAllMesh();
    /// Moves them to a scene layer.
    void PutOnLayer(int layer);

    std::int64_t NoOfMeshAdded = 0;              ///< The number of faces.
    CheckedArray<MeshPtr> MeshArr;               ///< By face. Its length is the room for faces.
    CheckedArray<Ref<SceneObject>> GOForMeshes;  ///< By face; empty until `CreateGOToEachMesh`.
    MeshPtr CombinedMesh;
    Ref<SceneObject> GoForCombinedMesh;
    Vec3 ModifiedLoc;       ///< Always zero: a solid lies where its vertices say.
    Vec3 ModifiedRotation;  ///< Likewise.
    MiscFunctions MF;
    ClassForDestroyGO DestructObj;
    CheckedArray<std::unique_ptr<PseudoMeshEdgeVertices>> MeshArrEdge;  ///< By face: its outline.
    CheckedArray<bool> MeshIsCurved;                                    ///< By face; always false.
    bool EdgeDefined = false;                                           ///< Set by `DefineEdges`.
    /// Every distinct vertex and every outline side of the solid, once.
    std::unique_ptr<CollectionV2NodeLink> Edges;
    std::vector<std::vector<Vec3>> EdgeVerticesArrangedCW;  ///< Always empty.
};

}  // namespace blockwright
