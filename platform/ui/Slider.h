#pragma once

#include <functional>

#include "platform/ui/Widget.h"
#include "platform/values/Colour.h"

namespace blockwright {

/// A knob on a horizontal track, for a value from 0 to 1.
class Slider : public Widget {
public:
    Colour TrackColour;
    Colour KnobColour;  ///< Also that of the track to the left of the knob.
    /// Called when the player has changed the value.
    std::function<void()> OnChange;

    Slider() { TakesPresses = true; }

    float Value() const { return value_; }
    /// Takes the nearest value in range, and 0 for not-a-number. It does not call `OnChange`.
    void SetValue(float value);

    /// The bar along which the knob's centre travels.
    ScreenRect Track() const;
    ScreenRect Knob() const;

    void OnHeld(Vec2 point) override;

private:
    float value_ = 0;
};

}  // namespace blockwright
