/*
 * Shows an obstacle's groups of meshes, each merged into a single mesh with its own material.
 * SetVariables takes the shared lists and clears the exclusion flags, so flags must be set between
 * it and FinalizeCrObj, which leaves the flagged meshes out. A missing mesh or material list is
 * noticed only when FinalizeCrObj reads it.
 */
#include "puzzle/obstacles/ObstacleGOScr.h"

#include <algorithm>
#include <utility>

#include "platform/Engine.h"
#include "platform/scene/MeshComponents.h"

namespace blockwright {
namespace {

template <typename T>
const T& EntryOfGroup(const char* name, const ObstacleGOScr::SharedList<T>& list, int group) {
    // A missing list is reported as one of length 0 instead of being dereferenced.
    if (!list) FailOnIndex(name, group, 0);
    return CheckedAt(name, *list, group);
}

}  // namespace

void ObstacleGOScr::SetVariables(int NoOfInlets, int NoOfOutlets, int NoOfMeshGroupsVar,
                                 SharedList<int> NoOfMeshesInGroupsV,
                                 SharedList<std::vector<MeshPtr>> MeshGroupsArrV,
                                 SharedList<MaterialPtr> MaterialArrV) {
    Inlets = {"An obstacle's inlet list", NoOfInlets};
    Outlets = {"An obstacle's outlet list", NoOfOutlets};
    InletONoConn = {"An obstacle's inlet list", NoOfInlets};
    OutletONoConn = {"An obstacle's outlet list", NoOfOutlets};

    MeshGroupsArr = std::move(MeshGroupsArrV);
    NoOfMeshGroups = NoOfMeshGroupsVar;
    NoOfMeshesInGroup = std::move(NoOfMeshesInGroupsV);
    MaterialArr = std::move(MaterialArrV);

    // The maximum below needs at least one count.
    if (!NoOfMeshesInGroup || NoOfMeshesInGroup->empty()) throw Failure("An obstacle has no mesh counts");
    // Each group gets as many flags as the largest group has meshes: counts of 2 and 5 give both
    // groups five.
    const CheckedArray<bool> noneExcluded("An obstacle's mesh group", std::ranges::max(*NoOfMeshesInGroup));
    ExcludeThisMesh = {"An obstacle's group list", NoOfMeshGroups, noneExcluded};
    NoOfMeshesToBeExcludedInGroup = {"An obstacle's group list", NoOfMeshGroups};
}

void ObstacleGOScr::FinalizeCrObj() {
    for (int group = 0; group < NoOfMeshGroups; ++group) {
        // Mesh and material are fetched before the object is created, so a failure here leaves no
        // bare object for this group, though those of earlier groups remain.
        const MeshPtr mesh = CombineGroup(group);
        const MaterialPtr look = EntryOfGroup("An obstacle's material list", MaterialArr, group);
        FloorGO = Engine::Current().Objects.Create("FloorGo");
        AddMeshComponents(*FloorGO, mesh, look);
    }
}

MeshPtr ObstacleGOScr::CombineGroup(int group) const {
    const int noOfMeshes = EntryOfGroup("An obstacle's list of mesh counts", NoOfMeshesInGroup, group);
    const std::vector<MeshPtr>& meshes = EntryOfGroup("An obstacle's group list", MeshGroupsArr, group);
    std::vector<PlacedMesh> members;
    for (int number = 0; number < noOfMeshes; ++number) {
        if (!ExcludeThisMesh[group][number])
            members.push_back({CheckedAt("An obstacle's mesh group", meshes, number)});
    }
    // The flags decide what is left out, and the count only checks them. With 5 meshes and a count
    // of 2, at most 3 may remain, so a single flag fails, while three flags pass.
    if (std::ssize(members) > noOfMeshes - NoOfMeshesToBeExcludedInGroup[group]) {
        throw Failure("An obstacle's mesh group counts more meshes to leave out than it flags");
    }
    return CombineMeshes(members);
}

}  // namespace blockwright
