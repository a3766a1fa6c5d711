#pragma once

#include <memory>

#include "platform/scene/SceneScript.h"
#include "solids/Obj3dCls.h"

namespace blockwright {

/// A script whose steps do nothing, and which no scene uses.
class ShapeCreatorScr : public SceneScript {
public:
    /// A new solid without faces.
    static std::unique_ptr<Obj3dCls> CreateNewObject() { return std::make_unique<Obj3dCls>(); }
};

/// A script without fields or steps, which no scene uses.
class MiscScr : public SceneScript {};

}  // namespace blockwright
