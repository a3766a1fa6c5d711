/*
 * Builds the mesh of one stretch of track by sweeping a channel-shaped cross-section along a path.
 * CreateSimplePathSection stores the section and has to run before OpenEndedSinglePathMesh, which
 * throws for a track without it. That method takes the far end from TrackEnd, interpolates a path
 * up to it, sweeps every face of the section as its own strip and joins the strips.
 */
#include <array>

#include "geometry/meshes/MeshCreationScripts.h"
#include "platform/Failure.h"

namespace blockwright {
namespace {

/// The corners of the channel, from the outer top of its +x wall over the floor and back underneath.
constexpr std::array<Vec3, 8> ChannelOutline{{{0.15f, 0.12f, 0},
                                              {0.13f, 0.12f, 0},
                                              {0.13f, 0, 0},
                                              {-0.13f, 0, 0},
                                              {-0.13f, 0.12f, 0},
                                              {-0.15f, 0.12f, 0},
                                              {-0.15f, -0.02f, 0},
                                              {0.15f, -0.02f, 0}}};

constexpr int TrackDivisions = 10;
constexpr double LevelTolerance = 0.001;
constexpr float RampTiltDegrees = 45;
constexpr float PivotBelowCrest = 0.03f;
constexpr float PivotAboveDip = 0.13f;

/// Carries a vertex of the cross-section to a point of the path. The section stays upright on a slope, so
/// stretches meet without a gap, and it looks back along the path, so its faces turn outward.
Vec3 Place(Vec3 vertex, const PosDir& point) {
    // A path straight up or down has a zero cross product with AxisY, so AxisX stands in to keep
    // the section's width. A path along +z gives across = -x.
    Vec3 across = Normalised(Cross(point.Direction, AxisY));
    if (across == Vec3{}) across = AxisX;
    return point.Position + across * vertex.x + AxisY * vertex.y;
}

MeshPtr SweepFace(const MeshSectionFaces& section, int face, const CheckedArray<PosDir>& path) {
    const int noOfVertices = section.FaceNoOfVert[face];
    VertexGrid rows;
    for (const PosDir& point : path) {
        auto& row = rows.emplace_back();
        for (int vertex = 0; vertex < noOfVertices; ++vertex)
            row.push_back(Place(section.FaceVertices[face][vertex], point));
    }
    return MeshCreationScripts::CrMLayeredPolygonOpen(rows, static_cast<int>(rows.size()),
                                                      std::vector<int>(rows.size(), noOfVertices));
}

}  // namespace

void MeshCreationScripts::CreateSimplePathSection() {
    constexpr int NoOfFaces = ChannelOutline.size();
    SimplePathSection.emplace(NoOfFaces, 2);
    // Every corner serves two faces, as the end of one and the start of the next. The modulo
    // closes the outline: face 7 runs from corner 7 back to corner 0.
    for (int face = 0; face < NoOfFaces; ++face) {
        SimplePathSection->AddV(face, ChannelOutline[face]);
        SimplePathSection->AddV(face, ChannelOutline[(face + 1) % NoOfFaces]);
    }
}

MeshPtr MeshCreationScripts::OpenEndedSinglePathMesh(int Type, Vec3 SPt, Vec3 SDir, Vec3 EPt,
                                                     Vec3 EDir) const {
    if (Type != TrackMeshType) return std::make_shared<RenderMesh>();
    if (!SimplePathSection) throw Failure("The mesh builder has no cross-section for a track");

    // Slot 0 holds the start, so noOfPoints begins at 1 and ten slots remain. SweepFace walks the
    // whole array and not noOfPoints entries, so the interpolation has to fill every slot.
    CheckedArray<PosDir> path("A track's path", 1 + TrackDivisions);
    path[0] = {SPt, SDir};
    int noOfPoints = 1;
    AddPointsToBasePathWeightedInterpolation(path[0], TrackEnd(SPt, EPt, EDir), TrackDivisions, path,
                                             noOfPoints);

    std::vector<PlacedMesh> faces;
    faces.reserve(SimplePathSection->NoOfFaces);
    for (int face = 0; face < SimplePathSection->NoOfFaces; ++face)
        faces.push_back({SweepFace(*SimplePathSection, face, path)});
    return CombineMeshes(faces);
}

PosDir MeshCreationScripts::TrackEnd(Vec3 start, Vec3 end, Vec3 direction) {
    // A rise within 0.001 of level leaves the end as given. Otherwise the end and its direction
    // turn by 45 degrees about a pivot under or over the end: climbing from height 0 to 1 puts the
    // pivot at 0.97, dropping from 1 to 0 puts it at 0.13.
    const float rise = end.y - start.y;
    const Vec3 axis{direction.z, direction.y, -direction.x};
    if (rise > LevelTolerance)
        return MiscFunctions::RotateV3AroundPointV2(end, end - AxisY * PivotBelowCrest, axis, RampTiltDegrees,
                                                    direction);
    if (rise < -LevelTolerance)
        return MiscFunctions::RotateV3AroundPointV2(end, end + AxisY * PivotAboveDip, axis, -RampTiltDegrees,
                                                    direction);
    return {end, direction};
}

}  // namespace blockwright
