#pragma once

#include <memory>

#include "platform/Failure.h"

namespace blockwright {

/// Expires when the scene object that it stands for is destroyed.
using Lifetime = std::weak_ptr<const void>;

/// Refers to a scene object, or to one of its components, without owning it. Once the object is destroyed
/// the reference counts as none, and going through it is a `Failure`.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : target_(&target), life_(target.Life()) {}

    explicit operator bool() const { return !life_.expired(); }

    T& operator*() const {
        if (life_.expired()) throw Failure("A scene object or component is missing or destroyed");
        return *target_;
    }
    T* operator->() const { return &**this; }

private:
    T* target_ = nullptr;
    Lifetime life_;
};

}  // namespace blockwright
