#pragma once

#include "platform/desktop/picture/Lens.h"
#include "platform/scene/Scene.h"

namespace blockwright {

/// Adds the scene's lines, as ribbons with round ends, behind or before the faces that the sheet has.
/// None is drawn narrower than `thinnest` pixels, since it would fade away.
void AddRibbons(const Scene& scene, const Lens& lens, float thinnest, Sheet& sheet);

}  // namespace blockwright
