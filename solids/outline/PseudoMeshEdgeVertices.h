#pragma once

#include <optional>
#include <vector>

#include "solids/Obj3dMiscFunctions.h"
#include "solids/flat/FlatRegion.h"
#include "solids/triangulator/CollectionV2NodeLinkForobj3d.h"

namespace blockwright {

/// The outline of one face: its corners as nodes and its sides as links, which run the way the face's
/// triangles are wound. A face with a hole or in several pieces has several loops; `Sides` lists them all.
class PseudoMeshEdgeVertices : public CollectionV2NodeLinkForobj3d {
public:
    explicit PseudoMeshEdgeVertices(std::int64_t MaxNoOfItems) : CollectionV2NodeLinkForobj3d(MaxNoOfItems) {}

    // Building and reading (PseudoMeshEdgeVertices.cpp).

    /// Adds a side, even if it is there already.
    void PMEVInsertSToEPts(Vec3 SPtV, Vec3 EPtV);
    /// As many points as there are nodes, walking the loop of the first side backwards. An outline whose walk
    /// breaks off gives its nodes in list order.
    std::vector<Vec3> GetV3InArray() const;
    /// The start of every side.
    std::vector<Vec3> GetSPts() const;
    /// The end of every side, in the same order.
    std::vector<Vec3> GetEPts() const;
    /// True when a point of the face's plane lies in the face or on a side.
    bool PtIsInsideThisEdge(Vec3 P1) const;
    /// The same, but false on a side.
    bool PtIsInsideThisEdgeExcludeEdge(Vec3 P1) const;
    /// True when there is more than one loop.
    bool HasSeparateGroup() const;

    // Cutting a copy made by `CopyPseudoMeshEdgeVertices` (OutlineCut.cpp).

    /// Adds the lines along which the solid's faces cross this face, removes every side that runs inside the
    /// solid, and adds the remaining sides to `DCL`, which `GoReset` makes afresh.
    void SetDontCrossLinesViaO3dAndRedefineEdge(const Obj3dCls& O3d, bool GoReset);
    /// The points at which the uncut face and another cross, in order along the line where their planes meet.
    /// The other face is given by its sides; its loop `OtherEdge` says nothing more and has no effect.
    std::vector<Vec3> EdgePMeshIntersectionForNonSamePlane(std::span<const Vec3> OtherEdge,
                                                           std::span<const Vec3> OtherSpts,
                                                           std::span<const Vec3> OtherEPts) const;
    /// The node at the point. A new one splits the side on which it lies.
    std::int64_t InsertNodeAndBreakLink(Vec3 PtV);
    /// Adds every side to `DCL`, which must exist.
    void SetDontCrossLinesViaOwnEdge();

    // From triangles to an outline and back (OutlineMeshes.cpp).

    /// Replaces the outline by the boundary of a graph's triangles.
    void DefineEdgeViaO3d(const CollectionV2NodeLinkForobj3d& PseudoMesh);
    /// Replaces the outline by the boundary of a face mesh.
    void DefineEdgeViaMesh(const RenderMesh& MeshVar);
    /// Sets `EdgeNormal` from the first corner that is not straight; to zero when there is none.
    void SetEdgeNormal();
    /// One new mesh for each separate piece of the face, holes left open. They face the way of
    /// `DefinedNormal` or, when that is zero, the way that `SetEdgeNormal` finds.
    std::vector<MeshPtr> CreateMeshesFromEdges(Vec3 DefinedNormal);
    /// Has no effect.
    void JoinThisEdge(const PseudoMeshEdgeVertices& /*AddEdge*/) {}

    Obj3dMiscFunctions OMF;
    Vec3 EdgeNormal;
    /// The sides after a cut. It hides the triangulator's set of this name, which an outline does not use.
    std::optional<DontCrossLinesCollection> DCL;
    /// The loop of the outline that this one is a copy of, as it was before any cut.
    std::vector<Vec3> OriginalEdgePtsRef;
    std::vector<Vec3> OriginalSPts;  ///< The starts of that outline's sides.
    std::vector<Vec3> OriginalEPts;  ///< Their ends.

private:
    void AddSide(Segment side, float mergeDistance);
    std::vector<std::int64_t> FirstLoop() const;
    bool WindsOnceAround(Vec3 point, bool answerOnSide) const;
    void CutAlongCrossing(const FlatRegion& face, const FlatRegion& cutter);
    void AddCutLine(std::int64_t from, std::int64_t to);
    void RemoveSidesInside(const Obj3dCls& solid);
};

}  // namespace blockwright
