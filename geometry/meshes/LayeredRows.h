#pragma once

#include <cstdint>
#include <vector>

#include "platform/values/Vec3.h"

namespace blockwright {

/// Vertices by row and column. A quad is written `{{a, b}, {c, d}}`.
using VertexGrid = std::vector<std::vector<Vec3>>;

/// Rows of vertices, numbered one row after another, and the ways to stitch each row to the next.
///
/// A stitch walks along two rows at once. Each step moves on in one of them and adds the triangle (vertex
/// reached, place in the earlier row, place in the later row). The results are vertex numbers, in threes.
class LayeredRows {
public:
    /// What the diagonal made by a step in the earlier row must be shorter than, for that row to move.
    enum class Rival { OtherDiagonal, CurrentRung };
    /// Whether a ring of one vertex may take the first step, which adds a triangle without area.
    enum class LoneVertex { MayStep, Waits };

    /// Takes the first `rowLengths[r]` vertices of each of the first `noOfRows` rows.
    /// An empty row, or more than the grid holds, is a `Failure`.
    LayeredRows(const VertexGrid& grid, int noOfRows, const std::vector<int>& rowLengths);
    /// Takes all of the grid.
    explicit LayeredRows(const VertexGrid& grid);

    const std::vector<Vec3>& Vertices() const { return vertices_; }

    std::vector<std::int32_t> StitchOpen(Rival rival = Rival::OtherDiagonal) const;
    /// Treats each row as a ring, whose last vertex is followed by its first.
    std::vector<std::int32_t> StitchClosed(LoneVertex loneVertex) const;

private:
    struct Row {
        std::int32_t First;
        std::int32_t Length;
    };
    struct Walker;

    void AddRow(const std::vector<Vec3>& row, int length);
    void Step(Walker& earlier, Walker& later, Rival rival, std::vector<std::int32_t>& triangles) const;

    std::vector<Vec3> vertices_;
    std::vector<Row> rows_;
};

}  // namespace blockwright
