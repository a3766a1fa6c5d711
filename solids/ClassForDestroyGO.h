#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneScript.h"

namespace blockwright {

/// Lets plain classes destroy, hide and show scene objects. It is never put on an object itself.
class ClassForDestroyGO : public SceneScript {
public:
    /// Destroying an object that is already gone does nothing.
    static void DestroyThis(const Ref<SceneObject>& GOVar) { Destroy(GOVar); }
    static void SetThisActiveFalse(const Ref<SceneObject>& GOVar) { GOVar->SetActive(false); }
    static void SetThisActiveTrue(const Ref<SceneObject>& GOVar) { GOVar->SetActive(true); }
};

}  // namespace blockwright
