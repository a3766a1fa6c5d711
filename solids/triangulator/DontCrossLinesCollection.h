#pragma once

#include <optional>
#include <span>
#include <vector>

#include "geometry/collections/ArrayLisst.h"
#include "geometry/collections/ItemStore.h"
#include "geometry/predicates/MiscFunctions.h"
#include "geometry/predicates/Segment.h"

namespace blockwright {

/// Barrier lines: segments in one plane that a new link may not cross, and the region they enclose.
class DontCrossLinesCollection : public ArrayLisst {
public:
    /// One line.
    struct DontCrossLinesCls {
        Vec3 SPt;
        Vec3 EPt;
    };

    /// Where a segment meets a line.
    struct IntersectionPtLineNoCls {
        std::int64_t LineNo = NoItem;
        Vec3 Pt;
    };

    explicit DontCrossLinesCollection(std::int64_t MaxNoOfItemsVar);

    /// Adds a line and returns its item number. A full collection is a `Failure`.
    std::int64_t InsertALine(Vec3 P1, Vec3 P2);
    void InsertLines(std::span<const Segment> lines);

    /// True unless a line meets the segment away from the segment's own ends. A line that runs along the
    /// segment never blocks it, whatever `PassThruParallelLines` says.
    bool LineCanCross(Vec3 P1, Vec3 P2, bool PassThruParallelLines) const;
    /// True when the point lies on a line, or the lines wind around it once or more.
    bool PtIsInsideThisDCL(Vec3 P1) const;

    ItemStore<DontCrossLinesCls> DCLs;  ///< By item number.
    MiscFunctions MF;

private:
    Segment Line(std::int64_t lineNo) const { return {DCLs[lineNo].SPt, DCLs[lineNo].EPt}; }
    std::optional<IntersectionPtLineNoCls> FirstBlockingLine(Segment segment) const;
};

}  // namespace blockwright
