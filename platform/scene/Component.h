#pragma once

#include "platform/scene/Ref.h"

namespace blockwright {

class SceneObject;

/// A part of a scene object, which owns it. One made by its constructor alone belongs to no object.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// The object that carries this component; a `Failure` when there is none.
    SceneObject& Object() const;

    Lifetime Life() const;

private:
    friend class SceneObject;

    SceneObject* object_ = nullptr;
};

}  // namespace blockwright
