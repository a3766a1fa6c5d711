/*
 * Stores rows of vertices end to end and joins each row to the one before it with triangles of
 * vertex numbers. A stitch sets a walker on both rows of a pair and calls Step until neither has
 * steps left. The stitch decides how many steps a row gets; Step decides which row moves and
 * writes the triangle.
 */
#include "geometry/meshes/LayeredRows.h"

#include "platform/Failure.h"
#include "platform/values/CheckedArray.h"

namespace blockwright {

/// A place in a row, and the steps still to take from it.
struct LayeredRows::Walker {
    Row Along;
    int StepsLeft;
    int Column = 0;

    bool Done() const { return StepsLeft == 0; }
    std::int32_t Here() const { return Along.First + Column % Along.Length; }
    std::int32_t Next() const { return Along.First + (Column + 1) % Along.Length; }
};

LayeredRows::LayeredRows(const VertexGrid& grid, int noOfRows, const std::vector<int>& rowLengths) {
    for (int row = 0; row < noOfRows; ++row) {
        AddRow(CheckedAt("A vertex grid", grid, row), CheckedAt("A list of row lengths", rowLengths, row));
    }
}

LayeredRows::LayeredRows(const VertexGrid& grid) {
    for (const auto& row : grid) AddRow(row, static_cast<int>(row.size()));
}

std::vector<std::int32_t> LayeredRows::StitchOpen(Rival rival) const {
    std::vector<std::int32_t> triangles;
    for (std::size_t row = 1; row < rows_.size(); ++row) {
        // One step fewer than vertices, so no triangle closes the row: rows of 3 and 2 vertices
        // give 2 + 1 triangles.
        Walker earlier{rows_[row - 1], rows_[row - 1].Length - 1};
        Walker later{rows_[row], rows_[row].Length - 1};
        while (!earlier.Done() || !later.Done()) Step(earlier, later, rival, triangles);
    }
    return triangles;
}

std::vector<std::int32_t> LayeredRows::StitchClosed(LoneVertex loneVertex) const {
    std::vector<std::int32_t> triangles;
    for (std::size_t row = 1; row < rows_.size(); ++row) {
        Walker earlier{rows_[row - 1], rows_[row - 1].Length};
        Walker later{rows_[row], rows_[row].Length};
        const auto stopLoneVertices = [&] {
            if (earlier.Along.Length == 1) earlier.StepsLeft = 0;
            if (later.Along.Length == 1) later.StepsLeft = 0;
        };
        if (loneVertex == LoneVertex::Waits) stopLoneVertices();
        // If both rows are lone vertices that wait, this one step takes a count to -1, and
        // stopping them again ends the loop.
        do {
            Step(earlier, later, Rival::OtherDiagonal, triangles);
            stopLoneVertices();
        } while (!earlier.Done() || !later.Done());
    }
    return triangles;
}

void LayeredRows::AddRow(const std::vector<Vec3>& row, int length) {
    if (length < 1) throw Failure("A row of vertices is empty");
    if (length > std::ssize(row)) FailOnIndex("A row of vertices", length - 1, std::ssize(row));
    // Must come before the insert, while the size is still the number of the row's first vertex:
    // rows of 3 and 2 start at 0 and 3.
    rows_.push_back({static_cast<std::int32_t>(vertices_.size()), length});
    vertices_.insert(vertices_.end(), row.begin(), row.begin() + length);
}

void LayeredRows::Step(Walker& earlier, Walker& later, Rival rival,
                       std::vector<std::int32_t>& triangles) const {
    const auto span = [&](std::int32_t from, std::int32_t to) {
        return Distance(vertices_[from], vertices_[to]);
    };
    const float rivalSpan = span(earlier.Here(), rival == Rival::OtherDiagonal ? later.Next() : later.Here());
    // A tie goes to the later row. On a square with rows 0, 1 and 2, 3 the diagonals are equal, so
    // the steps give {3, 0, 2} and then {1, 0, 3}.
    const bool earlierMoves =
        !earlier.Done() && (later.Done() || span(earlier.Next(), later.Here()) < rivalSpan);

    Walker& mover = earlierMoves ? earlier : later;
    // Both columns are read before the move. This corner order winds the same way whichever row
    // moves.
    triangles.insert(triangles.end(), {mover.Next(), earlier.Here(), later.Here()});
    ++mover.Column;
    --mover.StepsLeft;
}

}  // namespace blockwright
