/*
 * Finds crossings in the xy plane, of two segments or of a segment and a circle, by solving line
 * equations in slope form. A vertical line has no slope, so both public methods sort out that case
 * first and treat it separately. They solve for the endless line and then test whether the point
 * lies within the segment. Points computed here have z = 0.
 */
#include <cmath>
#include <optional>
#include <utility>

#include "geometry/predicates/MiscFunctions.h"
#include "geometry/predicates/Segment.h"
#include "geometry/predicates/Winding.h"

namespace blockwright {
namespace {

constexpr float SlopeTolerance = 1e-4f;

bool AreAlike(float a, float b) {
    return MiscFunctions::IsEq(a - b, 0, SlopeTolerance);
}

/// Nothing for a vertical segment.
std::optional<float> SlopeOf(Segment segment) {
    // Ends whose x differ by less than 1e-4 count as vertical, which also keeps the divisor below
    // away from zero.
    if (AreAlike(segment.Start.x, segment.End.x)) return std::nullopt;
    return (segment.Start.y - segment.End.y) / (segment.Start.x - segment.End.x);
}

Vec3 PointOfLineAt(float x, Vec3 through, float slope) {
    return {x, slope * (x - through.x) + through.y, 0};
}

/// The end of `first` at which the parallel segment `second` ends too.
std::optional<Vec3> SharedEnd(Segment first, Segment second, bool vertical) {
    const auto meet = [vertical](Vec3 a, Vec3 b) {
        // Ends of vertical segments must agree exactly in y, while other ends may differ by almost
        // 0.1 on an axis. Parallel segments that overlap without a common end give nothing.
        return vertical ? AreAlike(a.x, b.x) && a.y == b.y : MiscFunctions::PointPointCheckXY(a, b);
    };
    for (const Vec3 end : {first.Start, first.End}) {
        if (meet(end, second.Start) || meet(end, second.End)) return end;
    }
    return std::nullopt;
}

/// The square root, forgiving a value that only rounding made negative.
std::optional<float> RootOf(float square) {
    constexpr float RoundingBelowZero = -1e-9f;
    if (square >= 0) return std::sqrt(square);
    return square > RoundingBelowZero ? std::optional(0.0f) : std::nullopt;
}

float AngleFromXAxis(Segment segment) {
    // The arc cosine runs from 0 to pi and loses the sign of d.y, so a rising and a falling
    // segment can give the same angle. A segment without length gives not-a-number.
    const Vec3 d = segment.Direction();
    return std::acos(d.x / std::sqrt(d.x * d.x + d.y * d.y));
}

bool IsBetween(float value, float end1, float end2, double slack) {
    // The product is negative between the ends, zero at an end and positive outside, whichever end
    // is larger: for ends 0 and 2, value 1 gives -1 and value 3 gives 3. The slack therefore
    // bounds a product of two distances, not one distance.
    return (end1 - value) * (end2 - value) <= slack;
}

std::optional<Vec3> VerticalCircleCrossing(Vec3 centre, float radius, Segment segment) {
    const float offset = segment.Start.x - centre.x;
    // The rise is half the chord that the vertical line cuts from the circle: radius 5 and offset
    // 3 give 4. The upper crossing is tried first.
    const std::optional<float> rise = RootOf(radius * radius - offset * offset);
    if (!rise) return std::nullopt;
    for (const float y : {centre.y + *rise, centre.y - *rise}) {
        if (IsBetween(y, segment.Start.y, segment.End.y, 0)) return Vec3{segment.Start.x, y, 0};
    }
    return std::nullopt;
}

std::optional<Vec3> SlopedCircleCrossing(Vec3 centre, float radius, Segment segment) {
    // The segment has to rise for the tangent of its angle to be its slope. From (0, 2) to (2, 0)
    // the angle is 45 degrees and the tangent 1; reversed, it is 135 degrees and the tangent -1,
    // which is right.
    if (segment.Start.y > segment.End.y) segment = segment.Reversed();
    const auto [low, high] = segment;
    const float slope = std::tan(AngleFromXAxis(segment));
    const float intercept = low.y - slope * low.x - centre.y;

    // The line's points on the circle solve a x^2 + b x + c = 0.
    const float a = slope * slope + 1;
    const float b = 2 * slope * intercept - 2 * centre.x;
    const float c = centre.x * centre.x + intercept * intercept - radius * radius;
    const std::optional<float> root = RootOf(b * b - 4 * a * c);
    if (!root) return std::nullopt;

    constexpr double FirstRootSlack = 0.001;
    // Since a is at least 1, the positive root gives the larger x, and that crossing wins when
    // both lie on the segment. With the centre at the origin, radius 5 and a segment from (0, 0)
    // to (6, 8), it gives x = 3 and y = 4.
    for (const auto& [signedRoot, slack] : {std::pair{*root, FirstRootSlack}, std::pair{-*root, 0.0}}) {
        const Vec3 point = PointOfLineAt((signedRoot - b) * 0.5f / a, low, slope);
        if (IsBetween(point.y, low.y, high.y, slack) && IsBetween(point.x, low.x, high.x, slack))
            return point;
    }
    return std::nullopt;
}

}  // namespace

bool MiscFunctions::LineLineCheckV2(Vec3 SPt1, Vec3 EPt1, Vec3 SPt2, Vec3 EPt2, Vec3& PtIntersectionReturn) {
    const std::optional<float> slope1 = SlopeOf({SPt1, EPt1});
    const std::optional<float> slope2 = SlopeOf({SPt2, EPt2});
    const bool bothVertical = !slope1 && !slope2;
    if (bothVertical || (slope1 && slope2 && AreAlike(*slope1, *slope2))) {
        const std::optional<Vec3> end = SharedEnd({SPt1, EPt1}, {SPt2, EPt2}, bothVertical);
        PtIntersectionReturn = end.value_or(Vec3{});
        return end.has_value();
    }

    if (!slope1) {
        PtIntersectionReturn = PointOfLineAt(SPt1.x, SPt2, *slope2);
    } else if (!slope2) {
        PtIntersectionReturn = PointOfLineAt(SPt2.x, SPt1, *slope1);
    } else {
        // Equates the two lines, each written as slope and intercept; the parallel case above has
        // already ruled out a zero divisor. Slopes 1 and -1 with intercepts 0 and 2 give x = 2 / 2
        // = 1.
        const float x = ((SPt2.y - *slope2 * SPt2.x) - (SPt1.y - *slope1 * SPt1.x)) / (*slope1 - *slope2);
        PtIntersectionReturn = PointOfLineAt(x, SPt2, *slope2);
    }
    return PointLineCheck2XY(PtIntersectionReturn, SPt1, EPt1) &&
           PointLineCheck2XY(PtIntersectionReturn, SPt2, EPt2);
}

Vec3 MiscFunctions::LineArcCheck(Vec3 PtC, float Radius, Vec3 Pt1, Vec3 Pt2, float /*RetDiscriminant*/,
                                 Vec3 /*PtR1*/, Vec3 /*PtR2*/, int /*NoOfInt*/, Vec3 IntPt1,
                                 Vec3 /*IntPt2*/) {
    constexpr float VerticalTolerance = 2e-5f;
    const Segment segment{Pt1, Pt2};
    const bool vertical = IsEq(FullTurn / 4, AngleFromXAxis(segment), VerticalTolerance);
    const std::optional<Vec3> crossing =
        vertical ? VerticalCircleCrossing(PtC, Radius, segment) : SlopedCircleCrossing(PtC, Radius, segment);
    return crossing.value_or(IntPt1);
}

}  // namespace blockwright
