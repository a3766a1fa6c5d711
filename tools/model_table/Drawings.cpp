/*
 * Turns a solid's edges into three line drawings, one along each axis. Edges are chopped into
 * short strokes, each judged visible or hidden by one sample point, then sorted and freed of
 * repeats. The same lines therefore give equal lists, whatever edges they came from.
 */
#include "tools/model_table/Drawings.h"

#include <algorithm>

namespace blockwright::model_table {
namespace {

/// By axis, the side of the building space on which the viewer stands.
constexpr std::array<int, 3> ViewerSide{+1, +1, -1};

bool IsHidden(Point point, const Surface& surface, int axis) {
    return std::ranges::any_of(surface.Faces, [&](const Face& face) {
        // Faces seen edge on or from behind are passed over. The strict height test below keeps a
        // face from hiding points on its own plane.
        const bool facesViewer = face.On.Normal[axis] * ViewerSide[axis] > 0;
        return facesViewer && face.On.Height(point) < 0 && face.Covers(point, axis);
    });
}

std::vector<Stroke> DrawView(const Surface& surface, const std::vector<Segment>& edges, int axis) {
    std::vector<Stroke> strokes;
    for (Segment edge : edges) {
        // Edges that coincide in the view must run the same way, or their strokes would not match
        // as repeats.
        if (Flattened(edge.To, axis) < Flattened(edge.From, axis)) edge = edge.Reversed();
        // A seen span of 4 by 2 half cells has a common divisor of 2 half cells, and so makes two
        // strokes.
        const std::int64_t count = CommonDivisor(Flattened(edge.Span(), axis)) / HalfCell;
        for (std::int64_t i = 0; i < count; ++i) {
            const Segment part{edge.From + edge.Span() * i / count,
                               edge.From + edge.Span() * (i + 1) / count};
            // The hidden test needs the stroke in space, as flattening loses its depth.
            strokes.push_back({Flattened(part, axis), IsHidden(SamplePoint(part), surface, axis)});
        }
    }
    // A visible stroke sorts before a hidden one in the same place, and so is the one kept.
    std::sort(strokes.begin(), strokes.end());
    const auto coincide = [](const Stroke& a, const Stroke& b) { return a.Line == b.Line; };
    strokes.erase(std::unique(strokes.begin(), strokes.end(), coincide), strokes.end());
    return strokes;
}

}  // namespace

Drawings Draw(const Surface& surface) {
    const std::vector<Segment> edges = surface.Edges();
    return {DrawView(surface, edges, 0), DrawView(surface, edges, 1), DrawView(surface, edges, 2)};
}

std::int64_t NoOfHiddenStrokes(const Drawings& drawings) {
    std::int64_t count = 0;
    for (const auto& view : drawings) count += std::ranges::count(view, true, &Stroke::Hidden);
    return count;
}

}  // namespace blockwright::model_table
