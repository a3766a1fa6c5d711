#pragma once

#include "platform/desktop/picture/Lens.h"
#include "platform/scene/Scene.h"

namespace blockwright {

/// Adds the lit triangles of the scene's meshes that face the camera. Translucent ones hide nothing.
void AddFaces(const Scene& scene, const Lens& lens, Sheet& sheet);

}  // namespace blockwright
