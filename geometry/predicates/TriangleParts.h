#pragma once

#include <array>

#include "geometry/predicates/Segment.h"
#include "platform/values/RenderMesh.h"

namespace blockwright {

/// In winding order.
inline std::array<Segment, 3> SidesOf(const Triangle& t) {
    return {{{t[0], t[1]}, {t[1], t[2]}, {t[2], t[0]}}};
}

/// Points the way that the triangle faces, and is twice as long as its area.
inline Vec3 NormalOf(const Triangle& t) {
    return Cross(t[1] - t[0], t[2] - t[0]);
}

/// As long, and points to the triangle's back.
inline Vec3 BackNormalOf(const Triangle& t) {
    return Cross(t[0] - t[1], t[2] - t[1]);
}

inline Vec3 CentroidOf(const Triangle& t) {
    return (t[0] + t[1] + t[2]) / 3;
}

}  // namespace blockwright
