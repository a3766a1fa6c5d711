/*
 * Turns rows of vertices into finished meshes: LayeredRows chooses the triangles, and StitchedMesh
 * checks their number before the mesh is made. The sphere patch first makes its own rows, one for
 * each polar angle from the pole down, with points spaced by the size of the circle they lie on.
 * Its rows can therefore differ in length, which the stitch allows for.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "geometry/meshes/MeshCreationScripts.h"
#include "platform/Failure.h"

namespace blockwright {
namespace {

constexpr Vec3 SphereCentre{5, 5, 5};
constexpr float SpherePointSpacing = 0.1f;
constexpr float SmallestAngle = 1e-4f;
constexpr std::size_t MaxSphereRows = 100;
constexpr std::size_t MaxPointsInSphereRow = 200;

MeshPtr StitchedMesh(const LayeredRows& rows, std::vector<std::int32_t> triangles) {
    constexpr int Limit = MeshCreationScripts::MaxStitchedTriangles;
    // The list holds three numbers for each triangle, so 9999 of them still pass.
    if (std::ssize(triangles) > 3 * Limit)
        throw Failure("A stitched mesh has run out of its " + std::to_string(Limit) + " triangles");
    return MakeMesh(rows.Vertices(), std::move(triangles));
}

/// 0, `step`, twice `step` and so on, as far as `last`.
std::vector<float> AnglesUpTo(float last, float step, std::size_t limit) {
    std::vector<float> angles;
    // Gives at least one angle, even when the last is 0 or negative.
    do {
        if (angles.size() == limit) throw Failure("A sphere patch has run out of rows or of points in a row");
        // A last angle of 0.25 and a step of 0.1 give 0, 0.1, 0.2 and 0.25. Multiplying instead of
        // adding up keeps rounding errors from growing.
        angles.push_back(std::min(static_cast<float>(angles.size()) * step, last));
    } while (angles.back() < last - SmallestAngle);
    return angles;
}

std::vector<Vec3> SphereRow(float radius, float polarAngle, float lastAzimuth) {
    const float sine = std::sin(polarAngle);
    const float step = MiscFunctions::GetAngleToCreateArc(sine * radius, SpherePointSpacing);
    // Too near the pole for a step round it: the row is its first point alone.
    const bool isPole = step < SmallestAngle;

    std::vector<Vec3> row;
    // At the pole a last azimuth of 0 ends the list after one angle; a step near 0 would otherwise
    // run into the limit.
    for (const float azimuth :
         AnglesUpTo(isPole ? std::min(0.0f, lastAzimuth) : lastAzimuth, step, MaxPointsInSphereRow)) {
        row.push_back(SphereCentre + Vec3{std::cos(azimuth) * radius * sine,
                                          std::sin(azimuth) * radius * sine, std::cos(polarAngle) * radius});
    }
    return row;
}

}  // namespace

MeshPtr MeshCreationScripts::CrMLayeredPolygonOpen(const VertexGrid& MA, int NoOfVInC,
                                                   const std::vector<int>& NoOfVInR) {
    const LayeredRows rows(MA, NoOfVInC, NoOfVInR);
    return StitchedMesh(rows, rows.StitchOpen());
}

MeshPtr MeshCreationScripts::CrMLayeredPolygonClose(const VertexGrid& MA, int NoOfVInC,
                                                    const std::vector<int>& NoOfVInR) {
    const LayeredRows rows(MA, NoOfVInC, NoOfVInR);
    return StitchedMesh(rows, rows.StitchClosed(LayeredRows::LoneVertex::MayStep));
}

MeshPtr MeshCreationScripts::CrMCircle(float Radius, float Ang1, float Ang2,
                                       const Ref<SceneObject>& /*TestPF*/) {
    // Set first, because the step between rows is worked out from it. The value stays in the
    // object afterwards.
    MaxCurveDimension = SpherePointSpacing;
    VertexGrid grid;
    for (const float polarAngle :
         AnglesUpTo(Ang1, MF.GetAngleToCreateArc(Radius, MaxCurveDimension), MaxSphereRows)) {
        grid.push_back(SphereRow(Radius, polarAngle, Ang2));
    }
    const LayeredRows rows(grid);
    // When the first row is the pole's single point, it has no step to take and the second row
    // fans out from it: 5 points there give 4 triangles.
    return StitchedMesh(rows, rows.StitchOpen(LayeredRows::Rival::CurrentRung));
}

}  // namespace blockwright
