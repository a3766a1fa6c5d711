#pragma once

#include <algorithm>
#include <span>

#include "platform/values/Vec3.h"

namespace blockwright {

/// A box along the axes.
struct Bounds {
    Vec3 Min;
    Vec3 Max;

    /// The smallest box around `points`; without points, the origin.
    static Bounds Around(std::span<const Vec3> points) {
        if (points.empty()) return {};
        Bounds box{points.front(), points.front()};
        for (const Vec3 p : points) {
            box.Min = {std::min(box.Min.x, p.x), std::min(box.Min.y, p.y), std::min(box.Min.z, p.z)};
            box.Max = {std::max(box.Max.x, p.x), std::max(box.Max.y, p.y), std::max(box.Max.z, p.z)};
        }
        return box;
    }
};

}  // namespace blockwright
