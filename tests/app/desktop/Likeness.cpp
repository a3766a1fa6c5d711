/*
 * Judges whether a screenshot shows what a twin player has on its screen. Expected places and
 * colours come from the twin's scene and are compared with the pixels found there. Solids are
 * judged by shares with some allowance, because lines and grips cover parts of them. Drawings are
 * judged both ways: their strokes must be inked, and ink must not lie where no stroke accounts for
 * it.
 */
#include "tests/app/desktop/Likeness.h"

#include <algorithm>

#include "game/Layers.h"
#include "game/edges/ProjectEdgesOnThisPlane.h"
#include "platform/scene/Line.h"
#include "platform/scene/MeshComponents.h"
#include "solids/Obj3dCls.h"

namespace blockwright {
namespace {

bool IsAlike(Colour a, Colour b) {
    return Difference(a, b) < 0.04f;
}

/// A lit face is an even patch of its tint, dimmed. A line of like colour is too thin for that.
bool ShowsFaceAt(const Screenshot& shot, Vec2 point, Colour tint) {
    const Colour pixel = shot.At(point);
    // The ratios tell how far each channel is dimmed. For a tint of (0.8, 0.6, 0.4) a pixel of
    // (0.4, 0.3, 0.2) gives 0.5 three times, which is within the limits. The four neighbours must
    // then match the pixel exactly, which rules out thin lines.
    const auto [least, most] = std::minmax({pixel.r / tint.r, pixel.g / tint.g, pixel.b / tint.b});
    const auto isSame = [&](Vec2 step) { return shot.At(point + step) == pixel; };
    return least > 0.45f && most < 1.02f && isSame({1, 0}) && isSame({-1, 0}) && isSame({0, 1}) &&
           isSame({0, -1});
}

Vec3 Flat(Vec2 point) {
    return {point.x, point.y, 0};
}

/// The faces of the block and of the main solid, as they lie on the screen.
std::vector<Triangle> FacesOnScreen(const Player& twin) {
    std::vector<Triangle> faces;
    for (const MeshFilter* filter : twin.Objects.ActiveComponents<MeshFilter>()) {
        if (filter->Object().Layer != BuildLayer) continue;
        for (std::int64_t number = 0; number < filter->Mesh->NoOfTriangles(); ++number) {
            // The corners are replaced in place by their screen positions. They are projected as
            // the mesh holds them, without the object's placement.
            for (Vec3& corner : faces.emplace_back(filter->Mesh->TriangleAt(number)))
                corner = Flat(twin.OnScreen(corner));
        }
    }
    return faces;
}

/// A face that looks at the camera runs clockwise on the screen.
bool Covers(const Triangle& face, Vec3 point) {
    // With y up, a negative z means that the point lies to the right of the edge. For the face (0,
    // 0), (0, 10), (10, 0) and the point (2, 2) the three values are -20, -60 and -20, so it is
    // covered. Faces turned away run the other way round and cover nothing, and a point exactly on
    // an edge gives 0 and is not covered.
    const auto isRightOf = [&](int from, int to) {
        return Cross(face[to] - face[from], point - face[from]).z < 0;
    };
    return isRightOf(0, 1) && isRightOf(1, 2) && isRightOf(2, 0);
}

/// True where a panel, such as a grip's dot, lies over the main view.
bool IsOverlaid(Vec2 point, const Player& twin) {
    bool overlaid = false;
    for (const Component* component : twin.Objects.ActiveComponents<Component>()) {
        const auto* panel = dynamic_cast<const Panel*>(component);
        if (panel != nullptr && panel->Area.Contains(point)) overlaid = true;
        // Meeting the main camera clears the result, so only panels listed after it count as lying
        // over its view. This relies on the order in which the components are returned.
        if (component == &*twin.World.MCam) overlaid = false;
    }
    return overlaid;
}

/// Looks at ten places along each visible edge. Other lines and words may cross a few of them.
bool ShowsEdges(const Screenshot& shot, const Player& twin) {
    constexpr double LeastShareSeen = 0.75;
    int looked = 0;
    int seen = 0;
    for (const Line* line : twin.Objects.ActiveComponents<Line>()) {
        // Dashed lines are passed over, as a sample may fall into a gap.
        if (!line->Enabled || line->Object().Layer != BuildLayer || line->Look->DashPeriod > 0) continue;
        for (float share = 0.05f; share < 1; share += 0.1f) {
            const Vec2 point = twin.OnScreen(line->Points[0] + (line->Points[1] - line->Points[0]) * share);
            if (IsOverlaid(point, twin)) continue;
            ++looked;
            seen += IsAlike(shot.At(point), line->Look->Tint);
        }
    }
    // Of 40 places looked at, 30 must show the line's colour. When there was nothing to look at, 0
    // >= 0 holds and the check passes.
    return seen >= LeastShareSeen * looked;
}

/// A line of a drawing, on the screen.
struct Stroke {
    Vec3 From;
    Vec3 To;
    float Width;
    bool IsHidden;

