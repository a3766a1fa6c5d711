#pragma once

#include <string>
#include <vector>

#include "game/edges/EdgeView.h"
#include "platform/scene/Line.h"

namespace blockwright {

/// The lines that an edge view shows, in the order in which it drew them.
std::vector<const Line*> ShownLines(const EdgeView& view);

/// Holds a view's lines against a ray test that shares no code with it, and describes the first difference:
/// an edge that is missing or in the wrong style, or a line that stands for no edge. Empty when all agree.
///
/// These take the view of one solid: a plane view, seen from the side `outward`, and the camera's view.
std::string FirstWrongStretch(const EdgeView& view, const Obj3dCls& solid, Vec3 outward);
std::string FirstWrongStretch(const EdgeView& cameraView, const Obj3dCls& solid);
/// The camera's view of several solids, each of which is hidden only by its own faces.
std::string FirstWrongStretch(const EdgeView& cameraView, const std::vector<const Obj3dCls*>& solids);

}  // namespace blockwright
