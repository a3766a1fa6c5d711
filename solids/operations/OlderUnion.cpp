/*
 * Joins two solids, or takes one from the other, face by face. Each face of an operand is loaded
 * into a triangulator, cut where the other solid's triangles cross it, and sorted by where the
 * centroids of its pieces lie; the pieces that are kept become one mesh of the result. This runs
 * once for each operand, with a `Treatment` that says what to keep. One triangulator serves all
 * faces of an operand, so it must be reset before each is loaded.
 */
#include <algorithm>
#include <functional>
#include <utility>

#include "geometry/predicates/TriangleParts.h"
#include "solids/Obj3dCls.h"
#include "solids/flat/Touching.h"

namespace blockwright {
namespace {

using Triangulator = CollectionV2NodeLinkForobj3d;

constexpr int MostPasses = 1000;
// Counted afresh in each pass, not over the whole face.
constexpr std::int64_t MostNewLinks = 100;
constexpr std::int64_t MostDeletedTriangles = 100;

/// Where a triangle lies with regard to the other solid.
enum class Place { Outside, Inside, OnFaceAlike, OnFaceOpposite };

/// What becomes of one operand's faces.
struct Treatment {
    // Triangles in a place that is not listed here are deleted.
    std::vector<Place> Kept;
    bool Reversed = false;
};

void LoadFace(const RenderMesh& face, bool reversed, Triangulator& triangulator) {
    triangulator.Reset();
    triangulator.ResetNewLinesCreatedInThisConn();
    const auto nodeAt = [&](Vec3 point) {
        return triangulator.InsertAPointInCOnnectionSystem(point, /*DontConnect=*/true);
    };
    for (const Vec3 vertex : face.Vertices) nodeAt(vertex);
    for (auto [a, b, c] : face.AllTriangles()) {
        // Swapping two corners turns the triangle over, in step with the negated normal that
        // `AddFaces` sets for a reversed operand.
        if (reversed) std::swap(b, c);
        triangulator.CreateTriangle({nodeAt(a), nodeAt(b), nodeAt(c)});
    }
}

void InsertCrossing(Segment segment, const Triangle& triangle, Triangulator& triangulator) {
    constexpr float Tolerance = 1e-5f;
    Vec3 crossing;
    const bool crosses = MiscFunctions::LineSegmentTriangleCheck3d(
        triangle, segment.Start, segment.End, crossing, Tolerance, /*IgnoreLineEndPts=*/true);
    // For a parallel segment that test falls back on the origin, which need not lie on the segment.
    if (crosses && IsOnSegment(crossing, segment)) {
        // The new links are remembered because `InsertCrossingsOfNewLinks` has to test them
        // against the other solid as well.
        triangulator.InsertAPointInCOnnectionSystem(crossing, /*DontConnect=*/false,
                                                    /*RememberNewLine=*/true);
    }
}

void InsertCrossingsOfTriangles(const RenderMesh& face, std::span<const Triangle> others,
                                Triangulator& triangulator) {
    for (const Triangle& own : face.AllTriangles()) {
        for (const Triangle& other : others) {
            // Both directions are needed: an edge of the other solid can pierce the middle of this
            // face without any side of this face meeting the other's triangles.
            for (int side = 0; side < 3; ++side) {
                InsertCrossing(SidesOf(own)[side], other, triangulator);
                InsertCrossing(SidesOf(other)[side], own, triangulator);
            }
        }
    }
}

/// The links made for a crossing may cross the other solid in their turn.
void InsertCrossingsOfNewLinks(std::span<const Triangle> others, Triangulator& triangulator) {
    for (int pass = 0; pass < MostPasses; ++pass) {
        // The list is taken out and replaced before the pass, so links made during it gather for
        // the next one. The work ends when a pass starts with no new links.
        const UniqueLongArrayLisst newLinks = std::move(*triangulator.NewLinesCreatedInThisConn);
        triangulator.ResetNewLinesCreatedInThisConn();
        if (newLinks.Alist.NoOfItems == 0) return;
        RequireAtMost(MostNewLinks, newLinks.Alist.NoOfItems, "new links in a pass");
        for (std::int64_t position = 0; position < newLinks.Alist.NoOfItems; ++position) {
            const std::int64_t linkNo = newLinks.GetItemByLoc(position);
            // An insertion earlier in this pass may have removed the link.
            if (!triangulator.LinkList.IsExisting[linkNo]) continue;
            const Segment link = triangulator.SegmentOf(linkNo);
            for (const Triangle& other : others) InsertCrossing(link, other, triangulator);
        }
    }
}

Place PlaceOf(Vec3 point, Vec3 facing, const Obj3dCls& solid) {
    bool alike = false;
    bool onSurface = false;
    // `facing` matters only for a point on the surface. `AlongSurfaceIsInside` has to be false
    // here, or `alike` would be true for any contact and opposite faces could not be told apart.
    const bool inside = MiscFunctions::PtIsInside3dObjVer2(solid, point, facing, alike, onSurface,
                                                           /*AlongSurfaceIsInside=*/false);
    if (onSurface) return alike ? Place::OnFaceAlike : Place::OnFaceOpposite;
    return inside ? Place::Inside : Place::Outside;
}

/// Deletes the triangles whose centroids are picked.
void DeleteTrianglesWhere(Triangulator& triangulator, const std::function<bool(Vec3)>& picked) {
    const std::int64_t noOfDeleted = triangulator.DeleteTrianglesIf(
        [&](std::int64_t triangleNo) { return picked(triangulator.MidPtOfV2Triangle(triangleNo)); });
    RequireAtMost(MostDeletedTriangles, noOfDeleted, "deleted triangles in a face");
}

void AddFaces(const Obj3dCls& solid, const Obj3dCls& other, const Treatment& treatment, Obj3dCls& result) {
    const std::vector<Triangle> otherTriangles = other.AllTriangles();
    Triangulator triangulator(TriangulatorCapacity);
    for (std::int64_t face = 0; face < solid.NoOfMeshAdded; ++face) {
        const FlatRegion region(solid.Outline(face).Sides());
        // A face that has collapsed has no plane, and so no normal to triangulate by.
        if (!region.HasArea()) continue;
        triangulator.StandardNormalForTriangle = treatment.Reversed ? -region.Facing() : region.Facing();
        LoadFace(solid.Mesh(face), treatment.Reversed, triangulator);
        InsertCrossingsOfTriangles(solid.Mesh(face), otherTriangles, triangulator);
        InsertCrossingsOfNewLinks(otherTriangles, triangulator);
        triangulator.AddMissingLinks();
        DeleteTrianglesWhere(triangulator, [&](Vec3 centre) {
            // The place is judged by the face's own facing, even when its triangles have been
            // reversed.
            return std::ranges::count(treatment.Kept, PlaceOf(centre, region.Facing(), other)) == 0;
        });
        // The test above knows only the other solid. This one drops triangles that span a hole or
        // a notch of the face itself.
        DeleteTrianglesWhere(triangulator, [&](Vec3 centre) { return !region.Contains(centre); });
        if (triangulator.TriangleList.NoOfItems > 0) result.InsertMesh(triangulator.CreateMeshFromData());
    }
}

}  // namespace

std::unique_ptr<Obj3dCls> Obj3dMiscFunctions::SubtObj3d(const Obj3dCls& O3d1, const Obj3dCls& O3d2,
                                                        bool AddInstead) {
    // Where the surfaces coincide, it is the first solid's that stays, if either does.
    auto result = std::make_unique<Obj3dCls>();
    if (AddInstead) {
        // Where faces lie together and face alike, the first solid's stays and the second's goes,
        // so the surface is not doubled. Where they face each other, neither stays, and the solids
        // join without a wall between them.
        AddFaces(O3d1, O3d2, {.Kept{Place::Outside, Place::OnFaceAlike}}, *result);
        AddFaces(O3d2, O3d1, {.Kept{Place::Outside}}, *result);
    } else {
        AddFaces(O3d1, O3d2, {.Kept{Place::Outside, Place::OnFaceOpposite}}, *result);
        // The second solid's faces inside the first become the walls of the cut, turned to face
        // out of what remains. With the first from 0 to 2 and the second from 1 to 3, the face at
        // 1 is kept and turned to face upwards along the axis, closing the part from 0 to 1.
        AddFaces(O3d2, O3d1, {.Kept{Place::Inside}, .Reversed = true}, *result);
    }
    return result;
}

}  // namespace blockwright
