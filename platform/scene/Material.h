#pragma once

#include <memory>

#include "platform/values/Colour.h"

namespace blockwright {

/// The look of a face or a line. Faces are lit, so that slopes read; lines are not.
struct Material {
    Colour Tint;
    /// For lines: the length of a dash and its gap together, in world units; 0 for an unbroken line.
    /// Dashes are anchored to the world, so lines that overlap do not fill one another's gaps.
    float DashPeriod = 0;
};

using MaterialPtr = std::shared_ptr<const Material>;

}  // namespace blockwright
