/*
 * Ties objects to their children and components, and ends an object with all below it.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneScript.h"

namespace blockwright {

SceneObject::SceneObject(Scene& scene, std::string name) : Name(std::move(name)), scene_(scene) {}

SceneObject& SceneObject::CreateChild(std::string name) {
    SceneObject& child = scene_.Create(std::move(name));
    child.parent_ = *this;
    children_.emplace_back(child);
    return child;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    // The runner gets a reference to the script itself; moving the owning pointer below leaves the
    // script at the same address.
    if (auto* script = dynamic_cast<SceneScript*>(component.get())) scene_.Scripts.Add(*script);
    return *components_.emplace_back(std::move(component));
}

void Destroy(const Ref<SceneObject>& object) {
    if (!object) return;
    // Taken before the reset, after which `object` itself counts as none.
    SceneObject& ending = *object;
    ending.life_.reset();
    ending.active_ = false;
    for (const Ref<SceneObject>& child : ending.children_) Destroy(child);
}

}  // namespace blockwright
