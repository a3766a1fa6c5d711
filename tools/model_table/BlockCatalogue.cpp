/*
 * Finds blocks by a breadth-first search over drags, beginning with the start block. Each block
 * taken from the queue is filed under its planes, then every drag possible on it is tried, and new
 * blocks that qualify join the queue with their recipe. As shorter recipes leave the queue first,
 * the first one filed for a solid is among its shortest.
 */
#include "tools/model_table/BlockCatalogue.h"

#include <algorithm>
#include <queue>
#include <set>

#include "tools/model_table/Lists.h"
#include "tools/model_table/Shape.h"

namespace blockwright::model_table {
namespace {

std::vector<Point> ToPoints(const BlockCorners& block) {
    std::vector<Point> points;
    std::ranges::transform(block, std::back_inserter(points), ToPoint);
    return points;
}

bool LiesBehind(const std::vector<Point>& points, const std::vector<Plane>& planes) {
    return std::ranges::all_of(planes, [&](const Plane& plane) {
        return std::ranges::all_of(points, [&](Point point) { return plane.Height(point) <= 0; });
    });
}

bool BelongsInCatalogue(const BlockCorners& block) {
    const std::vector<Point> corners = ToPoints(block);
    const Convex planes = PlanesOf(block);
    // The second test is the one for convexity: no corner may stand in front of any of the block's
    // own faces. Corners on a plane pass.
    return LiesBehind(corners, SpaceWalls()) && LiesBehind(corners, planes) &&
           std::ranges::all_of(planes, [](const Plane& plane) { return SlopeOf(plane).has_value(); });
}

/// Where edges have met, their grips are in one place, and the player cannot choose between them.
bool GripStandsAlone(const BlockCorners& block, int edge) {
    for (int other = 0; other < NoOfBlockEdges; ++other) {
        if (other != edge && GripOf(block, other) == GripOf(block, edge)) return false;
    }
    return true;
}

}  // namespace

BlockCatalogue CatalogueBlocks() {
    BlockCatalogue catalogue;
    // Blocks are told apart here by their corners in order, not by their planes. Two arrangements
    // of one solid are both explored, since different drags may lead on from them.
    std::set<std::vector<Point>> seen{ToPoints(StartCorners)};
    std::queue<std::pair<BlockCorners, BlockRecipe>> waiting{{{StartCorners, {}}}};
    for (; !waiting.empty(); waiting.pop()) {
        // These references stay valid while the loop adds blocks, because a queue on a deque does
        // not move its elements. The pop must wait until the body is done.
        const auto& [block, recipe] = waiting.front();
        catalogue.try_emplace(PlanesOf(block), recipe);
        for (const BlockDrag& drag : PossibleDrags(block)) {
            if (drag.Edge != BlockDrag::WholeBlock && !GripStandsAlone(block, drag.Edge)) continue;
            const BlockCorners next = AfterDrag(block, drag).value();
            // A block that does not belong is not explored further, so no recipe passes through
            // one.
            if (!BelongsInCatalogue(next) || !seen.insert(ToPoints(next)).second) continue;
            waiting.emplace(next, recipe).second.push_back(drag);
        }
    }
    return catalogue;
}

Convex PlanesOf(const BlockCorners& block) {
    const std::vector<Point> corners = ToPoints(block);
    Convex planes;
    for (const auto& face : RGOTris) {
        for (const auto [a, b, c] : face) {
            const Point facing = Cross(corners[b] - corners[a], corners[c] - corners[a]);
            if (facing != Point{}) planes.push_back(Plane::Through(corners[a], facing));
        }
    }
    // The list is a key of the catalogue, so it must not depend on the order of the faces.
    SortAndDropRepeats(planes);
    return planes;
}

std::vector<Convex> PlanesOfEach(const std::vector<BlockCorners>& blocks) {
    std::vector<Convex> solids;
    std::ranges::transform(blocks, std::back_inserter(solids), PlanesOf);
    return solids;
}

}  // namespace blockwright::model_table
