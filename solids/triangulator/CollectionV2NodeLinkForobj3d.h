#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "solids/triangulator/BasicNodeConnectionForO3d.h"
#include "solids/triangulator/ConnectionSystem.h"
#include "solids/triangulator/DontCrossLinesCollection.h"

namespace blockwright {

/// The triangulator of one flat region.
///
/// Set the constraints, insert the points, call `AddMissingLinks`, and read out the mesh. Each new point is
/// linked to every node that the constraints allow, displacing longer links, and three links that close
/// around nothing make a triangle.
class CollectionV2NodeLinkForobj3d : public ConnectionSystem {
public:
    explicit CollectionV2NodeLinkForobj3d(std::int64_t MaxNoOfitems);

    /// Empties the graph, its companion and `DCL`. The other constraints stay.
    void Reset();

    /// Starts afresh and triangulates all that `sides` enclose, with no other constraint.
    void TriangulateRegion(std::span<const Segment> sides, Vec3 facing);

    // Inserting points (PointInsertion.cpp).

    /// The node at the point, or `NoItem` for a point inside an excluded solid. A new node is linked to the
    /// others unless `DontConnect`; with `DontCrawl` only to the ends of a link that it splits.
    /// `RememberNewLine` notes its links in `NewLinesCreatedInThisConn`. The last flag has no effect.
    std::int64_t InsertAPointInCOnnectionSystem(Vec3 PtV, bool DontConnect = false,
                                                bool RememberNewLine = false, bool DontCrawl = false,
                                                bool ExcludeOutsideEdge = false);
    /// Adds every allowed link that crosses no other, shortest first. Insertion alone can leave gaps where it
    /// has displaced a link; after this the allowed region is covered.
    void AddMissingLinks();
    /// The node within 0.00001 of `Loc` on each axis, or a new one that the companion does not learn of.
    /// `LocIsExisting` has no effect.
    std::int64_t CreateNewNodeO3d(Vec3 Loc, bool LocIsExisting);

    // Triangles and output (Triangles.cpp).

    /// True when another node lies in the triangle of these three, or on a side.
    bool APointIsInsideTheTriangle(const std::array<std::int64_t, 3>& NodesVar) const;
    /// True when a triangle has these corners, in any order.
    bool TriangleIsExisting(std::int64_t N1, std::int64_t N2, std::int64_t N3) const;
    /// The centroid of a triangle.
    Vec3 MidPtOfV2Triangle(std::int64_t TriangleNo) const;
    /// Deletes the triangles whose numbers are picked, and the links that only they used. Returns how many.
    std::int64_t DeleteTrianglesIf(const std::function<bool(std::int64_t)>& picked);
    /// A new mesh of the triangles that are not inside an excluded solid.
    MeshPtr CreateMeshFromData() const;

    // The rest (CollectionV2NodeLinkForobj3d.cpp).

    /// Starts an empty record of new links.
    void ResetNewLinesCreatedInThisConn() { NewLinesCreatedInThisConn.emplace(Links.Length()); }
    /// True when the first link that the segment between the nodes meets is crossed away from all ends.
    bool IntersectionWithLinksCheck(std::int64_t NS, std::int64_t NE) const;
    /// The node that makes the shortest new triangle with the two without crossing a link, or `NoItem`.
    std::int64_t NodeForShortestTriangle(std::int64_t NodeNo1, std::int64_t NodeNo2) const;
    /// Sets `Edge` to the boundary of the triangles, unless it is set or there is none.
    void DefineEdge();
    /// Makes that boundary barrier lines. A graph without one is a `Failure`.
    void SetDontCrossLinesViaOwnEdge();

    Vec3 StandardNormalForTriangle = AxisY;  ///< The way that every new triangle faces.
    DontCrossLinesCollection DCL;            ///< No link crosses one of these lines.
    /// Where set, links and triangles lie in the region that these lines enclose.
    std::optional<DontCrossLinesCollection> BorderEdges;
    /// Where set, nothing lies strictly inside this solid, which the caller keeps alive.
    const Obj3dCls* ExcludeO3d = nullptr;
    const Obj3dCls* ExcludeO3d2 = nullptr;  ///< Likewise.

    /// The companion graph. It is made by the first insertion, so that face outlines do not pay for one.
    std::optional<BasicNodeConnectionForO3d> NLCompConn;
    std::shared_ptr<PseudoMeshEdgeVertices> Edge;
    std::optional<UniqueLongArrayLisst> NewLinesCreatedInThisConn;

private:
    /// The linking of one new node.
    struct Crawl {
        std::int64_t NewNode;
        bool RememberNewLine;
        Marks Tried;
    };

    bool IsExcluded(Vec3 point) const;
    bool IsWithinBorder(Vec3 point) const { return !BorderEdges || BorderEdges->PtIsInsideThisDCL(point); }
    bool ConstraintsAllowLink(std::int64_t from, std::int64_t to) const;
    void DeleteTrianglesAround(Vec3 point);

    void AddConnectionsForConnectionSystem(Crawl& crawl, std::int64_t from);
    void AddConnectionsForConnectionSystemFor2Nodes(Crawl& crawl, std::int64_t NodeConn1,
                                                    std::int64_t NodeConn2, bool DontCrawl);
    void AddConnectionsForConnectionSystemCrawl(Crawl& crawl, std::int64_t candidate);

    std::int64_t CreateNewLinkForObj3d(std::int64_t SNodeVar, std::int64_t ENodeVar, bool RememberNewLines);
    void CloseTriangle(std::array<std::int64_t, 3> corners);
    void DeleLinkForObj3d(std::int64_t LinkNoVar);
    void DeleteTriangleForobj3d(std::int64_t TriangleNo, bool WithDeleteLink);
};

}  // namespace blockwright
