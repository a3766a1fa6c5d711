/*
 * Stores a solid's faces in parallel arrays indexed by face number. The arrays' length is the
 * room, while `NoOfMeshAdded` counts the slots in use, so loops run to the count and not to the
 * length. Inserting grows the room when needed, and deleting shifts later faces down, which
 * changes their numbers. Readers go through accessors that throw on an empty slot instead of
 * following a null pointer.
 */
#include "solids/Obj3dCls.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace blockwright {
namespace {

constexpr std::int64_t InitialRoom = 6;
constexpr std::int64_t RoomIncrement = 10;

/// Moves the entries after `position`, of the first `count`, down by one.
template <typename T>
void CloseGap(CheckedArray<T>& entries, std::int64_t position, std::int64_t count) {
    // Closing position 1 of 4 moves entry 2 to 1 and 3 to 2, then empties slot 3, so that no stale
    // entry stays behind the last one.
    for (std::int64_t i = position; i + 1 < count; ++i) entries[i] = std::move(entries[i + 1]);
    entries[count - 1] = T{};
}

}  // namespace

Obj3dCls::Obj3dCls() : GOForMeshes("A solid's scene objects", 0) {
    SetNoOfMeshes(InitialRoom);
}

void Obj3dCls::SetNoOfMeshes(std::int64_t NoOfMeshes) {
    MeshArr = {"A solid's faces", NoOfMeshes};
    MeshArrEdge = {"A solid's outlines", NoOfMeshes};
    MeshIsCurved = {"A solid's faces", NoOfMeshes};
}

void Obj3dCls::RedimNoOfMeshConserve(std::int64_t NoOfMeshes) {
    if (NoOfMeshes < MeshArr.Length()) throw Failure("A solid's room for faces cannot shrink");
    // The meshes are taken out first because `SetNoOfMeshes` replaces all three arrays.
    CheckedArray<MeshPtr> meshes = std::move(MeshArr);
    SetNoOfMeshes(NoOfMeshes);
    std::ranges::move(meshes, MeshArr.begin());
}

std::int64_t Obj3dCls::InsertMesh(MeshPtr MeshVar) {
    // With the initial room, the seventh face makes the length grow from 6 to 16. Growing drops
    // the outlines, so they must be defined again.
    if (NoOfMeshAdded >= MeshArr.Length()) RedimNoOfMeshConserve(MeshArr.Length() + RoomIncrement);
    MeshArr[NoOfMeshAdded] = std::move(MeshVar);
    return ++NoOfMeshAdded;
}

void Obj3dCls::DeleteMeshByNo(std::int32_t MeshNoVar) {
    // Tested against the count, since the arrays may also have empty slots after the last face.
    if (MeshNoVar < 0 || MeshNoVar >= NoOfMeshAdded) FailOnIndex("A solid's faces", MeshNoVar, NoOfMeshAdded);
    if (GOForMeshes.Length() > 0) {
        DestructObj.DestroyThis(GOForMeshes[MeshNoVar]);
        // This array keeps its length and ends with an empty reference, so objects and faces still
        // match by number.
        CloseGap(GOForMeshes, MeshNoVar, GOForMeshes.Length());
    }
    CloseGap(MeshArr, MeshNoVar, NoOfMeshAdded);
    CloseGap(MeshArrEdge, MeshNoVar, NoOfMeshAdded);
    --NoOfMeshAdded;
}

MeshPtr Obj3dCls::CombReturnMesh() {
    std::vector<PlacedMesh> members;
    for (std::int64_t face = 0; face < NoOfMeshAdded; ++face) members.push_back({MeshArr[face]});
    CombinedMesh = CombineMeshes(members);
    return CombinedMesh;
}

const RenderMesh& Obj3dCls::Mesh(std::int64_t face) const {
    if (!MeshArr[face]) throw Failure("A face of a solid has no mesh");
    return *MeshArr[face];
}

const PseudoMeshEdgeVertices& Obj3dCls::Outline(std::int64_t face) const {
    if (!MeshArrEdge[face]) throw Failure("A face of a solid has no outline");
    return *MeshArrEdge[face];
}

const CollectionV2NodeLink& Obj3dCls::OutlineGraph() const {
    if (!Edges) throw Failure("A solid has no outline graph");
    return *Edges;
}

std::vector<Triangle> Obj3dCls::AllTriangles() const {
    std::vector<Triangle> triangles;
    for (std::int64_t face = 0; face < NoOfMeshAdded; ++face) {
        std::ranges::copy(Mesh(face).AllTriangles(), std::back_inserter(triangles));
    }
    return triangles;
}

std::vector<FlatRegion> Obj3dCls::FaceRegions() const {
    std::vector<FlatRegion> regions;
    regions.reserve(NoOfMeshAdded);
    for (std::int64_t face = 0; face < NoOfMeshAdded; ++face) regions.emplace_back(Outline(face).Sides());
    return regions;
}

// Builds every face anew from its vertices and triangles instead of sharing the mesh pointer. A
// face without a mesh makes the copy fail.
std::unique_ptr<Obj3dCls> Obj3dMiscFunctions::CopyO3d(const Obj3dCls& O3dFrom) {
    auto copy = std::make_unique<Obj3dCls>();
    for (std::int64_t face = 0; face < O3dFrom.NoOfMeshAdded; ++face) {
        copy->InsertMesh(MakeMesh(O3dFrom.Mesh(face).Vertices, O3dFrom.Mesh(face).Triangles));
    }
    return copy;
}

}  // namespace blockwright
