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
        for (const Vec3 point : points) box.Include(point);
        return box;
    }

    /// Grows the box to hold `p`.
    void Include(Vec3 p) {
        Min = {std::min(Min.x, p.x), std::min(Min.y, p.y), std::min(Min.z, p.z)};
        Max = {std::max(Max.x, p.x), std::max(Max.y, p.y), std::max(Max.z, p.z)};
    }

    /// True when the boxes overlap, or are no more than `margin` apart on every axis.
    bool Reaches(const Bounds& other, float margin) const {
        return other.Min.x <= Max.x + margin && Min.x <= other.Max.x + margin &&
               other.Min.y <= Max.y + margin && Min.y <= other.Max.y + margin &&
               other.Min.z <= Max.z + margin && Min.z <= other.Max.z + margin;
    }
    bool Reaches(Vec3 point, float margin) const { return Reaches(Bounds{point, point}, margin); }
};

}  // namespace blockwright
