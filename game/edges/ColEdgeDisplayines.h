#pragma once

#include <cstdint>

#include "geometry/collections/ArrayLisst.h"
#include "platform/scene/Material.h"
#include "platform/scene/SceneObject.h"

namespace blockwright {

/// The lines of one edge view. They are made once and only switched on and off, since a view may redraw in
/// every frame. A line is enabled exactly while its number is in use.
class ColEdgeDisplayines : public ArrayLisst {
public:
    CheckedArray<Ref<SceneObject>> LRGOs;  ///< By item number: the object that carries the line.

    ColEdgeDisplayines(std::int64_t MaxNoOfItems, int LayerVar);

    /// Takes a free line and shows it. With none left it is a `RedrawLimit`.
    void ShowLine(Vec3 from, Vec3 to, const MaterialPtr& look, float width);
    /// Gives back every line, the last taken first, so that the next drawing takes them in the same order.
    void ReleaseAll();
};

}  // namespace blockwright
