#pragma once

#include "platform/values/Vec3.h"

namespace blockwright {

/// A point of a path and the path's direction there, at whatever length it was given.
struct PosDir {
    Vec3 Position;
    Vec3 Direction;

    PosDir() = default;
    PosDir(Vec3 PosVar, Vec3 DirVar) : Position(PosVar), Direction(DirVar) {}
};

}  // namespace blockwright
