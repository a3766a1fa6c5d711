#include "game/edges/ProjectEdgesOnThisPlane.h"

#include "game/world/GameWorld.h"
#include "geometry/predicates/MiscFunctions.h"

namespace blockwright {
namespace {

constexpr float ShownWidth = 0.06f;
constexpr float HiddenWidth = 0.04f;
/// Hidden lines lie this far behind the plane, so that visible ones cover them.
constexpr float HiddenOffset = 0.1f;

/// How far a line of sight is followed, in multiples of the projection direction.
constexpr float SightReach = 1000;
constexpr float HitTolerance = 0.008f;
constexpr float OnSideTolerance = 0.05f;

}  // namespace

void ProjectEdgesOnThisPlane::OnCreate() {
    CreateView(LayerVar);
}

void ProjectEdgesOnThisPlane::OnStart() {
    ProjectionDir = MiscFunctions::GetNormal(Tris[1], Tris[0], Tris[2]);
    if (!MiscFunctions::VectWithinSameDir(Tris[0] - GWScrRef->GWCenter, ProjectionDir))
        ProjectionDir = -ProjectionDir;
}

void ProjectEdgesOnThisPlane::OnFrame() {
    if (LocalLevelCounter == GWScrRef->LevelIncrements) return;
    UpdateDisplay();
    LocalLevelCounter = GWScrRef->LevelIncrements;
}

void ProjectEdgesOnThisPlane::UpdateDisplay() {
    CEDL->ReleaseAll();
    if (GWScrRef->ModelO3d) RefreshEdgeDisplayOfO3d(*GWScrRef->ModelO3d);
}

bool ProjectEdgesOnThisPlane::PtIsBehindAPlane(Vec3 PtV, const Obj3dCls& O3dV) const {
    for (std::int64_t face = 0; face < O3dV.NoOfMeshAdded; ++face) {
        const RenderMesh& mesh = O3dV.Mesh(face);
        for (std::int64_t number = 0; number < mesh.NoOfTriangles(); ++number) {
            if (TriangleHides(mesh.TriangleAt(number), PtV)) return true;
        }
    }
    return false;
}

bool ProjectEdgesOnThisPlane::TriangleHides(const Triangle& triangle, Vec3 point) const {
    Vec3 hit;
    if (!MiscFunctions::LineSegmentTriangleCheck3d(triangle, point, point + ProjectionDir * SightReach, hit,
                                                   HitTolerance, false)) {
        return false;
    }
    for (int side = 0; side < 3; ++side) {
        if (MiscFunctions::PointLineCheck3d(point, triangle[side], triangle[(side + 1) % 3], OnSideTolerance))
            return false;
    }
    return true;
}

void ProjectEdgesOnThisPlane::AddLineRendered(Vec3 Pt1Var, Vec3 Pt2Var, bool IsBehind) {
    if (IsBehind) {
        const Vec3 offset = Normalised(ProjectionDir) * -HiddenOffset;
        CEDL->ShowLine(Pt1Var + offset, Pt2Var + offset, HiddenMaterial, HiddenWidth);
    } else {
        CEDL->ShowLine(Pt1Var, Pt2Var, ShownMaterial, ShownWidth);
    }
}

}  // namespace blockwright
