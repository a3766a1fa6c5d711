#pragma once

#include "platform/desktop/picture/Lens.h"
#include "platform/scene/Scene.h"

namespace blockwright {

/// Adds the lit triangles of the scene's meshes that face the camera. Faces are always opaque.
void AddFaces(const Scene& scene, const Lens& lens, Sheet& sheet);

}  // namespace blockwright
