/*
 * Answers questions about a shape as if its chosen seams were corners, leaving the shape itself
 * unchanged. The shape must be set, and its seams must fit the bits of the mask.
 */
#include "tools/model_table/Choice.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace blockwright::model_table {

int Choice::NoOfSeams() const {
    return std::popcount(Seams);
}

int Choice::NoOfVertices() const {
    return std::accumulate(Of->CornersOfFace.begin(), Of->CornersOfFace.end(), 2 * NoOfSeams());
}

std::array<int, MostFaces> Choice::CornersOfFace() const {
    std::array<int, MostFaces> corners{};
    std::ranges::copy(Of->CornersOfFace, corners.begin());
    // Each round clears the lowest set bit: a mask of 101 visits seam 0, then seam 2.
    for (std::uint64_t left = Seams; left != 0; left &= left - 1) {
        for (const int face : Of->Seams[std::countr_zero(left)].Faces) ++corners[face];
    }
    return corners;
}

Surface Choice::Skin() const {
    Surface skin = Of->Skin;
    for (std::size_t i = 0; i < Of->Seams.size(); ++i) {
        if (Seams >> i & 1) skin.AddCorner(Of->Seams[i].At);
    }
    return skin;
}

}  // namespace blockwright::model_table
