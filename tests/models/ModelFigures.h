#pragma once

#include <array>
#include <map>
#include <set>

#include "solids/Obj3dCls.h"

// What the tests of the table count. Its coordinates are multiples of a half, so they are compared exactly.

namespace blockwright {

using Place = std::array<float, 3>;
using Side = std::pair<Place, Place>;

std::set<Place> PlacesOf(const RenderMesh& mesh);

/// For each directed side, how many of the triangles run along it.
std::map<Side, int> SidesOf(const std::vector<Triangle>& triangles);

/// How many separate pieces the triangles make, where two that share a corner are of one piece.
int NoOfRegions(const std::vector<Triangle>& triangles);
/// Likewise, where they must share a whole side.
int NoOfSheets(const std::vector<Triangle>& triangles);
int NoOfHoles(const RenderMesh& mesh);

/// The sizes of a face normal's coordinates, in lowest terms and ascending: {0, 1, 2} for a slope of 1:2.
std::array<int, 3> SlopeOf(const RenderMesh& mesh);
/// True when the faces lie in one plane and face opposite ways.
bool AreOpposite(const RenderMesh& a, const RenderMesh& b);

/// The most sides that meet at one place, a side and its reverse counting once.
int MostSidesAtAPlace(const std::map<Side, int>& sides);
/// The sides of all face outlines.
std::map<Side, int> OutlineSidesOf(const Obj3dCls& solid);

/// True when a ray from the point crosses the triangles an odd number of times. The point must lie on none.
bool Encloses(const std::vector<Triangle>& triangles, Vec3 point);

}  // namespace blockwright
