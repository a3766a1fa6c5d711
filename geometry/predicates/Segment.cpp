/*
 * Turns corner lists into segments, in input order, either by closing one loop or by pairing
 * starts with ends.
 */
#include "geometry/predicates/Segment.h"

#include "platform/Failure.h"

namespace blockwright {

std::vector<Segment> SidesOfLoop(std::span<const Vec3> corners) {
    std::vector<Segment> sides;
    sides.reserve(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The last corner joins back to the first; an empty list gives no sides.
        sides.push_back({corners[i], corners[(i + 1) % corners.size()]});
    }
    return sides;
}

std::vector<Segment> SidesBetween(std::span<const Vec3> starts, std::span<const Vec3> ends) {
    // Surplus ends are allowed and ignored, since the starts set the number of sides.
    if (ends.size() < starts.size()) throw Failure("An outline has fewer side ends than side starts");
    std::vector<Segment> sides;
    sides.reserve(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) sides.push_back({starts[i], ends[i]});
    return sides;
}

}  // namespace blockwright
