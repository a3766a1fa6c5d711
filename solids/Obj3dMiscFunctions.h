#pragma once

#include <memory>

#include "geometry/predicates/MiscFunctions.h"

namespace blockwright {

class CollectionV2NodeLinkForobj3d;

/// The operations on whole solids. None changes its operands, and a solid returned has faces only: no
/// outlines and no scene objects.
class Obj3dMiscFunctions {
public:
    /// The union of two solids whose outlines are defined. `AddInstead` has no effect.
    ///
    /// Each operand must be closed and wound outward, with flat faces, finite coordinates and no surface
    /// that crosses itself, and must lie where the tolerances hold: within about a hundred cells of the
    /// origin, where a float's rounding stays far below them. A coordinate that is not finite, a face whose
    /// triangles do not lie in one plane, and a solid wound inward are a `Failure`; a surface that crosses
    /// itself is not detected.
    ///
    /// The result is closed, has one mesh for each plane and facing, wound outward, and has a vertex only
    /// where some face has a corner. Faces that are glued together vanish. Where that cannot be had, because
    /// a capacity runs out (see Limits.h) or a detail is as small as the tolerances, it is a `Failure`; so is
    /// a result that is not closed, or whose volume no union of the two could have.
    static std::unique_ptr<Obj3dCls> SubtObj3dV2(const Obj3dCls& O3d1, const Obj3dCls& O3d2, bool AddInstead);

    /// True when the solids, whose outlines are defined, have the same shape at the same place, to 0.001.
    /// How their surfaces are divided into meshes, triangles and sides does not matter.
    static bool O3dO3dIsSame(const Obj3dCls& O3d1, const Obj3dCls& O3d2);

    /// A solid with a copy of each face.
    static std::unique_ptr<Obj3dCls> CopyO3d(const Obj3dCls& O3dFrom);

    /// An older method that works face by face: the union when `AddInstead`, else `O3d1` minus `O3d2`.
    ///
    /// Two blocks it joins and subtracts right, either way round, apart or overlapping; a few slanted ones
    /// crowd a node past its links. It merges no faces and keeps every point of every cut, so each of its
    /// results has several meshes to a plane, and a chain of joins gathers vertices until a capacity runs
    /// out, often within four boxes. Joined on to a result of its own, slanted faces can come out
    /// open along a cut, and it does not check for that.
    static std::unique_ptr<Obj3dCls> SubtObj3d(const Obj3dCls& O3d1, const Obj3dCls& O3d2, bool AddInstead);

    /// Fills the empty outline `ToPMEV` with the sides of `FromPMEV`, ready to be cut.
    static void CopyPseudoMeshEdgeVertices(const PseudoMeshEdgeVertices& FromPMEV,
                                           PseudoMeshEdgeVertices& ToPMEV);

    /// A graph of the mesh's distinct vertices and its triangles.
    static std::unique_ptr<CollectionV2NodeLinkForobj3d> MeshToPseudoMesh(const RenderMesh& Mvar);

    MiscFunctions MF;
};

}  // namespace blockwright
