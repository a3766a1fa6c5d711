#pragma once

#include <cstdint>

#include "game/edges/EdgeView.h"

namespace blockwright {

/// One drawing of the puzzle: the model's edges, projected straight onto the plane of `Tris` and seen from
/// beyond that plane. It redraws by itself whenever the game world has changed its model.
class ProjectEdgesOnThisPlane : public EdgeView {
public:
    int LayerVar = 0;  ///< The layer of this view's lines.

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// Clears the view and draws the model, if there is one.
    void UpdateDisplay();

private:
    void RefreshEdgeDisplayOfO3d(const Obj3dCls& O3D) { DrawEdges(O3D); }
    bool PtIsBehindAPlane(Vec3 PtV, const Obj3dCls& O3dV) const;
    bool TriangleHides(const Triangle& triangle, Vec3 point) const;

    Vec3 TowardViewer(Vec3) const override { return ProjectionDir; }
    bool IsHidden(Vec3 point, const Obj3dCls& solid) const override { return PtIsBehindAPlane(point, solid); }
    Vec3 HiddenLineOffset() const override;

    Vec3 ProjectionDir;                   ///< The plane's normal, pointing away from the model; not unit.
    std::int64_t LocalLevelCounter = -1;  ///< The game world's `LevelIncrements` at the last drawing.
};

}  // namespace blockwright
