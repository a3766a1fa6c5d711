#pragma once

#include <memory>
#include <span>

#include "solids/Obj3dCls.h"

namespace blockwright {

/// Builders of simple solids. What they return has faces only: no outlines and no scene objects.
class Obj3dCreationCls {
public:
    /// The walls, without caps, from a polygon to its copy `Thickness` further along z. They face outward for
    /// a polygon that runs clockwise in the xy plane.
    static std::unique_ptr<Obj3dCls> ExtrudedO3d(std::span<const Vec3> V3Var, double Thickness);

    /// An open tube about the z axis, with walls about `AtommicLength` wide; null when that is more than a
    /// quarter turn's chord. `WorldPos` and `WorldRot` have no effect.
    static std::unique_ptr<Obj3dCls> CylinderO3d(float Radius, float height, float AtommicLength,
                                                 Vec3 WorldPos, Vec3 WorldRot, float Tolerance);

    /// The solid between eight corners. Bits 0, 1 and 2 of a corner's number put it on the high side in x, y
    /// and z. `InsertionPt` has no effect.
    static std::unique_ptr<Obj3dCls> SixSidedO3d(std::span<const Vec3> V3Var, Vec3 InsertionPt);

    MiscFunctions MF;
};

}  // namespace blockwright
