#include "platform/desktop/picture/Ribbons.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/Line.h"

namespace blockwright {
namespace {

/// The share of its period that a dash takes, without its round ends.
constexpr float DashShare = 0.45f;
/// Pixels around a ribbon in which its edge fades out.
constexpr float Fringe = 1;
/// A ribbon along an edge would be half sunk in the faces there, so its depth is brought forward by this
/// many of its widths.
constexpr float WidthsOfLift = 0.75f;

/// A straight piece of a line.
struct Stroke {
    struct End {
        Vec3 Point;
        float Width;
    };

    End From;
    End To;
    Colour Tint;

    End At(float share) const {
        return {From.Point + (To.Point - From.Point) * share, std::lerp(From.Width, To.Width, share)};
    }
};

/// Dashes are centred where the distance from the world's origin, measured along the stroke, is a multiple
/// of the period. Those are the same places for every stroke on one line, whichever way it runs.
std::vector<Stroke> Dashes(const Stroke& stroke, float period) {
    const Vec3 direction = Normalised(stroke.To.Point - stroke.From.Point);
    const float start = Dot(stroke.From.Point, direction) / period;
    const float end = Dot(stroke.To.Point, direction) / period;
    if (!(start < end)) return {};

    const auto endAt = [&](float place) {
        return stroke.At((std::clamp(place, start, end) - start) / (end - start));
    };
    std::vector<Stroke> dashes;
    for (auto number = std::lround(std::ceil(start - DashShare / 2)); number - DashShare / 2 < end;
         ++number) {
        dashes.push_back({endAt(number - DashShare / 2), endAt(number + DashShare / 2), stroke.Tint});
    }
    return dashes;
}

void AppendStrokes(const Line& line, std::vector<Stroke>& strokes) {
    const auto endAt = [&](std::size_t index) {
        const float share = static_cast<float>(index) / static_cast<float>(line.Points.size() - 1);
        return Stroke::End{line.Points[index], std::lerp(line.StartWidth, line.EndWidth, share)};
    };
    for (std::size_t index = 1; index < line.Points.size(); ++index) {
        const Stroke stroke{endAt(index - 1), endAt(index), line.Look->Tint};
        if (line.Look->DashPeriod > 0) {
            std::ranges::copy(Dashes(stroke, line.Look->DashPeriod), std::back_inserter(strokes));
        } else {
            strokes.push_back(stroke);
        }
    }
}

/// The parts of the strokes that lie ahead of the camera, in its own frame, the farthest first.
std::vector<Stroke> AsSeen(const std::vector<Stroke>& strokes, const Lens& lens) {
    std::vector<Stroke> seen;
    for (Stroke stroke : strokes) {
        stroke.From.Point = lens.Seen(stroke.From.Point);
        stroke.To.Point = lens.Seen(stroke.To.Point);
        if (stroke.From.Point.z > stroke.To.Point.z) std::swap(stroke.From, stroke.To);

        const float nearest = stroke.From.Point.z;
        const float farthest = stroke.To.Point.z;
        if (!(farthest > Camera::NearDistance)) continue;
        if (nearest < Camera::NearDistance) {
            stroke.From = stroke.At((Camera::NearDistance - nearest) / (farthest - nearest));
        }
        seen.push_back(stroke);
    }
    std::ranges::stable_sort(seen, std::greater{},
                             [](const Stroke& stroke) { return stroke.At(0.5f).Point.z; });
    return seen;
}

/// The end of a stroke on the screen.
struct Tip {
    Vec2 Centre;
    float Depth;
    float Radius;
};

Tip TipOf(const Stroke::End& end, const Lens& lens, float thinnest) {
    const float pixelsPerUnit = lens.PixelsPerUnitAt(end.Point.z);
    const float width = std::max(end.Width * pixelsPerUnit, thinnest);
    const float lift = WidthsOfLift * (width + Fringe) / pixelsPerUnit;

    const Spot spot = lens.Project(end.Point);
    const Spot lifted = lens.Project({0, 0, std::max(end.Point.z - lift, Camera::NearDistance)});
    return {Vec2{spot.x, spot.y} * (1 / spot.w), lifted.Depth / lifted.w, width / 2};
}

void AddRibbon(const Tip& from, const Tip& to, Colour tint, Brush brush, Sheet& sheet) {
    const Vec2 span = to.Centre - from.Centre;
    const float length = std::hypot(span.x, span.y);
    const Vec2 along = length > 0 ? span * (1 / length) : Vec2{1, 0};
    const Vec2 across{-along.y, along.x};
    const float reach = std::max(from.Radius, to.Radius) + Fringe;

    const auto corner = [&](const Tip& tip, float forward, float sideways) {
        const Vec2 point = tip.Centre + (along * forward + across * sideways) * reach;
        return Vertex{.Position = {point.x, point.y, tip.Depth},
                      .Fill = tint,
                      .Local = {forward * (length / 2 + reach), sideways * reach},
                      .Shape = {{length / 2 + tip.Radius, tip.Radius}, tip.Radius},
                      .Border = tint};
    };
    sheet.AddQuad(brush, {corner(from, -1, -1), corner(to, 1, -1), corner(to, 1, 1), corner(from, -1, 1)});
}

}  // namespace

void AddRibbons(const Scene& scene, const Lens& lens, float thinnest, Sheet& sheet) {
    std::vector<Stroke> strokes;
    for (const Line* line : scene.ActiveComponents<Line>()) {
        if (line->Enabled && line->Look && lens.Shows(*line)) AppendStrokes(*line, strokes);
    }

    const Brush brush{Shading::Rounded, DepthUse::Tested};
    for (const Stroke& stroke : AsSeen(strokes, lens)) {
        AddRibbon(TipOf(stroke.From, lens, thinnest), TipOf(stroke.To, lens, thinnest), stroke.Tint, brush,
                  sheet);
    }
}

}  // namespace blockwright
