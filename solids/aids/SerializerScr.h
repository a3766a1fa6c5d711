#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "solids/Obj3dCls.h"

namespace blockwright {

/// A snapshot of a solid's faces as plain numbers.
class SerializerScr {
public:
    explicit SerializerScr(const Obj3dCls& O3d);

    std::int64_t NoOfMeshes = 0;
    std::int64_t NoOfNodes = 0;                                     ///< The vertices of the last face.
    std::int64_t NoOfTris = 0;                                      ///< The triangles of the last face.
    std::vector<std::vector<std::array<float, 3>>> NodesArr;        ///< By face and vertex: x, y and z.
    std::vector<std::vector<std::array<std::int64_t, 3>>> TrisArr;  ///< By face and triangle: its vertices.
};

/// The place for saving snapshots. It has no operations.
class SaveSystem {
public:
    SaveSystem() = delete;
};

}  // namespace blockwright
