/*
 * Turns a widget into quads on a sheet, choosing the builder by the widget's dynamic type; a
 * widget of another type adds nothing. Panels and sliders are made of rounded boxes, each split
 * into an evenly filled middle and a rim of four strips for the edge-smoothing shader. A text
 * becomes a single quad that shows a mask from the cache.
 */
#include "platform/desktop/picture/Widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"

namespace blockwright {
namespace {

/// The nearest rectangle of whole pixels, whose straight edges are sharp.
ScreenRect Snapped(const ScreenRect& area) {
    // Rounds the edges, not the size, so that areas sharing an edge still meet: 0.4 to 10.6
    // becomes 0 to 11.
    const float left = std::round(area.Left);
    const float bottom = std::round(area.Bottom);
    return {left, bottom, std::round(area.Right()) - left, std::round(area.Top()) - bottom};
}

/// Covers `area` with the vertices that `vertexAt` makes of its corners.
void AddRectangle(const ScreenRect& area, Brush brush, Sheet& sheet, const auto& vertexAt) {
    // Drops the empty middle or strips that a box may leave after its split.
    if (area.Width <= 0 || area.Height <= 0) return;
    sheet.AddQuad(brush, {vertexAt({area.Left, area.Bottom}), vertexAt({area.Right(), area.Bottom}),
                          vertexAt({area.Right(), area.Top()}), vertexAt({area.Left, area.Top()})});
}

/// The four strips of `outer` that lie around `inner`.
std::array<ScreenRect, 4> Frame(const ScreenRect& outer, const ScreenRect& inner) {
    // The lower and upper strips take the full width and the side strips only the height of
    // `inner`. No two overlap, as a translucent colour would be blended twice there.
    return {{{outer.Left, outer.Bottom, outer.Width, inner.Bottom - outer.Bottom},
             {outer.Left, inner.Top(), outer.Width, outer.Top() - inner.Top()},
             {outer.Left, inner.Bottom, inner.Left - outer.Left, inner.Height},
             {inner.Right(), inner.Bottom, outer.Right() - inner.Right(), inner.Height}}};
}

/// Only the rim needs the dear shading; the middle, which may be the whole screen, is filled evenly.
void AddRoundedBox(const ScreenRect& exactArea, float cornerRadius, Colour fill, Sheet& sheet,
                   float borderWidth = 0, Colour border = {}) {
    const ScreenRect area = Snapped(exactArea);
    const float halfShorterSide = std::min(area.Width, area.Height) / 2;
    // An area narrower than a pixel can round to nothing. The negated test turns away a NaN as
    // well.
    if (!(halfShorterSide > 0)) return;

    const RoundedShape shape{
        {area.Width / 2, area.Height / 2}, std::min(cornerRadius, halfShorterSide), borderWidth};
    // The shader measures from the centre of the whole box, so the middle and all strips share
    // this function, and a strip's pixels get the right distance wherever it lies.
    const auto vertexAt = [&](Vec2 point) {
        return Vertex{
            {point.x, point.y}, fill, point - area.Centre(), shape, borderWidth > 0 ? border : fill};
    };
    // Rounding up keeps the seams between middle and rim on whole pixels. A box of 100 by 40 with
    // radius 8 and border 3 is inset by 8. A circle of 20 is inset by 10, which leaves no middle,
    // and the lower and upper strips cover it all.
    const ScreenRect middle =
        area.Inset(std::min(std::ceil(std::max(cornerRadius, borderWidth)), halfShorterSide));
    AddRectangle(middle, {fill.a < 1 ? Shading::Translucent : Shading::Opaque}, sheet, vertexAt);
    for (const ScreenRect& strip : Frame(area, middle))
        AddRectangle(strip, {Shading::Rounded}, sheet, vertexAt);
}

void AddSlider(const Slider& slider, Sheet& sheet) {
    const ScreenRect track = slider.Track();
    const ScreenRect knob = slider.Knob();
    // Ends at the knob's centre, so that the rounded end of the passed part lies within the knob's
    // span.
    const ScreenRect passed{track.Left, track.Bottom, knob.Centre().x - track.Left, track.Height};
    AddRoundedBox(track, track.Height / 2, slider.TrackColour, sheet);
    AddRoundedBox(passed, track.Height / 2, slider.KnobColour, sheet);
    AddRoundedBox(knob, knob.Height / 2, slider.KnobColour, sheet);
}

void AddText(const Text& text, TextCache& texts, Sheet& sheet) {
    if (text.Value.empty()) return;
    // The cache goes on owning the texture; the brush below takes only its number.
    const Texture& mask = texts.MaskOf(text);
    const ScreenRect centred = ScreenRect::Around(text.Area.Centre(), mask.Size().x, mask.Size().y);
    const float left = text.Alignment == TextAlignment::Left ? text.Area.Left : centred.Left;
    // The mask is sampled without smoothing, so its corner must lie on a whole pixel for its
    // pixels to match the screen's. Its size is whole already.
    const ScreenRect area{std::round(left), std::round(centred.Bottom), centred.Width, centred.Height};

    AddRectangle(area, {.Kind = Shading::Masked, .Mask = mask.Id()}, sheet, [&](Vec2 point) {
        // The mask's rows count downwards from the top while the screen's y grows upwards, hence
        // the flip: the top edge gets 0 and the bottom edge 1.
        const Vec2 inMask{(point.x - area.Left) / area.Width, (area.Top() - point.y) / area.Height};
        return Vertex{{point.x, point.y}, text.Ink, inMask};
    });
}

}  // namespace

void AddWidget(const Widget& widget, TextCache& texts, Sheet& sheet) {
    if (const auto* panel = dynamic_cast<const Panel*>(&widget)) {
        AddRoundedBox(panel->Area, panel->CornerRadius, panel->CurrentFill(), sheet, panel->BorderWidth,
                      panel->Border);
    } else if (const auto* slider = dynamic_cast<const Slider*>(&widget)) {
        AddSlider(*slider, sheet);
    } else if (const auto* text = dynamic_cast<const Text*>(&widget)) {
        AddText(*text, texts, sheet);
    }
}

}  // namespace blockwright
