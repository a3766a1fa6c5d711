#pragma once

#include <array>
#include <vector>

#include "tools/model_table/Surface.h"

namespace blockwright::model_table {

/// A face as the table stores it.
struct FaceMesh {
    std::vector<Point> Vertices;
    std::vector<std::array<int, 3>> Triangles;
};

/// Fills the face with triangles between its corners, small ones first, and not too many at one vertex.
FaceMesh Triangulate(const Face& face);

/// The ways in which the table lists the four vertices of a face of two triangles.
enum class QuadOrder {
    Around,        ///< 2,0,1 3,0,2
    InRows,        ///< 3,0,2 1,0,3
    InRowsCrossed  ///< 1,0,2 3,1,2
};

/// The same two triangles, with their vertices listed in that order.
FaceMesh Relisted(const FaceMesh& quad, QuadOrder order);

/// The triangles of a face that is listed in that order.
std::vector<std::array<int, 3>> TrianglesOf(QuadOrder order);

}  // namespace blockwright::model_table
