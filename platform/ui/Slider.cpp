/*
 * Converts between a value and the place of a knob on its track.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

namespace blockwright {
namespace {

// As shares of the slider's height.
constexpr float KnobDiameter = 0.5f;
constexpr float TrackThickness = 0.125f;

}  // namespace

void Slider::SetValue(float value) {
    // Not-a-number fails the comparison and so becomes 0.
    value_ = value > 0 ? std::min(value, 1.0f) : 0;
}

ScreenRect Slider::Track() const {
    // The track is one knob's diameter shorter than the area, so the knob stays inside at both
    // ends: an area of 200 by 40 has a track 180 long.
    return ScreenRect::Around(Area.Centre(), Area.Width - KnobDiameter * Area.Height,
                              TrackThickness * Area.Height);
}

ScreenRect Slider::Knob() const {
    const ScreenRect track = Track();
    const float diameter = KnobDiameter * Area.Height;
    return ScreenRect::Around({track.Left + value_ * track.Width, track.Centre().y}, diameter, diameter);
}

void Slider::OnHeld(Vec2 point) {
    const float before = value_;
    SetValue((point.x - Track().Left) / Track().Width);
    if (value_ != before && OnChange) OnChange();
}

}  // namespace blockwright
