#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/values/Transform.h"

namespace blockwright {

class Scene;

/// A thing in the scene, made by `Scene::Create`. What it shows and does is up to its components.
class SceneObject {
public:
    std::string Name;
    int Layer = 0;        ///< 0 to 31; a camera draws the layers of its mask.
    Transform Placement;  ///< In the world, whatever the parent's placement.

    SceneObject(Scene& scene, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    /// An inactive object is not drawn, takes no presses and runs no scripts; nor do its children.
    void SetActive(bool active) { active_ = active; }
    /// True while this object and all above it are active.
    bool IsActive() const { return active_ && (!parent_ || parent_->IsActive()); }

    /// A new object that is hidden and destroyed along with this one.
    SceneObject& CreateChild(std::string name);

    /// A new component. A script's creation step waits for the next frame, so its fields can be set first.
    template <typename T, typename... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// The first component of a kind, or none.
    template <typename T>
    Ref<T> Find() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return *match;
        }
        return {};
    }

    /// The first component of a kind on this object or below it, or none.
    template <typename T>
    Ref<T> FindHereOrBelow() const {
        Ref<T> match = Find<T>();
        for (const Ref<SceneObject>& child : children_) {
            if (!match && child) match = child->FindHereOrBelow<T>();
        }
        return match;
    }

    /// In the order in which they were added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    Lifetime Life() const { return life_; }

private:
    friend void Destroy(const Ref<SceneObject>& object);

    Component& Attach(std::unique_ptr<Component> component);

    Scene& scene_;
    std::shared_ptr<const void> life_ = std::make_shared<char>();
    bool active_ = true;
    Ref<SceneObject> parent_;
    std::vector<Ref<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

/// Ends an object and its children: from now on every reference to them counts as none. Their memory is
/// kept to the end of the frame, so a script may destroy its own object. Destroying none does nothing.
void Destroy(const Ref<SceneObject>& object);

}  // namespace blockwright
