#include "game/edges/CameraO3dEdgeDisplay.h"

#include <algorithm>

#include "game/Layers.h"
#include "game/edges/RedrawLimit.h"
#include "game/world/GameWorld.h"
#include "geometry/predicates/MiscFunctions.h"
#include "solids/flat/Touching.h"

namespace blockwright {
namespace {

constexpr std::size_t MostFrontFaces = 40;

constexpr float ShownWidth = 0.01f;
constexpr float HiddenWidth = 0.005f;
constexpr float HiddenLineDepth = 0.01f;

/// A face must be this much nearer than a point to hide it, so that no face hides its own edges.
constexpr double LeastCoverDistance = 0.001;
constexpr double ShortestNormal = 0.00001;
/// Far above the rounding of a point seen in perspective, so that an edge which just reaches another in the
/// picture still cuts it.
constexpr float CrossingDistance = 1e-4f;

/// The normal of the first triangle that has one: a block's face may have a collapsed triangle.
Vec3 FacingOf(const RenderMesh& face) {
    Vec3 normal;
    for (std::int64_t number = 0; number < face.NoOfTriangles() && Length(normal) <= ShortestNormal;
         ++number) {
        const auto [a, b, c] = face.TriangleAt(number);
        normal = MiscFunctions::GetNormal(a, b, c);
    }
    return normal;
}

bool IsTurnedToward(const RenderMesh& face, Vec3 viewer) {
    const auto [a, b, c] = face.TriangleAt(0);
    return MiscFunctions::VectWithinSameDir(FacingOf(face), viewer - MiscFunctions::TriangleMidPt(a, b, c));
}

}  // namespace

void CameraO3dEdgeDisplay::OnCreate() {
    CreateView(BuildLayer, {ShownWidth, HiddenWidth});
}

void CameraO3dEdgeDisplay::UpdateScreen() {
    drawnFrom_ = Object().Placement;
    CEDL->ReleaseAll();
    RefreshProjectionPlane();
    try {
        if (GWScrRef->AddedO3dGO) RefreshEdgeDisplayOfO3d(*GWScrRef->AddedO3dScrRef);
        if (GWScrRef->MainO3d) RefreshEdgeDisplayOfO3d(*GWScrRef->MainO3d);
    } catch (const RedrawLimit&) {
        // A few lines too few are no reason to abandon a drag or a join.
    }
}

bool CameraO3dEdgeDisplay::CameraHasMoved() const {
    return Object().Placement != drawnFrom_;
}

void CameraO3dEdgeDisplay::RefreshEdgeDisplayOfO3d(const Obj3dCls& O3D) {
    EdgeInV3Coll.clear();
    for (std::int64_t face = 0; face < O3D.NoOfMeshAdded; ++face) {
        if (!IsTurnedToward(O3D.Mesh(face), drawnFrom_.Position)) continue;
        if (EdgeInV3Coll.size() == MostFrontFaces) throw RedrawLimit("A solid has too many front faces");
        const PseudoMeshEdgeVertices& outline = O3D.Outline(face);
        EdgeInV3Coll.push_back({&outline, MiscFunctions::ExtractAnArbitraryTrisFromPMEV(outline)});
    }
    DrawEdges(O3D);
}

bool CameraO3dEdgeDisplay::PtIsBehindAPlane(Vec3 PtV, Vec3 PtDir) const {
    const Vec3 eye = drawnFrom_.Position;
    return std::ranges::any_of(EdgeInV3Coll, [&](const FrontFace& face) {
        const Vec3 hit = MiscFunctions::TrianglePlaneIntersection(face.Plane, PtV, PtV + PtDir, false);
        return Distance(eye, hit) + LeastCoverDistance < Distance(eye, PtV) &&
               face.Outline->PtIsInsideThisEdgeExcludeEdge(hit);
    });
}

/// An edge that ends on another in the picture is where that other may pass behind a face. Seen in
/// perspective, the end can round to a hair short of the other edge, so both count with some slack.
std::optional<Vec3> CameraO3dEdgeDisplay::ProjectedCrossing(const Segment& edge, const Segment& other) const {
    const Vec3 crossing = MiscFunctions::GetIntPtAtSamePlane(edge.Start, edge.End, other.Start, other.End);
    if (!IsOnSegment(crossing, edge, CrossingDistance) || !IsOnSegment(crossing, other, CrossingDistance))
        return std::nullopt;
    return crossing;
}

Vec3 CameraO3dEdgeDisplay::HiddenLineOffset() const {
    return drawnFrom_.Forward() * HiddenLineDepth;
}

}  // namespace blockwright
