/*
 * Links a component to the object that carries it; without one, Object throws and Life has already
 * expired.
 */
#include "platform/scene/Component.h"

#include "platform/scene/SceneObject.h"

namespace blockwright {

SceneObject& Component::Object() const {
    if (object_ == nullptr) throw Failure("A component belongs to no scene object");
    return *object_;
}

Lifetime Component::Life() const {
    return object_ != nullptr ? object_->Life() : Lifetime{};
}

}  // namespace blockwright
