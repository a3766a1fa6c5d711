#pragma once

#include <memory>
#include <vector>

#include "geometry/predicates/Segment.h"
#include "solids/Obj3dCls.h"

namespace blockwright {

/// The box between two corners, with its outlines.
inline std::unique_ptr<Obj3dCls> BoxSolid(Vec3 low, Vec3 high) {
    const Vec3 size = high - low;
    std::unique_ptr<Obj3dCls> box = MiscFunctions::CreateSimple3dObj2(low, size.x, size.y, size.z);
    box->DefineEdges();
    return box;
}

/// A rectangle in a plane of constant z, facing +z.
struct Tile {
    float Left, Bottom, Right, Top;
    float Z = 0;

    std::vector<Vec3> Corners() const {
        return {{Left, Bottom, Z}, {Right, Bottom, Z}, {Right, Top, Z}, {Left, Top, Z}};
    }
    std::vector<Segment> Sides() const { return SidesOfLoop(Corners()); }
    MeshPtr Mesh() const { return MakeMesh(Corners(), {0, 1, 2, 0, 2, 3}); }
};

/// One face of all the tiles.
inline MeshPtr FaceOf(const std::vector<Tile>& tiles) {
    std::vector<PlacedMesh> members;
    for (const Tile& tile : tiles) members.push_back({tile.Mesh()});
    return CombineMeshes(members);
}

/// The eight unit tiles around the middle of a 3 by 3 square.
inline std::vector<Tile> RingTiles() {
    std::vector<Tile> tiles;
    for (const float x : {0, 1, 2}) {
        for (const float y : {0, 1, 2}) {
            if (x != 1 || y != 1) tiles.push_back({x, y, x + 1, y + 1});
        }
    }
    return tiles;
}

/// A solid, not a closed one, of just these faces, with its outlines.
inline std::unique_ptr<Obj3dCls> SheetOf(const std::vector<MeshPtr>& faces) {
    auto sheet = std::make_unique<Obj3dCls>();
    for (const MeshPtr& face : faces) sheet->InsertMesh(face);
    sheet->DefineEdges();
    return sheet;
}

}  // namespace blockwright
