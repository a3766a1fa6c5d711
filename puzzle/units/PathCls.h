#pragma once

#include <vector>

#include "platform/values/RenderMesh.h"

namespace blockwright {

/// A point of a `PathCls`.
struct PathPt {
    Vec3 Pos;
    double Rot = 0;  ///< In degrees.
    Vec3 Dir;
};

/// A path as a record of points and meshes. The generator does not use it: its paths are cells of the grid.
struct PathCls {
    std::vector<PathPt> PathPts;
    std::vector<MeshPtr> Meshes;
};

}  // namespace blockwright
