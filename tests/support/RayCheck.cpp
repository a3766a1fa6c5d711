#include "tests/support/RayCheck.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "tests/support/Measures.h"
#include "tests/support/Printing.h"

namespace blockwright {
namespace {

constexpr int SamplesAnEdge = 60;
/// Keeps the samples off the halves, thirds and other fractions at which edges cross.
constexpr float SamplePhase = 0.4142f;
/// On the view's plane: how far from a line a point may lie, and how far a change of style may be out.
constexpr float OnLine = 0.001f;
constexpr float Margin = 0.021f;
/// The views draw no stretch shorter than this; one that short can come about at the end of an edge.
constexpr float ShortestStretch = 0.01f;

/// A ray that nearly misses a triangle meets it, and one from the triangle itself does not.
constexpr float RaySlack = 1e-5f;
constexpr float LeastDistance = 1e-3f;

/// A stretch of the view's plane in one style.
struct Stroke {
    Vec3 From;
    Vec3 To;
    bool Hidden;
    bool MayBeMissing = false;

    /// Whether the point lies on the stroke, when that is lengthened by `beyond` at each end.
    bool Covers(Vec3 point, float beyond) const {
        const Vec3 direction = Normalised(To - From);
        const float along = Dot(point - From, direction);
        return along > -beyond && along < Distance(From, To) + beyond &&
               Distance(From + direction * along, point) < OnLine;
    }
};

using TowardViewer = std::function<Vec3(Vec3)>;

Vec3 OntoPlane(const Triangle& plane, Vec3 point, Vec3 direction) {
    const Vec3 normal = Cross(plane[1] - plane[0], plane[2] - plane[0]);
    return point + direction * (Dot(plane[0] - point, normal) / Dot(direction, normal));
}

/// Every edge as many short strokes, each in the style that a ray from one of its points calls for.
std::vector<Stroke> StrokesByRays(const Triangle& plane, const Obj3dCls& solid, const TowardViewer& toward) {
    const std::vector<Triangle> triangles = solid.AllTriangles();
    const CollectionV2NodeLink& graph = solid.OutlineGraph();
    std::vector<Stroke> strokes;
    for (const std::int64_t link : graph.LinkList.Items()) {
        const Vec3 start = graph.Nodes[graph.Links[link].SNode].pt;
        const Vec3 step = (graph.Nodes[graph.Links[link].ENode].pt - start) / SamplesAnEdge;
        const auto seenAt = [&](Vec3 point) { return OntoPlane(plane, point, toward(point)); };
        const auto isAtAnEnd = [&](Vec3 point) {
            return Distance(seenAt(point), seenAt(start)) < ShortestStretch ||
                   Distance(seenAt(point), seenAt(start + step * SamplesAnEdge)) < ShortestStretch;
        };

        for (int sample = 0; sample < SamplesAnEdge; ++sample) {
            const Vec3 from = start + step * static_cast<float>(sample);
            const Vec3 probe = from + step * SamplePhase;
            const auto blocks = [&](const Triangle& triangle) {
                return RayMeets(probe, toward(probe), triangle, RaySlack, LeastDistance);
            };
            strokes.push_back({seenAt(from), seenAt(from + step), std::ranges::any_of(triangles, blocks),
                               isAtAnEnd(probe)});
        }
    }
    return strokes;
}

/// The view's lines, with the hidden ones brought back onto its plane.
std::vector<Stroke> StrokesDrawn(const EdgeView& view) {
    const Vec3 normal = Cross(view.Tris[1] - view.Tris[0], view.Tris[2] - view.Tris[0]);
    std::vector<Stroke> strokes;
    for (const Line* line : ShownLines(view)) {
        strokes.push_back({OntoPlane(view.Tris, line->Points.at(0), normal),
                           OntoPlane(view.Tris, line->Points.at(1), normal),
                           line->Look == view.HiddenMaterial});
    }
    return strokes;
}

/// Describes the first of the points, at these shares of each stroke, that no other stroke of its style
/// covers.
std::string FirstUncovered(const std::vector<Stroke>& strokes, std::initializer_list<float> shares,
                           const std::vector<Stroke>& others, const char* complaint) {
    for (const Stroke& stroke : strokes) {
        if (stroke.MayBeMissing) continue;
        for (const float share : shares) {
            const Vec3 point = stroke.From + (stroke.To - stroke.From) * share;
            const auto covers = [&](const Stroke& other) {
                return other.Hidden == stroke.Hidden && other.Covers(point, Margin);
            };
            if (std::ranges::any_of(others, covers)) continue;
            std::ostringstream text;
            text << (stroke.Hidden ? "hidden " : "visible ") << complaint << " at " << point;
            return text.str();
        }
    }
    return "";
}

std::string Compare(const EdgeView& view, const std::vector<Stroke>& expected) {
    const std::vector<Stroke> drawn = StrokesDrawn(view);
    return FirstUncovered(expected, {SamplePhase}, drawn, "edge not drawn") +
           FirstUncovered(drawn, {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}, expected, "line for no edge");
}

}  // namespace

std::vector<const Line*> ShownLines(const EdgeView& view) {
    std::vector<const Line*> lines;
    for (std::int64_t number = EdgeView::NoOfLines - 1; number >= 0; --number) {
        const Line& line = *view.CEDL->LRGOs[number]->Find<Line>();
        if (line.Enabled) lines.push_back(&line);
    }
    return lines;
}

std::string FirstWrongStretch(const EdgeView& view, const Obj3dCls& solid, Vec3 outward) {
    return Compare(view, StrokesByRays(view.Tris, solid, [outward](Vec3) { return outward; }));
}

std::string FirstWrongStretch(const EdgeView& cameraView, const std::vector<const Obj3dCls*>& solids) {
    const Vec3 eye = cameraView.Object().Placement.Position;
    std::vector<Stroke> expected;
    for (const Obj3dCls* solid : solids) {
        const std::vector<Stroke> strokes =
            StrokesByRays(cameraView.Tris, *solid, [eye](Vec3 point) { return Normalised(eye - point); });
        expected.insert(expected.end(), strokes.begin(), strokes.end());
    }
    // The camera's view does not count the border of a face as hiding, and under a visible line nobody can
    // tell.
    for (Stroke& stroke : expected) {
        const auto liesOver = [&](const Stroke& other) {
            return !other.Hidden && other.Covers(stroke.From, OnLine);
        };
        if (stroke.Hidden && std::ranges::any_of(expected, liesOver)) stroke.MayBeMissing = true;
    }
    return Compare(cameraView, expected);
}

std::string FirstWrongStretch(const EdgeView& cameraView, const Obj3dCls& solid) {
    return FirstWrongStretch(cameraView, std::vector{&solid});
}

}  // namespace blockwright
