#pragma once

#include <ostream>

#include "platform/values/Vec3.h"

namespace blockwright {

/// Lets a failed expectation show a point as its coordinates.
std::ostream& operator<<(std::ostream& out, Vec3 v);

}  // namespace blockwright
