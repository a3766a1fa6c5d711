#pragma once

#include "platform/values/Vec3.h"

namespace blockwright {

/// A line of sight.
struct Ray {
    Vec3 Origin;
    Vec3 Direction;  ///< Of unit length.

    /// The point one unit along the ray, for operations that take a line as two points.
    Vec3 Ahead() const { return Origin + Direction; }
};

}  // namespace blockwright
