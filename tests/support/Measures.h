#pragma once

#include "solids/Obj3dCls.h"

// Measures of a solid's triangles. They share no code with the kernel, so they can judge it.

namespace blockwright {

/// Negative for a solid that is wound inward.
double Volume(const Obj3dCls& solid);

double Area(const Obj3dCls& solid);
double Area(const RenderMesh& mesh);

/// True when triangles run along every stretch of every side equally often in both directions.
bool IsClosed(const Obj3dCls& solid);

/// True when each mesh is flat, with all its triangles facing one way, and no two share a plane and a facing.
bool HasOneMeshPerPlaneAndFacing(const Obj3dCls& solid);

/// Whether the ray meets the triangle, border included, further along than `beyond` lengths of `direction`.
/// Within `slack` a ray that nearly runs along the triangle's plane misses, and one that nearly meets its
/// border meets.
bool RayMeets(Vec3 start, Vec3 direction, const Triangle& triangle, float slack = 0, float beyond = 0);

}  // namespace blockwright
