#include "game/generator/FilledCells.h"

#include <cmath>
#include <vector>

#include "geometry/collections/Vect3LinkedArrLisst.h"
#include "geometry/predicates/MiscFunctions.h"

namespace blockwright {
namespace {

/// Two ends, and a crossing with each of the six planes between the cells.
constexpr std::int64_t MostPointsOnASegment = 8;
constexpr double LeastCrossingProduct = -0.001;
constexpr float WholeTolerance = 1e-5f;

/// The ends of a segment and the points where it passes from cell to cell, in order.
std::vector<Vec3> CutAtCellWalls(Vec3 start, Vec3 end) {
    Vect3LinkedArrLisst chain(MostPointsOnASegment, start, end, false);
    for (int axis = 0; axis < 3; ++axis) {
        for (const float wall : {1.0f, 2.0f}) {
            if ((start[axis] - wall) * (end[axis] - wall) >= LeastCrossingProduct) continue;
            const Vec3 origin = Axes[axis] * wall;
            const Triangle plane{origin, origin + Axes[(axis + 1) % 3], origin + Axes[(axis + 2) % 3]};
            chain.InsertAV3(MiscFunctions::TrianglePlaneIntersection(plane, start, end, false));
        }
    }
    return chain.GetV3InArr();
}

bool IsWhole(float coordinate) {
    return MiscFunctions::IsEq(coordinate, std::floor(coordinate), WholeTolerance);
}

/// A piece that runs along a wall is in no cell.
void MarkCellsAlong(Vec3 start, Vec3 end, CellFlags& cells) {
    const auto index = [](float coordinate) { return static_cast<std::int32_t>(std::floor(coordinate)); };
    const std::vector<Vec3> cuts = CutAtCellWalls(start, end);
    for (std::size_t piece = 0; piece + 1 < cuts.size(); ++piece) {
        const Vec3 middle = (cuts[piece] + cuts[piece + 1]) / 2;
        if (IsWhole(middle.x) || IsWhole(middle.y) || IsWhole(middle.z)) continue;
        cells.Set({index(middle.x), index(middle.y), index(middle.z)});
    }
}

}  // namespace

void MarkFilledCells(const Obj3dCls& box, CellFlags& cells) {
    std::vector<Vec3> edgePoints;
    for (const auto& [start, end] : box.OutlineGraph().Sides()) {
        for (const Vec3 point : CutAtCellWalls(start, end)) edgePoints.push_back(point);
    }
    // A box is convex, so a segment between two points of its edges stays inside it. Those between opposite
    // faces alone would miss cells of a large box.
    for (std::size_t first = 0; first < edgePoints.size(); ++first) {
        for (std::size_t second = 0; second < first; ++second)
            MarkCellsAlong(edgePoints[first], edgePoints[second], cells);
    }
}

}  // namespace blockwright
