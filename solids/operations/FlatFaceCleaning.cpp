#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

#include "solids/Limits.h"
#include "solids/Obj3dCls.h"

namespace blockwright {
namespace {

constexpr std::int64_t MergedOutlineCapacity = 500;
/// The groups of faces to merge, and the faces in one group.
constexpr std::int64_t MostGroups = 50;
constexpr std::int64_t MostMembers = 50;

/// The solid's own outlines may be missing or out of date, so they are taken from the meshes.
std::vector<FlatRegion> RegionsOfMeshes(const Obj3dCls& solid) {
    std::vector<FlatRegion> regions;
    PseudoMeshEdgeVertices outline(MergedOutlineCapacity);
    for (std::int64_t face = 0; face < solid.NoOfMeshAdded; ++face) {
        outline.DefineEdgeViaMesh(solid.Mesh(face));
        regions.emplace_back(outline.Sides());
    }
    return regions;
}

std::vector<MeshPtr> Merge(const RegionGroup& group, std::span<const FlatRegion> regions) {
    std::vector<Segment> sides;
    for (const std::size_t member : group)
        std::ranges::copy(regions[member].Sides(), std::back_inserter(sides));
    const Vec3 facing = regions[group.front()].Facing();

    CollectionV2NodeLinkForobj3d triangulator(TriangulatorCapacity);
    triangulator.TriangulateRegion(sides, facing);
    PseudoMeshEdgeVertices outline(MergedOutlineCapacity);
    outline.DefineEdgeViaO3d(triangulator);
    return outline.CreateMeshesFromEdges(facing);
}

}  // namespace

void Obj3dCls::CleanAllMeshAllMeshFlat() {
    const std::vector<FlatRegion> regions = RegionsOfMeshes(*this);
    std::vector<MeshPtr> merged;
    std::vector<std::size_t> replaced;
    std::int64_t noOfGroups = 0;
    for (const RegionGroup& group : GroupByPlaneAndFacing(regions)) {
        if (group.size() == 1) continue;
        RequireAtMost(MostGroups, ++noOfGroups, "groups of faces to merge");
        RequireAtMost(MostMembers, std::ssize(group), "faces to merge into one");
        std::ranges::move(Merge(group, regions), std::back_inserter(merged));
        std::ranges::copy(group, std::back_inserter(replaced));
    }

    for (MeshPtr& mesh : merged) InsertMesh(std::move(mesh));
    // Highest first, so that the numbers still to go stay valid.
    std::ranges::sort(replaced, std::greater{});
    for (const std::size_t face : replaced) DeleteMeshByNo(static_cast<std::int32_t>(face));
}

}  // namespace blockwright
