/*
 * Gathers triangles into batches that share a brush, keeping the order in which they were added.
 */
#include "platform/desktop/picture/Picture.h"

#include <algorithm>

namespace blockwright {

void Sheet::AddTriangle(Brush brush, const std::array<Vertex, 3>& corners) {
    // Only the last batch can be extended, since joining an earlier one would change what covers
    // what: brushes A, B, A make three batches.
    if (Batches.empty() || Batches.back().Style != brush) Batches.push_back({brush});
    std::vector<Vertex>& vertices = Batches.back().Vertices;
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void Sheet::AddQuad(Brush brush, const std::array<Vertex, 4>& corners) {
    AddTriangle(brush, {corners[0], corners[1], corners[2]});
    AddTriangle(brush, {corners[0], corners[2], corners[3]});
}

bool Sheet::HasDepths() const {
    return std::ranges::any_of(Batches,
                               [](const Batch& batch) { return batch.Style.Depth == DepthUse::Written; });
}

}  // namespace blockwright
