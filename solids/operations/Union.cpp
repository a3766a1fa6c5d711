#include <algorithm>
#include <optional>
#include <utility>

#include "solids/Limits.h"
#include "solids/Obj3dCls.h"
#include "solids/flat/Seams.h"
#include "solids/operations/UnionChecks.h"

namespace blockwright {
namespace {

using Triangulator = CollectionV2NodeLinkForobj3d;

/// A face's outline after the other solid has cut it.
struct CutOutline {
    std::vector<Segment> Sides;
    std::vector<Vec3> Points;
};

/// The faces of both solids, those of the first before those of the second.
struct Faces {
    std::vector<FlatRegion> Uncut;
    std::vector<CutOutline> Cut;
};

/// What is left of one group of faces.
struct JoinedFace {
    MeshPtr Mesh;
    Vec3 Facing;
};

void AddCutFaces(const Obj3dCls& solid, const Obj3dCls& cutter, Faces& faces) {
    // A copy has the room of the outline that it copies. It is used again while that stays the same, since
    // to build its pools costs more than to cut it.
    std::optional<PseudoMeshEdgeVertices> copy;
    for (std::int64_t face = 0; face < solid.NoOfMeshAdded; ++face) {
        const PseudoMeshEdgeVertices& outline = solid.Outline(face);
        if (copy && copy->Nodes.Length() == outline.Nodes.Length()) {
            copy->Reset();
        } else {
            copy.emplace(outline.Nodes.Length());
        }
        Obj3dMiscFunctions::CopyPseudoMeshEdgeVertices(outline, *copy);
        faces.Uncut.emplace_back(copy->Sides());
        copy->SetDontCrossLinesViaO3dAndRedefineEdge(cutter, /*GoReset=*/true);
        faces.Cut.push_back({copy->Sides(), copy->NodePoints()});
    }
}

/// A triangulator that leaves out what lies inside either solid. It serves until the next call.
Triangulator& TriangulatorOutside(const Obj3dCls& first, const Obj3dCls& second) {
    // Kept from call to call only for its memory: to build its pools costs as much as a small union.
    thread_local Triangulator triangulator(TriangulatorCapacity);
    triangulator.BorderEdges.emplace(BorderCapacity);
    triangulator.ExcludeO3d = &first;
    triangulator.ExcludeO3d2 = &second;
    return triangulator;
}

/// Covers the group's faces with triangles, none of which straddles a cut.
void Triangulate(const RegionGroup& group, const Faces& faces, Triangulator& triangulator) {
    triangulator.Reset();
    triangulator.StandardNormalForTriangle = faces.Uncut[group.front()].Facing();
    triangulator.BorderEdges->Clear();
    for (const std::size_t member : group) {
        triangulator.BorderEdges->InsertLines(faces.Uncut[member].Sides());
        triangulator.DCL.InsertLines(faces.Cut[member].Sides);
    }
    for (const std::size_t member : group) {
        for (const Vec3 point : faces.Cut[member].Points) triangulator.InsertAPointInCOnnectionSystem(point);
    }
    triangulator.AddMissingLinks();
}

/// Where a face of the same plane looks the other way, there is solid on both sides.
void DropGluedTriangles(const FlatRegion& seed, const Faces& faces, Triangulator& triangulator) {
    std::int64_t noOfOpposites = 0;
    std::int64_t noOfGlued = 0;
    for (const FlatRegion& opposite : faces.Uncut) {
        if (opposite.FacesLike(seed) || !opposite.IsCoplanarWith(seed)) continue;
        RequireAtMost(MostOppositeFaces, ++noOfOpposites, "faces opposite to one");
        noOfGlued += triangulator.DeleteTrianglesIf([&](std::int64_t triangleNo) {
            return opposite.Contains(triangulator.MidPtOfV2Triangle(triangleNo));
        });
    }
    RequireAtMost(MostGluedTriangles, noOfGlued, "glued triangles in a face");
}

bool HasExactlyTheCornersOf(const RenderMesh& mesh, std::span<const Segment> sides) {
    const auto isCorner = [&](Vec3 vertex) { return std::ranges::count(sides, vertex, &Segment::Start) > 0; };
    const auto startsAtVertex = [&](Segment side) {
        return std::ranges::count(mesh.Vertices, side.Start) > 0;
    };
    return std::ranges::all_of(mesh.Vertices, isCorner) && std::ranges::all_of(sides, startsAtVertex);
}

/// Leaves each face a vertex wherever its outline meets a corner of any face, and nowhere else. Otherwise
/// the points of old cuts would pile up from join to join until the outlines overflow.
void KeepOnlyCorners(std::vector<JoinedFace>& joined, Triangulator& triangulator) {
    SeamPoints corners(MergeDistance, TouchDistance);
    std::vector<std::vector<Segment>> outlines;
    for (const JoinedFace& face : joined) {
        corners.AddEndsOf(outlines.emplace_back(Straightened(BoundaryOf(*face.Mesh))));
    }
    for (std::size_t i = 0; i < joined.size(); ++i) {
        const std::vector<Segment> sides = corners.Sew(outlines[i]);
        if (HasExactlyTheCornersOf(*joined[i].Mesh, sides)) continue;
        triangulator.TriangulateRegion(sides, joined[i].Facing);
        joined[i].Mesh = triangulator.CreateMeshFromData();
    }
}

/// A face that was buried or glued all over has no triangles left, and is no face of the solid.
std::unique_ptr<Obj3dCls> SolidOf(std::span<const JoinedFace> joined) {
    auto solid = std::make_unique<Obj3dCls>();
    for (const JoinedFace& face : joined) {
        if (face.Mesh->NoOfTriangles() > 0) solid->InsertMesh(face.Mesh);
    }
    return solid;
}

}  // namespace

std::unique_ptr<Obj3dCls> Obj3dMiscFunctions::SubtObj3dV2(const Obj3dCls& O3d1, const Obj3dCls& O3d2,
                                                          bool /*AddInstead*/) {
    const std::int64_t roomForFaces = O3d1.MeshArr.Length();
    RequireAtMost(roomForFaces, O3d2.NoOfMeshAdded, "faces in the solid that is joined on");
    const OperandMeasures first = MeasureOperand(O3d1);
    const OperandMeasures second = MeasureOperand(O3d2);
    Faces faces;
    AddCutFaces(O3d1, O3d2, faces);
    AddCutFaces(O3d2, O3d1, faces);

    Triangulator& triangulator = TriangulatorOutside(O3d1, O3d2);
    std::vector<JoinedFace> joined;
    for (const RegionGroup& group : GroupByPlaneAndFacing(faces.Uncut)) {
        RequireAtMost(roomForFaces, std::ssize(group), "faces of one plane and facing");
        const FlatRegion& seed = faces.Uncut[group.front()];
        Triangulate(group, faces, triangulator);
        DropGluedTriangles(seed, faces, triangulator);
        joined.push_back({triangulator.CreateMeshFromData(), seed.Facing()});
    }
    KeepOnlyCorners(joined, triangulator);

    std::unique_ptr<Obj3dCls> result = SolidOf(joined);
    RequireClosed(*result);
    RequireVolumeOfAUnion(first, second, *result);
    return result;
}

}  // namespace blockwright
