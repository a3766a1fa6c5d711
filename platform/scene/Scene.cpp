/*
 * Keeps the list of scene objects and adds, searches, counts and frees them. Freeing comes in two
 * stages: an ended object stays in the list, skipped by the search and the count, until
 * `FreeDestroyed` erases it.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <utility>

namespace blockwright {
namespace {

bool IsDestroyed(const std::unique_ptr<SceneObject>& object) {
    return object->Life().expired();
}

}  // namespace

SceneObject& Scene::Create(std::string name) {
    return *objects_.emplace_back(std::make_unique<SceneObject>(*this, std::move(name)));
}

SceneObject& Scene::Instantiate(const SceneTemplate& recipe, Vec3 position, Quat rotation) {
    if (!recipe.AddComponents) throw Failure("A scene template is missing");
    SceneObject& copy = Create(recipe.Name);
    copy.Placement = {position, rotation};

    // Taken before the recipe runs, so it marks where the copy's own scripts begin.
    const std::size_t firstNewScript = Scripts.NoOfScripts();
    recipe.AddComponents(copy);
    Scripts.RunCreationSteps(firstNewScript);
    return copy;
}

Ref<SceneObject> Scene::Find(const std::string& name) const {
    for (const auto& object : objects_) {
        if (object->Name == name && !IsDestroyed(object)) return *object;
    }
    return {};
}

std::size_t Scene::NoOfObjects() const {
    return objects_.size() - std::ranges::count_if(objects_, IsDestroyed);
}

void Scene::FreeDestroyed() {
    // This must come before the erase, which deletes the scripts along with their objects.
    Scripts.ForgetDestroyed();
    std::erase_if(objects_, IsDestroyed);
}

}  // namespace blockwright
