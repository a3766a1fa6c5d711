#include "solids/operations/UnionChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "solids/Limits.h"
#include "solids/flat/Seams.h"
#include "solids/flat/Touching.h"

namespace blockwright {
namespace {

/// A triangle less high than this over its longest side has collapsed to a line, and has no plane.
constexpr double CollapsedHeight = TouchDistance;

bool IsFinite(Vec3 point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

double LongestSideOf(const Triangle& t) {
    return std::max({Length(Towards(t[0], t[1])), Length(Towards(t[1], t[2])), Length(Towards(t[2], t[0]))});
}

bool HasCollapsed(const Triangle& t) {
    const double longest = LongestSideOf(t);
    return longest == 0 || Length(PreciseNormalOf(t)) / longest < CollapsedHeight;
}

void RequireFiniteCorners(const RenderMesh& face) {
    if (!std::ranges::all_of(face.Vertices, IsFinite))
        throw Failure("A solid to join has a corner whose coordinates are not all finite");
}

/// Measured from the plane of the largest triangle, which knows it best, to the tolerance within which the
/// union itself takes faces to lie in one plane.
void RequireOnePlane(std::vector<Triangle> triangles) {
    std::erase_if(triangles, HasCollapsed);
    const auto twiceArea = [](const Triangle& t) { return Length(PreciseNormalOf(t)); };
    const auto largest = std::ranges::max_element(triangles, {}, twiceArea);
    if (largest == triangles.end()) return;

    const Vec3 anchor = (*largest)[0];
    const PreciseVec3 normal = PreciseNormalOf(*largest) * (1 / twiceArea(*largest));
    const auto isInPlane = [&](Vec3 corner) {
        return std::abs(Dot(Towards(anchor, corner), normal)) < CoplanarDistance;
    };
    for (const Triangle& triangle : triangles) {
        if (!std::ranges::all_of(triangle, isInPlane))
            throw Failure("A face of a solid to join does not lie in one plane");
    }
}

/// Measured from a corner of the solid, so that far from the origin a float's rounding stays small.
double VolumeOf(std::span<const Triangle> triangles) {
    if (triangles.empty()) return 0;
    const Vec3 anchor = triangles.front()[0];
    double sixTimesVolume = 0;
    for (const auto& [a, b, c] : triangles)
        sixTimesVolume += Dot(Towards(anchor, a), Cross(Towards(anchor, b), Towards(anchor, c)));
    return sixTimesVolume / 6;
}

double AreaOf(std::span<const Triangle> triangles) {
    double twiceArea = 0;
    for (const Triangle& triangle : triangles) twiceArea += Length(PreciseNormalOf(triangle));
    return twiceArea / 2;
}

/// The volume of the room that two boxes share.
double SharedVolume(const Bounds& first, const Bounds& second) {
    double volume = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const double overlap = std::min<double>(first.Max[axis], second.Max[axis]) -
                               std::max<double>(first.Min[axis], second.Min[axis]);
        volume *= std::max(overlap, 0.0);
    }
    return volume;
}

std::string Figure(double value) {
    constexpr int Digits = 6;
    std::string text(Digits + 20, '\0');
    text.resize(static_cast<std::size_t>(std::snprintf(text.data(), text.size(), "%.*g", Digits, value)));
    return text;
}

}  // namespace

OperandMeasures MeasureOperand(const Obj3dCls& solid) {
    std::vector<Vec3> corners;
    std::vector<Triangle> triangles;
    for (std::int64_t face = 0; face < solid.NoOfMeshAdded; ++face) {
        const RenderMesh& mesh = solid.Mesh(face);
        RequireFiniteCorners(mesh);
        const std::vector<Triangle> faceTriangles = mesh.AllTriangles();
        RequireOnePlane(faceTriangles);
        corners.insert(corners.end(), mesh.Vertices.begin(), mesh.Vertices.end());
        triangles.insert(triangles.end(), faceTriangles.begin(), faceTriangles.end());
    }
    OperandMeasures measures{
        .Volume = VolumeOf(triangles), .Area = AreaOf(triangles), .Box = Bounds::Around(corners)};
    // Inside out, a solid would have its inside taken for its outside by every test of a point against it.
    if (measures.Volume < 0) throw Failure("A solid to join is wound inward");
    return measures;
}

void RequireClosed(const Obj3dCls& result) {
    std::vector<Segment> sides;
    for (std::int64_t face = 0; face < result.NoOfMeshAdded; ++face) {
        std::ranges::copy(BoundaryOf(result.Mesh(face)), std::back_inserter(sides));
    }
    if (!SidesCancel(sides, SameNodeDistance, TouchDistance)) throw Failure("The union is not closed");
}

void RequireVolumeOfAUnion(const OperandMeasures& first, const OperandMeasures& second,
                           const Obj3dCls& result) {
    const double together = first.Volume + second.Volume;
    const double mostShared = std::min({first.Volume, second.Volume, SharedVolume(first.Box, second.Box)});
    const double least = together - mostShared;
    // The union takes faces this near to lie in one plane, and merges corners nearer still, so its surface
    // may stand off the true one by as much. That surface lies on the operands' own, so their areas bound it.
    static_assert(MergeDistance <= CoplanarDistance);
    const double margin = CoplanarDistance * (first.Area + second.Area);

    const double volume = VolumeOf(result.AllTriangles());
    // Written so that a volume that is not a number fails too.
    if (!(volume >= least - margin)) {
        throw Failure("The union has lost volume: it holds " + Figure(volume) + ", and its solids at least " +
                      Figure(least));
    }
    if (!(volume <= together + margin)) {
        throw Failure("The union has gained volume: it holds " + Figure(volume) +
                      ", and its solids together " + Figure(together));
    }
}

}  // namespace blockwright
