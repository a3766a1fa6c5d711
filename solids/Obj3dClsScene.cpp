/*
 * Shows a solid in the current engine's scene, by one object for each face or by one for the
 * merged mesh. The methods that hide, show, destroy or move objects to a layer index `GOForMeshes`
 * up to `NoOfMeshAdded`, so `CreateGOToEachMesh` must run first; they leave the merged object
 * alone.
 */
#include <string>
#include <utility>

#include "platform/Engine.h"
#include "platform/scene/MeshComponents.h"
#include "solids/Obj3dCls.h"

namespace blockwright {
namespace {

MaterialPtr FaceMaterial() {
    return Engine::Current().Materials.Find(FaceMaterialPath);
}

SceneObject& ShowMesh(std::string name, const MeshPtr& mesh, const MaterialPtr& look) {
    SceneObject& object = Engine::Current().Objects.Create(std::move(name));
    AddMeshComponents(object, mesh, look);
    return object;
}

}  // namespace

void Obj3dCls::CreateGOToEachMesh() {
    const MaterialPtr look = FaceMaterial();
    // Replaces the earlier references, so objects still on show must be destroyed before this or
    // the solid can no longer reach them.
    GOForMeshes = {"A solid's scene objects", NoOfMeshAdded};
    for (std::int64_t face = 0; face < NoOfMeshAdded; ++face) {
        GOForMeshes[face] = ShowMesh(std::string("M").append(std::to_string(face)), MeshArr[face], look);
    }
}

void Obj3dCls::CombMeshCrGo() {
    GoForCombinedMesh = ShowMesh("MeshPO", CombReturnMesh(), FaceMaterial());
}

void Obj3dCls::TurnOffAllMEsh() {
    // The references stay in the array; destroying them again does nothing.
    for (std::int64_t face = 0; face < NoOfMeshAdded; ++face) DestructObj.DestroyThis(GOForMeshes[face]);
}

void Obj3dCls::InactivateAllMesh() {
    for (std::int64_t face = 0; face < NoOfMeshAdded; ++face)
        DestructObj.SetThisActiveFalse(GOForMeshes[face]);
}

void Obj3dCls::ActivateAllMesh() {
    for (std::int64_t face = 0; face < NoOfMeshAdded; ++face)
        DestructObj.SetThisActiveTrue(GOForMeshes[face]);
}

void Obj3dCls::PutOnLayer(int layer) {
    for (std::int64_t face = 0; face < NoOfMeshAdded; ++face) GOForMeshes[face]->Layer = layer;
}

}  // namespace blockwright
