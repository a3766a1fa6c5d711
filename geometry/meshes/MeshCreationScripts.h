#pragma once

#include <optional>
#include <vector>

#include "geometry/PosDir.h"
#include "geometry/meshes/LayeredRows.h"
#include "geometry/meshes/MeshSectionFaces.h"
#include "geometry/predicates/MiscFunctions.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneScript.h"
#include "platform/values/RenderMesh.h"

namespace blockwright {

/// The procedural mesh builder; a scene script that also serves as a plain object.
/// Every builder returns a new mesh with its normals, tangents and bounds worked out.
class MeshCreationScripts : public SceneScript {
public:
    /// A mesh stitched from rows has at most this many triangles; more are a `Failure`.
    static constexpr int MaxStitchedTriangles = 3333;
    /// The one `Type` of path mesh that there is.
    static constexpr int TrackMeshType = 1;

    void OnCreate() override { CreateSimplePathSection(); }

    // Meshes stitched from rows of vertices (RowMeshes.cpp).

    /// A band of triangles between each row and the next, along the shorter diagonals. It uses `NoOfVInC`
    /// rows of `MA` and `NoOfVInR[r]` vertices of row r, which become the mesh's vertices in that order.
    /// The rectangle `{{a, b}, {c, d}}` faces the way of (c - a) x (b - a).
    static MeshPtr CrMLayeredPolygonOpen(const VertexGrid& MA, int NoOfVInC,
                                         const std::vector<int>& NoOfVInR);
    /// The same with every row closed into a ring.
    static MeshPtr CrMLayeredPolygonClose(const VertexGrid& MA, int NoOfVInC,
                                          const std::vector<int>& NoOfVInR);
    /// A patch of a sphere about (5, 5, 5): `Ang1` radians down from its pole on +z and `Ang2` radians round.
    /// `TestPF` has no effect.
    MeshPtr CrMCircle(float Radius, float Ang1, float Ang2, const Ref<SceneObject>& TestPF);

    // Polygons and prisms (PolygonMeshes.cpp).

    /// Covers a polygon with triangles that wind as it does. Fewer than four vertices give an empty mesh.
    /// It goes by the way the corners turn and tests no containment, so it suits simple shapes only.
    static MeshPtr CrMPolygon(const std::vector<Vec3>& MeshVertices);
    /// The prism from a polygon to its copy `Thickness` further along z: two caps, then a wall for each side.
    /// It faces outward for a polygon that runs clockwise in the xy plane and a positive thickness.
    static MeshPtr ExtrudedMesh(const std::vector<Vec3>& V3Var, double Thickness);

    // Points of a path (PathPoints.cpp). Both append to `PathPts` at `NoOfPathPts`, which they raise.

    /// Appends `NoOfDivisions` points of a bend that leaves `PD1` along its direction and ends on `PD2`.
    static void AddPointsToBasePathWeightedInterpolation(PosDir PD1, PosDir PD2, int NoOfDivisions,
                                                         CheckedArray<PosDir>& PathPts, int& NoOfPathPts);
    /// Appends `BasePoint` and `BaseDir` turned in equal steps through `RotationAngle` degrees. A step is
    /// less than `TargetArcLength` / `MaxRotRadius` in *whole* radians: a quotient below 1 appends nothing.
    static void AddPointsToBasePathCurveRot(Vec3 RotationAxis, double RotationAngle, Vec3 RotationPt,
                                            Vec3 BasePoint, Vec3 BaseDir, double MaxRotRadius,
                                            double TargetArcLength, CheckedArray<PosDir>& PathPts,
                                            int& NoOfPathPts);

    // Tracks (TrackMeshes.cpp).

    /// Sets `SimplePathSection` to the track's cross-section: a channel 0.3 wide, open at the top.
    void CreateSimplePathSection();
    /// The cross-section swept, upright, from `SPt` to `TrackEnd(SPt, EPt, EDir)`, without caps.
    /// Any `Type` but `TrackMeshType` gives an empty mesh.
    MeshPtr OpenEndedSinglePathMesh(int Type, Vec3 SPt, Vec3 SDir, Vec3 EPt, Vec3 EDir) const;
    /// Where a track that is asked to end at `end` does end. A ramp tips over a little way past it.
    static PosDir TrackEnd(Vec3 start, Vec3 end, Vec3 direction);

    float MaxCurveDimension = 0;  ///< The distance wanted between neighbouring points of a curve.
    MiscFunctions MF;
    std::optional<MeshSectionFaces> SimplePathSection;
};

}  // namespace blockwright
