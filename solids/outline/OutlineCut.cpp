#include "solids/Limits.h"
#include "solids/Obj3dCls.h"
#include "solids/flat/FlatRegion.h"
#include "solids/flat/Seams.h"
#include "solids/flat/Touching.h"
#include "solids/outline/PseudoMeshEdgeVertices.h"

namespace blockwright {

void Obj3dMiscFunctions::CopyPseudoMeshEdgeVertices(const PseudoMeshEdgeVertices& FromPMEV,
                                                    PseudoMeshEdgeVertices& ToPMEV) {
    for (const auto& [start, end] : FromPMEV.Sides()) ToPMEV.PMEVInsertSToEPts(start, end);
    ToPMEV.OriginalEdgePtsRef = FromPMEV.GetV3InArray();
    ToPMEV.OriginalSPts = FromPMEV.GetSPts();
    ToPMEV.OriginalEPts = FromPMEV.GetEPts();
}

void PseudoMeshEdgeVertices::SetDontCrossLinesViaO3dAndRedefineEdge(const Obj3dCls& O3d, bool GoReset) {
    if (GoReset) DCL.emplace(BarrierCapacity);
    // Every crossing is found on the uncut face, so the order of the solid's faces does not move it.
    const FlatRegion face(SidesBetween(OriginalSPts, OriginalEPts));
    for (std::int64_t cutter = 0; cutter < O3d.NoOfMeshAdded; ++cutter) {
        if (O3d.Mesh(cutter).Box.Reaches(face.Box(), TouchDistance)) {
            CutAlongCrossing(face, FlatRegion(O3d.Outline(cutter).Sides()));
        }
    }
    RemoveSidesInside(O3d);
    SetDontCrossLinesViaOwnEdge();
}

std::vector<Vec3> PseudoMeshEdgeVertices::EdgePMeshIntersectionForNonSamePlane(
    std::span<const Vec3> /*OtherEdge*/, std::span<const Vec3> OtherSpts,
    std::span<const Vec3> OtherEPts) const {
    const FlatRegion face(SidesBetween(OriginalSPts, OriginalEPts));
    return face.CrossingsWith(FlatRegion(SidesBetween(OtherSpts, OtherEPts)));
}

std::int64_t PseudoMeshEdgeVertices::InsertNodeAndBreakLink(Vec3 PtV) {
    const std::int64_t nodesBefore = NodeList.NoOfItems;
    const std::int64_t nodeNo = CreateNewNodeWithV3(PtV, MergeDistance);
    const std::int64_t side = NodeList.NoOfItems > nodesBefore ? LinkThrough(PtV) : NoItem;
    if (side != NoItem) {
        constexpr std::int32_t LinkEnd = 1;
        const std::int64_t oldEnd = Links[side].ENode;
        TransferConnection(side, LinkEnd, nodeNo);
        CreateNewLink(nodeNo, oldEnd);
    }
    return nodeNo;
}

void PseudoMeshEdgeVertices::SetDontCrossLinesViaOwnEdge() {
    if (!DCL) throw Failure("The outline has no barrier set");
    DCL->InsertLines(Sides());
}

/// Of the line in which the two planes meet, adds the stretches that lie in both regions.
void PseudoMeshEdgeVertices::CutAlongCrossing(const FlatRegion& face, const FlatRegion& cutter) {
    const std::vector<Vec3> crossings = face.CrossingsWith(cutter);
    RequireAtMost(MostCrossings, std::ssize(crossings), "crossings of two faces");
    std::vector<std::int64_t> nodes;
    nodes.reserve(crossings.size());
    for (const Vec3 crossing : crossings) nodes.push_back(InsertNodeAndBreakLink(crossing));
    for (std::size_t i = 1; i < crossings.size(); ++i) {
        const Vec3 between = Segment{crossings[i - 1], crossings[i]}.Middle();
        if (face.Contains(between) && cutter.Contains(between)) AddCutLine(nodes[i - 1], nodes[i]);
    }
}

/// Goes from node to node, so that a cut line never lies over a side that a later crossing has to split.
void PseudoMeshEdgeVertices::AddCutLine(std::int64_t from, std::int64_t to) {
    const Segment line{Nodes[from].pt, Nodes[to].pt};
    // Cut lines cross each other where two parts of the solid touch edge to edge in this plane.
    for (const Segment side : Sides()) {
        if (const std::optional<Vec3> crossing = CrossingOf(side, line)) InsertNodeAndBreakLink(*crossing);
    }

    std::vector<Vec3> stops = PointsAlong(line, NodePoints(), TouchDistance);
    stops.push_back(Nodes[to].pt);
    for (const Vec3 stop : stops) {
        std::int64_t next = NoItem;
        PointIsExisting(stop, next);
        if (next != from && FindLink(from, next) == NoItem) CreateNewLink(from, next);
        from = next;
    }
}

void PseudoMeshEdgeVertices::RemoveSidesInside(const Obj3dCls& solid) {
    std::vector<std::int64_t> buried;
    for (const std::int64_t side : LinkList.Items()) {
        if (MF.PtIsInside3dObjExcludeSurface(solid, SegmentOf(side).Middle())) buried.push_back(side);
    }
    for (const std::int64_t side : buried) DeleteLink(side, /*GoDeleteNodes=*/false);
}

}  // namespace blockwright
