#pragma once

#include "platform/ui/Widget.h"
#include "platform/values/Colour.h"

namespace blockwright {

/// A filled rectangle with rounded corners, and a border just inside its edge.
class Panel : public Widget {
public:
    Colour Fill;
    Colour Border;
    float BorderWidth = 0;
    float CornerRadius = 0;

    /// The fill to draw at this moment.
    virtual Colour CurrentFill() const { return Fill; }
};

}  // namespace blockwright
