/*
 * Turns a solid's edges into shown and hidden lines on a plane. All edges are projected first,
 * then each is cut where its picture meets another's, and the pieces are tested and joined into
 * runs. The derived view supplies the direction of sight and the hiding test. `CreateView` must
 * run before any drawing, and `Tris` must hold the plane by then.
 */
#include "game/edges/EdgeView.h"

#include "game/edges/RedrawLimit.h"
#include "game/world/GameWorld.h"
#include "geometry/collections/Vect3LinkedArrLisst.h"
#include "geometry/predicates/MiscFunctions.h"

namespace blockwright {
namespace {

constexpr float PlaneDistance = 1.5f;
constexpr std::int64_t MostPointsOnAnEdge = 50;
constexpr double ShortestLastRun = 0.001;

}  // namespace

void EdgeView::CreateView(int layer, LineWidths widths) {
    widths_ = widths;
    GWScrRef = GWGO->Find<GameWorld>();
    CEDL.emplace(NoOfLines, layer);
}

void EdgeView::RefreshProjectionPlane() {
    const Transform& pose = Object().Placement;
    const Vec3 ProjPlX = Cross(AxisY, pose.Forward());
    const Vec3 ProjPlY = Cross(pose.Forward(), ProjPlX);
    const Vec3 ProjPlLoc = pose.Position + pose.Forward() * PlaneDistance;
    Tris = {ProjPlLoc, ProjPlLoc + ProjPlX, ProjPlLoc + ProjPlY};
}

void EdgeView::DrawEdges(const Obj3dCls& solid) {
    const std::vector<Segment> inSpace = solid.OutlineGraph().Sides();
    std::vector<Segment> projected;
    projected.reserve(inSpace.size());
    // The projections keep the order of `inSpace`, so one index finds an edge and its picture.
    for (const auto& [start, end] : inSpace) projected.push_back({Project(start), Project(end)});
    for (std::size_t edge = 0; edge < inSpace.size(); ++edge) {
        DrawRuns(CutAtCrossings(projected[edge], projected), inSpace[edge], solid);
    }
}

Vec3 EdgeView::Project(Vec3 point) const {
    return MiscFunctions::TrianglePlaneIntersection(Tris, point, point + TowardViewer(point), false);
}

std::optional<Vec3> EdgeView::ProjectedCrossing(const Segment& edge, const Segment& other) const {
    Vec3 crossing;
    if (!MiscFunctions::LineLineCheckSamePlane(edge.Start, edge.End, other.Start, other.End, crossing))
        return std::nullopt;
    return crossing;
}

/// The edge's ends and its crossings with the others, in order. An edge seen end-on gives one point.
std::vector<Vec3> EdgeView::CutAtCrossings(const Segment& edge, const std::vector<Segment>& allEdges) const {
    // One place to spare, so that a point which is already there is not mistaken for one too many.
    Vect3LinkedArrLisst cuts(MostPointsOnAnEdge + 1, edge.Start, edge.End, false);
    for (const Segment& other : allEdges) {
        // Compares addresses, not values, so `edge` must be an element of `allEdges` and not a
        // copy.
        if (&other == &edge) continue;
        const std::optional<Vec3> crossing = ProjectedCrossing(edge, other);
        if (!crossing) continue;
        cuts.InsertAV3(*crossing);
        // With a limit of 50, the 51st distinct point still fits in the list and is then refused
        // here.
        if (cuts.NoOfItems > MostPointsOnAnEdge) throw RedrawLimit("An edge has too many crossings");
    }
    return cuts.GetV3InArr();
}

void EdgeView::DrawRuns(const std::vector<Vec3>& cuts, const Segment& edgeInSpace, const Obj3dCls& solid) {
    Vec3 runStart = cuts.front();
    bool runIsHidden = false;
    for (std::size_t piece = 0; piece + 1 < cuts.size(); ++piece) {
        const Vec3 middle = (cuts[piece] + cuts[piece + 1]) / 2;
        // Carries the middle of the piece back along the line of sight onto the edge in space,
        // where hiding can be tested. The middle of the edge itself would not do, as perspective
        // does not keep midpoints.
        const Vec3 onEdge = MiscFunctions::GetIntPtAtSamePlane(edgeInSpace.Start, edgeInSpace.End, middle,
                                                               middle - TowardViewer(middle));
        const bool isHidden = IsHidden(onEdge, solid);
        // The first piece has no earlier one to differ from. For pieces shown, shown, hidden, the
        // change at piece 2 draws cuts 0 to 2 as shown, and the line after the loop draws cuts 2
        // to 3 as hidden.
        if (piece > 0 && isHidden != runIsHidden) {
            AddLineRendered(runStart, cuts[piece], runIsHidden);
            runStart = cuts[piece];
        }
        runIsHidden = isHidden;
    }
    // The loop draws a run only when the next one begins, so the last is left for here. An edge
    // seen end-on has one cut and length 0, and takes no line.
    if (Distance(runStart, cuts.back()) > ShortestLastRun)
        AddLineRendered(runStart, cuts.back(), runIsHidden);
}

/// Shows one run.
void EdgeView::AddLineRendered(Vec3 Pt1Var, Vec3 Pt2Var, bool IsBehind) {
    if (IsBehind) {
        CEDL->ShowLine(Pt1Var + HiddenLineOffset(), Pt2Var + HiddenLineOffset(), HiddenMaterial,
                       widths_.Hidden);
    } else {
        CEDL->ShowLine(Pt1Var, Pt2Var, ShownMaterial, widths_.Shown);
    }
}

}  // namespace blockwright
