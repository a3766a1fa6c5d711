/*
 * Stores barrier lines and tests segments and points against them. LineCanCross looks for the
 * first line, in item order, that meets the segment away from its ends; PtIsInsideThisDCL takes
 * the same lines together as an outline. Contacts near the segment's ends are let through, so that
 * links can start and finish on barrier corners.
 */
#include "solids/triangulator/DontCrossLinesCollection.h"

#include <array>

#include "solids/flat/FlatRegion.h"
#include "solids/flat/Touching.h"

namespace blockwright {
namespace {

/// Where `line` passes through `segment` or ends on it, unless the two lie in line.
std::optional<Vec3> MeetingOf(const Segment& segment, const Segment& line) {
    const bool startTouches = IsOnSegment(line.Start, segment);
    if (!startTouches && !IsOnSegment(line.End, segment)) return CrossingOf(segment, line);
    const auto [touching, other] = startTouches ? line : line.Reversed();
    // For a segment from (0,0) to (4,0), a line from (2,0) to (2,3) touches it at (2,0) and its
    // other end is 3 away, so it meets the segment there. A line from (2,0) to (6,0) has its other
    // end in line too and does not count.
    const bool inLine = MiscFunctions::PointToRayDistance(other, segment.Start, segment.End) < TouchDistance;
    return inLine ? std::nullopt : std::optional(touching);
}

}  // namespace

DontCrossLinesCollection::DontCrossLinesCollection(std::int64_t MaxNoOfItemsVar)
    : ArrayLisst(MaxNoOfItemsVar), DCLs("A set of barrier lines", MaxNoOfItemsVar) {}

std::int64_t DontCrossLinesCollection::InsertALine(Vec3 P1, Vec3 P2) {
    // Checked before the item is added, so a full collection stays as it was.
    RequireAtMost(Capacity(), NoOfItems + 1, "barrier lines");
    const std::int64_t lineNo = AddNewItem();
    DCLs.Put(lineNo, {P1, P2});
    return lineNo;
}

void DontCrossLinesCollection::InsertLines(std::span<const Segment> lines) {
    for (const auto& [start, end] : lines) InsertALine(start, end);
}

bool DontCrossLinesCollection::LineCanCross(Vec3 P1, Vec3 P2, bool /*PassThruParallelLines*/) const {
    return !FirstBlockingLine({P1, P2});
}

bool DontCrossLinesCollection::PtIsInsideThisDCL(Vec3 P1) const {
    std::vector<Segment> lines;
    lines.reserve(NoOfItems);
    for (const std::int64_t lineNo : Items()) lines.push_back(Line(lineNo));
    return Encloses(lines, P1);
}

std::optional<DontCrossLinesCollection::IntersectionPtLineNoCls> DontCrossLinesCollection::FirstBlockingLine(
    Segment segment) const {
    const Bounds box = Bounds::Around(std::array{segment.Start, segment.End});
    for (const std::int64_t lineNo : Items()) {
        const Segment line = Line(lineNo);
        // A cheap test that spares distant lines the exact one. The margin keeps lines that only
        // just touch the segment.
        if (!box.Reaches(Bounds::Around(std::array{line.Start, line.End}), TouchDistance)) continue;
        const std::optional<Vec3> meeting = MeetingOf(segment, line);
        if (meeting && !IsAtAnEnd(*meeting, segment, MergeDistance)) {
            return IntersectionPtLineNoCls{lineNo, *meeting};
        }
    }
    return std::nullopt;
}

}  // namespace blockwright
