#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Material.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneScript.h"
#include "solids/Obj3dCls.h"

namespace blockwright {

/// An obstacle object: its limits as a solid, its ways in and out, and its looks as groups of meshes with one
/// material to a group. Call `SetVariables`, flag any meshes to leave out, then call `FinalizeCrObj`.
class ObstacleGOScr : public SceneScript {
public:
    /// A list that stays the caller's: later changes to it reach the obstacle.
    template <typename T>
    using SharedList = std::shared_ptr<const std::vector<T>>;

    void OnCreate() override { ObstacleLimits = std::make_unique<Obj3dCls>(); }

    /// Makes zeroed inlets and outlets and takes the mesh groups, with no mesh left out.
    void SetVariables(int NoOfInlets, int NoOfOutlets, int NoOfMeshGroupsVar,
                      SharedList<int> NoOfMeshesInGroupsV, SharedList<std::vector<MeshPtr>> MeshGroupsArrV,
                      SharedList<MaterialPtr> MaterialArrV);
    /// Shows each group, merged into one mesh, by a new scene object. Those of earlier calls stay.
    void FinalizeCrObj();

    /// These two have no effect.
    void ActivateRedButton() {}
    void ActivateBlueButton() {}

    // These four are for the obstacle's user: the script neither sets nor applies them.
    Vec3 InsPt;
    Vec3 Rot;
    int OType = 0;
    Ref<SceneObject> WallGO;

    std::unique_ptr<Obj3dCls> ObstacleLimits;

    CheckedArray<Vec3> Inlets;
    CheckedArray<Vec3> Outlets;
    CheckedArray<std::int64_t> InletONoConn;   ///< By inlet: its connection number.
    CheckedArray<std::int64_t> OutletONoConn;  ///< By outlet: its connection number.

    int NoOfMeshGroups = 0;
    SharedList<int> NoOfMeshesInGroup;
    SharedList<std::vector<MeshPtr>> MeshGroupsArr;    ///< By group and mesh.
    SharedList<MaterialPtr> MaterialArr;               ///< By group.
    CheckedArray<CheckedArray<bool>> ExcludeThisMesh;  ///< By group and mesh: whether to leave it out.
    CheckedArray<int> NoOfMeshesToBeExcludedInGroup;   ///< Whoever sets flags keeps these counts in step.

    Ref<SceneObject> FloorGO;  ///< The object of the group shown last.

private:
    MeshPtr CombineGroup(int group) const;
};

}  // namespace blockwright
