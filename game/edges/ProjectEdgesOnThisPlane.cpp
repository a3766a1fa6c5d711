#include "game/edges/ProjectEdgesOnThisPlane.h"

#include "game/world/GameWorld.h"
#include "geometry/predicates/MiscFunctions.h"
#include "solids/flat/Touching.h"

namespace blockwright {
namespace {

constexpr float ShownWidth = 0.06f;
constexpr float HiddenWidth = 0.04f;
constexpr float HiddenLineDepth = 0.1f;

/// A triangle must be this much nearer than a point to hide it, so that no face hides its own edges.
constexpr float LeastCoverDistance = 0.001f;

}  // namespace

void ProjectEdgesOnThisPlane::OnCreate() {
    CreateView(LayerVar, {ShownWidth, HiddenWidth});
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

/// A triangle's border hides too, so the back edges of a box are hidden behind its front ones.
bool ProjectEdgesOnThisPlane::TriangleHides(const Triangle& triangle, Vec3 point) const {
    const Vec3 sight = Normalised(ProjectionDir);
    Vec3 hit;
    return MiscFunctions::TrianglePlaneIntersectionBoolNoParallel(triangle, point, point + sight, hit,
                                                                  false) &&
           Dot(hit - point, sight) > LeastCoverDistance && IsInTriangle(hit, triangle);
}

Vec3 ProjectEdgesOnThisPlane::HiddenLineOffset() const {
    return Normalised(ProjectionDir) * -HiddenLineDepth;
}

}  // namespace blockwright