    Vec3 At(float share) const { return From + (To - From) * share; }

    bool Touches(Vec3 point) const {
        // The share of the nearest place on the stroke, clamped so that a point beyond an end is
        // measured from that end. A stroke 4 pixels wide reaches to just under 3 pixels from its
        // middle, one of them being tolerance.
        const float share = std::clamp(Dot(point - From, To - From) / Dot(To - From, To - From), 0.0f, 1.0f);
        return Distance(point, At(share)) < Width / 2 + 1;
    }
};

/// Front: x to the right, y up. Top: x to the right, z up. Right: z to the right, y up.
Vec3 InDrawing(const Camera& camera, Vec3 point, float pixelsPerCell) {
    const Vec3 looking = camera.Object().Placement.Forward();
    const Vec3 p = point - SpaceCentre;
    // The camera's direction picks the two axes that are kept. One that looks along (0, -1, 0)
    // fails the first test and passes the second, so a point 2 cells along z from the centre lands
    // 2 cells up in the viewport.
    const Vec2 offset = looking.z > 0.5f    ? Vec2{p.x, p.y}
                        : looking.y < -0.5f ? Vec2{p.x, p.z}
                                            : Vec2{p.z, p.y};
    return Flat(camera.Viewport.Centre() + offset * pixelsPerCell);
}

std::vector<Stroke> StrokesOf(const ProjectEdgesOnThisPlane& view, const Camera& camera, const Player& twin) {
    // The orthographic size is half the height in view, so a viewport of 300 pixels with size 5
    // has 30 pixels per cell.
    const float scale = camera.Viewport.Height / (2 * camera.OrthographicSize);
    std::vector<Stroke> strokes;
    for (const Line* line : twin.Objects.ActiveComponents<Line>()) {
        if (!line->Enabled || line->Object().Layer != view.LayerVar) continue;
        if (line->Look != view.ShownMaterial && line->Look != view.HiddenMaterial) continue;
        strokes.push_back({InDrawing(camera, line->Points[0], scale),
                           InDrawing(camera, line->Points[1], scale), line->StartWidth * scale,
                           line->Look == view.HiddenMaterial});
    }
    return strokes;
}

bool ShowsDrawing(const Screenshot& shot, const ProjectEdgesOnThisPlane& view, const Camera& camera,
                  const Player& twin) {
    const std::vector<Stroke> strokes = StrokesOf(view, camera, twin);
    const auto isShownInk = [&](Vec3 point) {
        return IsAlike(shot.At({point.x, point.y}), view.ShownMaterial->Tint);
    };
    // Shown ink also counts here, because a shown line may run over a hidden one.
    const auto isInk = [&](Vec3 point) {
        return isShownInk(point) || IsAlike(shot.At({point.x, point.y}), view.HiddenMaterial->Tint);
    };

    const auto isDrawn = [&](const Stroke& stroke) {
        constexpr int NoOfSamples = 31;
        int inked = 0;
        for (float sample = 0.5f; sample < NoOfSamples; ++sample) {
            const Vec3 point = stroke.At(sample / NoOfSamples);
            inked += stroke.IsHidden ? isInk(point) : isShownInk(point);
        }
        // A shown stroke needs ink at all 31 samples, a hidden one at only 7, as 31 / 4 is cut to
        // a whole number, which leaves room for gaps. Samples sit at the middle of equal parts, so
        // the very ends are not looked at.
        return inked >= (stroke.IsHidden ? NoOfSamples / 4 : NoOfSamples);
    };
    const auto isStrayInk = [&](Vec2 pixel) {
        const Vec3 point = Flat(pixel);
        // A hidden stroke does not account for shown ink: a hidden line drawn in the shown colour
        // is stray unless a shown stroke touches the same point.
        return isInk(point) && std::ranges::none_of(strokes, [&](const Stroke& stroke) {
                   return stroke.Touches(point) && !(stroke.IsHidden && isShownInk(point));
               });
    };
    // The test for emptiness is needed because all_of holds for an empty list, and a blank drawing
    // would then pass.
    return !strokes.empty() && std::ranges::all_of(strokes, isDrawn) &&
           std::ranges::none_of(SamplePoints(camera.Viewport), isStrayInk);
}

}  // namespace

bool ShowsButtons(const Screenshot& shot, const Player& twin) {
    return std::ranges::all_of(twin.Objects.ActiveComponents<Button>(), [&](const Button* button) {
        // A place just inside the lower border: with the bottom at 100 and a border of 3 it is at
        // height 105. Buttons that cannot be pressed pass without a look at their pixels.
        const Vec2 belowTheWords{button->Area.Centre().x, button->Area.Bottom + button->BorderWidth + 2};
        return !twin.CanPress(button->Object().Name) ||
               IsAlike(shot.At(belowTheWords), button->CurrentFill());
    });
}

bool ShowsSolids(const Screenshot& shot, const Player& twin) {
    // Edge lines and grips lie over some of the faces, and a crossing of lines may pass for one.
    constexpr double LeastShareSeen = 0.25;
    constexpr int MostStrays = 8;

    const std::vector<Triangle> faces = FacesOnScreen(twin);
    const Colour tint = twin.Materials.Find(FaceMaterialPath)->Tint;
    int covered = 0;
    int seen = 0;
    int strays = 0;
    for (const Vec2 point : SamplePoints(twin.Layout().Stage)) {
        // A face-coloured pixel counts as seen where a face covers the point and as a stray
        // elsewhere. With 200 covered points at least 50 must be seen, and a ninth stray fails the
        // check.
        const bool isCovered =
            std::ranges::any_of(faces, [&](const Triangle& face) { return Covers(face, Flat(point)); });
        covered += isCovered;
        (isCovered ? seen : strays) += ShowsFaceAt(shot, point, tint);
    }
    return seen >= LeastShareSeen * covered && strays <= MostStrays && ShowsEdges(shot, twin);
}

bool ShowsDrawings(const Screenshot& shot, const Player& twin) {
    int noOfDrawings = 0;
    for (const auto* view : twin.Objects.ActiveComponents<ProjectEdgesOnThisPlane>()) {
        for (const Camera* camera : twin.Objects.ActiveComponents<Camera>()) {
            // A camera belongs to a view when its mask holds that view's layer and no other. Each
            // matching pair that passes adds 1, so a missing or wrong drawing leaves the sum short
            // of 3.
            noOfDrawings +=
                camera->LayerMask == LayerBit(view->LayerVar) && ShowsDrawing(shot, *view, *camera, twin);
        }
    }
    return noOfDrawings == 3;
}

}  // namespace blockwright
