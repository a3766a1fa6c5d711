#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/ScriptRunner.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneTemplate.h"

namespace blockwright {

/// Owns every scene object.
class Scene {
public:
    ScriptRunner Scripts;    ///< The scripts that the objects carry.
    Ref<Camera> MainCamera;  ///< The camera through which the player points into the world.

    explicit Scene(CallbackGuard& guard) : Scripts(guard) {}

    /// A new, empty and active object on layer 0.
    SceneObject& Create(std::string name);

    /// A new copy of a template. The creation steps of its scripts run inside this call.
    SceneObject& Instantiate(const SceneTemplate& recipe, Vec3 position, Quat rotation);

    /// The oldest living object of that name, or none.
    Ref<SceneObject> Find(const std::string& name) const;

    /// The number of objects created and not destroyed.
    std::size_t NoOfObjects() const;

    /// The components of a kind on active objects, oldest object first. That is also the order of drawing:
    /// a later camera or widget lies over an earlier one.
    template <typename T>
    std::vector<T*> ActiveComponents() const {
        std::vector<T*> matches;
        for (const auto& object : objects_) {
            if (!object->IsActive()) continue;
            for (const auto& component : object->Components()) {
                if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
            }
        }
        return matches;
    }

    /// Gives back the memory of destroyed objects. No callback may be running.
    void FreeDestroyed();

private:
    std::vector<std::unique_ptr<SceneObject>> objects_;
};

}  // namespace blockwright
