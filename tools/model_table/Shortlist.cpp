/*
 * Cuts the search's shapes down to a varied list. `Shortlist` goes through those that fit a group
 * from the most appealing down, poses each in its clearest orientation, and drops it if the
 * drawings have too many hidden strokes or leave the solid open. The drawings use the posed copy,
 * while the listed shape keeps its own pose.
 */
#include "tools/model_table/Shortlist.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "tools/model_table/Ambiguity.h"
#include "tools/model_table/Appeal.h"
#include "tools/model_table/Drawings.h"
#include "tools/model_table/Plan.h"

namespace blockwright::model_table {
namespace {

/// Of shapes that count alike in the table's figures, no more than this many are needed.
constexpr int MostOfAKind = 4;
/// The group by whose taste the shortlist is drawn up.
constexpr int MiddleGroup = 3;
/// Six cells' length of hidden line, over the three views.
constexpr int MostHiddenStrokes = 12;

/// Twice the area on which the solid stands, in cells.
std::int64_t FootSize(const Surface& surface) {
    // Looks for the face that points down at height zero, so the surface must already be shifted
    // to the floor.
    const auto foot = std::ranges::find(surface.Faces, Plane{Along(1) * -1, 0}, &Face::On);
    // The foot's normal points down, which makes this component negative.
    return foot == surface.Faces.end() ? 0 : -DoubleArea(foot->Sides)[1] / (Cell * Cell);
}

bool FitsSomeGroup(const Shape& shape) {
    for (int group = 1; group <= NoOfModelGroups; ++group) {
        if (PlanOfGroup(group).Admits(shape)) return true;
    }
    return false;
}

auto KindOf(const Shape& shape) {
    return std::tuple{shape.NoOfFaces(),       shape.Volume,      shape.FacesOfSlope,
                      shape.NoOfSplitFaces,    shape.NoOfPinches, shape.NoOfOppositePairs,
                      shape.HasHalfCoordinates};
}

}  // namespace

std::vector<Pose> OrientationsByClarity(const Surface& surface) {
    std::multimap<std::int64_t, Pose> byFaults;
    for (const Pose& pose : Orientations(BoxAround(surface))) {
        const Surface posed = pose(surface);
        // Each cell of foot makes up for one hidden stroke: 5 strokes on a foot of 4 cells score
        // 1. Poses with equal scores stay in the order of `Orientations`.
        byFaults.emplace(NoOfHiddenStrokes(Draw(posed)) - FootSize(posed) / 2, pose);
    }
    std::vector<Pose> poses;
    for (const auto& [faults, pose] : byFaults) poses.push_back(pose);
    return poses;
}

std::vector<Shape> Shortlist(std::vector<Shape> shapes) {
    std::multimap<int, Shape*, std::greater<>> byAppeal;
    for (Shape& shape : shapes) {
        if (FitsSomeGroup(shape)) byAppeal.emplace(AppealOf(shape, MiddleGroup), &shape);
    }

    std::vector<Shape> shortlist;
    std::map<decltype(KindOf({})), int> listed;
    // The map points into `shapes`, which must not grow or shrink while this loop runs.
    for (const auto& [appeal, shape] : byAppeal) {
        int& ofItsKind = listed[KindOf(*shape)];
        // Only listed shapes count, so a rejected one leaves its place to the next of its kind.
        // The version with T-junctions takes no place of its own.
        if (ofItsKind == MostOfAKind) continue;
        const Surface posed = OrientationsByClarity(shape->Skin).front()(shape->Skin);
        shape->NoOfHiddenStrokes = static_cast<int>(NoOfHiddenStrokes(Draw(posed)));
        if (shape->NoOfHiddenStrokes > MostHiddenStrokes || !DrawingsPinDown(posed)) continue;
        shape->Seams = SeamsOf(shape->Skin);

        // Works on a copy, and so has to come before the shape is moved from.
        if (auto unmended = Unmended(*shape)) shortlist.push_back(std::move(*unmended));
        shortlist.push_back(std::move(*shape));
        ++ofItsKind;
    }
    return shortlist;
}

}  // namespace blockwright::model_table
