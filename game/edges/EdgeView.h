#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/edges/ColEdgeDisplayines.h"
#include "geometry/predicates/Segment.h"
#include "platform/scene/SceneScript.h"
#include "platform/values/RenderMesh.h"
#include "solids/Obj3dCls.h"

namespace blockwright {

class GameWorld;

/// What the camera's and the planes' edge views share: drawing a solid's edges as lines on a plane.
///
/// An edge can pass behind a face only where the projection of another edge crosses it. So each edge is cut
/// at those crossings, the middle of each piece is tested, and pieces that agree are drawn as one run.
class EdgeView : public SceneScript {
public:
    static constexpr std::int64_t NoOfLines = 100;

    Ref<SceneObject> GWGO;  ///< Carries the game world.
    MaterialPtr HiddenMaterial;
    MaterialPtr ShownMaterial;
    Triangle Tris{};                         ///< Three points of the plane on which the lines lie.
    std::optional<ColEdgeDisplayines> CEDL;  ///< The view's lines, from the creation step on.

    /// Finds no points; the views work their crossings out as they draw.
    static std::vector<Vec3> GetProjectedIntersections(const Obj3dCls& /*O3D*/, Vec3 /*PA*/, Vec3 /*PB*/) {
        return {};
    }

    /// Lays the plane across the line of sight of the view's own object, 1.5 ahead of it.
    void RefreshProjectionPlane();

protected:
    struct LineWidths {
        float Shown = 0;
        float Hidden = 0;
    };

    /// The creation step of a view whose lines go on `layer`.
    void CreateView(int layer, LineWidths widths);

    /// Draws every edge of a solid whose outlines are defined. It may stop at a `RedrawLimit`.
    void DrawEdges(const Obj3dCls& solid);

    Ref<GameWorld> GWScrRef;

private:
    /// The direction, of any length, from a point toward whoever looks at it.
    virtual Vec3 TowardViewer(Vec3 point) const = 0;
    /// Whether a face of `solid` covers a point of one of its edges.
    virtual bool IsHidden(Vec3 point, const Obj3dCls& solid) const = 0;
    /// From the plane to the hidden lines, which lie a little behind it so that visible ones cover them.
    virtual Vec3 HiddenLineOffset() const = 0;

    /// Where the pictures of two edges meet, the ends of both included, or nothing when they do not.
    virtual std::optional<Vec3> ProjectedCrossing(const Segment& edge, const Segment& other) const;

    Vec3 Project(Vec3 point) const;
    std::vector<Vec3> CutAtCrossings(const Segment& edge, const std::vector<Segment>& allEdges) const;
    void DrawRuns(const std::vector<Vec3>& cuts, const Segment& edgeInSpace, const Obj3dCls& solid);
    void AddLineRendered(Vec3 Pt1Var, Vec3 Pt2Var, bool IsBehind);

    LineWidths widths_;
};

}  // namespace blockwright
