#pragma once

#include <functional>
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/values/Quat.h"

namespace blockwright {

/// The recipe for a kind of scene object, of which `Scene::Instantiate` makes copies.
struct SceneTemplate {
    std::string Name;
    std::function<void(SceneObject&)> AddComponents;
    Quat Rotation{};
};

}  // namespace blockwright
