/*
 * Lets the player drag one edge of a block along snap points. A drag starts when the pointer's ray
 * hits an edge, which freezes the corners and lays a plane through the grip. In each frame the ray
 * is cut with that plane, and the nearest snap point gives the edge's new place.
 */
#include "game/block/BlockRules.h"
#include "game/block/ReshapableGO.h"
#include "geometry/predicates/MiscFunctions.h"
#include "platform/scene/SceneObject.h"

namespace blockwright {
namespace {

constexpr double SameSnapDistance = 0.001;

/// Where `FindClosestSnapPt` starts from: far outside the building space.
constexpr Vec3 NoSnapPoint{10, 10, 10};

}  // namespace

void ReshapableGO::ChooseGrip(const Ray& ray) {
    const std::optional<int> edge = EdgeUnder(CornerV3, ray, MCam->Object().Placement.Position);
    if (!edge) return;

    RGOStatus = RGOStatusStretching;
    ClosestMPNo = *edge;
    CornerPtsBaseLocation = CornerV3;
    // The edge's own place counts as the last snap point, so a frame without real movement stops
    // early in `StretchFrame`.
    PrevSnapPoint = GripOf(CornerV3, ClosestMPNo);
    const auto [firstAxis, secondAxis] = DragPlaneAxes(ClosestMPNo);
    GripBasePts = {PrevSnapPoint, PrevSnapPoint + Axes[firstAxis], PrevSnapPoint + Axes[secondAxis]};
}

/// Follows the pointer from snap point to snap point. A shape that is refused leaves the last one standing.
void ReshapableGO::StretchFrame(const Ray& ray) {
    const Vec3 grip = GripBasePts[0];
    DragToPt = MiscFunctions::TrianglePlaneIntersection(GripBasePts, ray.Origin, ray.Ahead(), false);
    const Vec3 snapPoint = NearestPoint(SnapPoints(grip, ClosestMPNo), DragToPt, grip);
    if (Distance(PrevSnapPoint, snapPoint) <= SameSnapDistance) return;

    // The move is measured from the corners at the start of the drag, not from the last shape, so
    // steps don't add up: a grip at 0 taken to 1 and then 2 moves by 2, not 3.
    const BlockCorners stretched = WithEdgeMoved(CornerPtsBaseLocation, ClosestMPNo, snapPoint - grip);
    if (!KeepsClearOfNeighbours(stretched, ClosestMPNo) || !AdjustmentIsOk(ClosestMPNo, snapPoint - grip))
        return;

    PrevSnapPoint = snapPoint;
    CornerV3 = stretched;
    UpdateMeshes();
    if (!ForceMute) TickAS->Play();
    HasStretched = true;
}

bool ReshapableGO::AdjustmentIsOk(int MpNoVar, Vec3 MovementV3) const {
    return IsSoundShape(WithEdgeMoved(CornerPtsBaseLocation, MpNoVar, MovementV3));
}

Vec3 ReshapableGO::FindClosestSnapPt(Vec3 RefPt) const {
    std::vector<Vec3> points{NoSnapPoint};
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec3 point : WholeStepsAlong(RefPt, axis)) points.push_back(point);
    }
    return NearestPoint(points, DragToPt, NoSnapPoint);
}

}  // namespace blockwright
