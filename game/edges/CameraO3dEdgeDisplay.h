#pragma once

#include <optional>
#include <vector>

#include "game/edges/EdgeView.h"

namespace blockwright {

/// Draws the edges of the block and of the main solid as its object, the camera, sees them. The lines lie on
/// a plane just ahead of the camera, so they fit only the pose that they were drawn for. The view draws when
/// it is asked to and at no other time.
class CameraO3dEdgeDisplay : public EdgeView {
public:
    void OnCreate() override;

    /// Draws the block, then the main solid; each is hidden only by its own faces. At one of its limits the
    /// drawing stops short, and the caller goes on.
    void UpdateScreen();

    /// True when the lines no longer fit the camera's pose.
    bool CameraHasMoved() const;

private:
    void RefreshEdgeDisplayOfO3d(const Obj3dCls& O3D);
    bool PtIsBehindAPlane(Vec3 PtV, Vec3 PtDir) const;

    Vec3 TowardViewer(Vec3 point) const override { return drawnFrom_.Position - point; }
    bool IsHidden(Vec3 point, const Obj3dCls&) const override {
        return PtIsBehindAPlane(point, TowardViewer(point));
    }
    Vec3 HiddenLineOffset() const override;
    std::optional<Vec3> ProjectedCrossing(const Segment& edge, const Segment& other) const override;

    struct FrontFace {
        const PseudoMeshEdgeVertices* Outline;
        Triangle Plane;
    };

    std::vector<FrontFace> EdgeInV3Coll;  ///< Of the solid that is being drawn.
    Transform drawnFrom_;
};

}  // namespace blockwright
