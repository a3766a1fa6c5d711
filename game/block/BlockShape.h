#pragma once

#include <array>
#include <memory>

#include "platform/values/RenderMesh.h"
#include "platform/values/Vec3.h"
#include "solids/Obj3dCls.h"

namespace blockwright {

/// The building space reaches from 0 to this on each axis.
inline constexpr int SpaceSize = 3;
inline constexpr Vec3 SpaceCentre{1.5f, 1.5f, 1.5f};

inline constexpr int NoOfBlockCorners = 8;
inline constexpr int NoOfBlockEdges = 12;
inline constexpr int NoOfBlockFaces = 6;

/// A block is its eight corners, numbered as those of the unit cube:
///
///         7------6        y
///        /|     /|        |  z
///       3------2 |        | /
///       | 4----|-5        |/
///       |/     |/         +---- x
///       0------1
using BlockCorners = std::array<Vec3, NoOfBlockCorners>;

/// The corners of the box between two opposite points.
constexpr BlockCorners BoxCorners(Vec3 low, Vec3 high) {
    return {{{low.x, low.y, low.z},
             {high.x, low.y, low.z},
             {high.x, high.y, low.z},
             {low.x, high.y, low.z},
             {low.x, low.y, high.z},
             {high.x, low.y, high.z},
             {high.x, high.y, high.z},
             {low.x, high.y, high.z}}};
}

inline constexpr BlockCorners UnitCorners = BoxCorners({0, 0, 0}, {1, 1, 1});

/// A new block is the middle cell of the building space.
inline constexpr BlockCorners StartCorners = BoxCorners({1, 1, 1}, {2, 2, 2});

/// The two corners of each edge.
inline constexpr std::array<std::array<int, 2>, NoOfBlockEdges> MPCornerPtNos{
    {{0, 1}, {1, 2}, {2, 3}, {0, 3}, {4, 5}, {5, 6}, {6, 7}, {4, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};

/// Each face as two triangles of corners, wound outward. The faces look to +z, -z, +y, -y, +x and -x.
inline constexpr std::array<std::array<std::array<int, 3>, 2>, NoOfBlockFaces> RGOTris{{
    {{{4, 5, 7}, {7, 5, 6}}},
    {{{1, 0, 2}, {2, 0, 3}}},
    {{{2, 3, 6}, {6, 3, 7}}},
    {{{0, 1, 4}, {4, 1, 5}}},
    {{{1, 2, 5}, {5, 2, 6}}},
    {{{3, 0, 7}, {7, 0, 4}}},
}};

/// The two axes, in ascending order, along which an edge can be dragged: those that it does not run along
/// in a new block. A stretch tries its snap points along them in this order.
std::array<int, 2> FreeAxes(int edge);

/// The same two axes in the order in which they span the edge's drag plane: z then y for an edge along x,
/// x then z along y, x then y along z. The order decides only which way the plane's normal points, not where
/// the pointer meets the plane.
std::array<int, 2> DragPlaneAxes(int edge);

/// The point by which an edge is dragged: its middle.
Vec3 GripOf(const BlockCorners& corners, int edge);

/// The mean of the distinct corners.
Vec3 CentreOf(const BlockCorners& corners);

/// The four-cornered mesh of one face, also where corners have met.
MeshPtr BuildBlockFace(const BlockCorners& corners, int face);

/// A solid of all six faces, without outlines or scene objects.
std::shared_ptr<Obj3dCls> BuildBlockSolid(const BlockCorners& corners);

/// Of a block's solid, deletes the faces that have shrunk to a line or a point, and turns those with two
/// corners in one place into triangles. The outlines are not defined anew.
void DeleteCollapsedFaces(Obj3dCls& block);

}  // namespace blockwright
