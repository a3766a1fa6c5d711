/*
 * Writes a point as its three coordinates, such as (1, 2.5, -3).
 */
#include "tests/support/Printing.h"

namespace blockwright {

std::ostream& operator<<(std::ostream& out, Vec3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace blockwright
