#include <algorithm>
#include <iterator>

#include "solids/Obj3dCls.h"
#include "solids/flat/Seams.h"

namespace blockwright {
namespace {

/// Outlines this near to each other are the same line.
constexpr float SameLineDistance = 0.001f;

}  // namespace

bool Obj3dMiscFunctions::O3dO3dIsSame(const Obj3dCls& O3d1, const Obj3dCls& O3d2) {
    std::vector<FlatRegion> faces = O3d1.FaceRegions();
    const std::size_t firstOfSecondSolid = faces.size();
    std::ranges::move(O3d2.FaceRegions(), std::back_inserter(faces));

    // Two regions are the same when the outline of one, run backwards, cancels that of the other. To compare
    // corners would not do: different regions can have all their corners on each other's outlines.
    return std::ranges::all_of(GroupByPlaneAndFacing(faces), [&](const RegionGroup& group) {
        std::vector<Segment> sides;
        for (const std::size_t face : group) {
            for (const Segment side : faces[face].Sides()) {
                sides.push_back(face < firstOfSecondSolid ? side : side.Reversed());
            }
        }
        return SidesCancel(sides, SameLineDistance, SameLineDistance);
    });
}

}  // namespace blockwright
