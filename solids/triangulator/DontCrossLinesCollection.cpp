#include "solids/triangulator/DontCrossLinesCollection.h"

#include "solids/flat/FlatRegion.h"
#include "solids/flat/Touching.h"

namespace blockwright {
namespace {

/// Where `line` passes through `segment` or ends on it, unless the two lie in line.
std::optional<Vec3> MeetingOf(Segment segment, Segment line) {
    for (const auto& [touching, other] : {line, line.Reversed()}) {
        if (!IsOnSegment(touching, segment)) continue;
        const bool inLine =
            MiscFunctions::PointToRayDistance(other, segment.Start, segment.End) < TouchDistance;
        return inLine ? std::nullopt : std::optional(touching);
    }
    return CrossingOf(segment, line);
}

}  // namespace

DontCrossLinesCollection::DontCrossLinesCollection(std::int64_t MaxNoOfItemsVar)
    : ArrayLisst(MaxNoOfItemsVar), DCLs("A set of barrier lines", MaxNoOfItemsVar) {}

std::int64_t DontCrossLinesCollection::InsertALine(Vec3 P1, Vec3 P2) {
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
    for (const std::int64_t lineNo : Items()) {
        const std::optional<Vec3> meeting = MeetingOf(segment, Line(lineNo));
        if (meeting && !IsAtAnEnd(*meeting, segment, MergeDistance)) {
            return IntersectionPtLineNoCls{lineNo, *meeting};
        }
    }
    return std::nullopt;
}

}  // namespace blockwright
