#pragma once

#include <span>

#include "geometry/predicates/Segment.h"

namespace blockwright {

inline constexpr float FullTurn = 6.2831855f;

/// How far `sides` wind around `point`, in radians and without a sign: a full turn inside a loop, nothing
/// outside it. `normal` is that of their plane, either way up. Not a number when a side ends on the point.
float WindingAngle(Vec3 point, Vec3 normal, std::span<const Segment> sides);

/// True for a winding angle of one, two or more full turns.
bool IsWholeTurns(float windingAngle);

}  // namespace blockwright
