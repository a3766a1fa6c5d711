#pragma once

#include <array>
#include <cstdint>

#include "tools/model_table/Plan.h"

namespace blockwright::model_table {

/// A shape, and those of its seams that become corners.
struct Choice {
    const Shape* Of = nullptr;
    std::uint64_t Seams = 0;  ///< Bit i stands for seam i.

    int NoOfSeams() const;
    /// These three count the seams too.
    int NoOfCorners() const { return Of->NoOfCorners + NoOfSeams(); }
    int NoOfVertices() const;
    std::array<int, MostFaces> CornersOfFace() const;

    /// The shape's surface with the seams made corners.
    Surface Skin() const;
};

}  // namespace blockwright::model_table
