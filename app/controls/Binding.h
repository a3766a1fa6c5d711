#pragma once

#include <functional>
#include <string>

#include "app/look/WidgetKit.h"
#include "game/world/GameWorld.h"

namespace blockwright {

/// A new button that calls an operation of the game world.
inline Button& AddBoundButton(SceneObject& parent, const std::string& words, GameWorld& world,
                              const std::function<void(GameWorld&)>& operation,
                              Emphasis emphasis = Emphasis::Plain) {
    Button& button = AddButton(parent, words, emphasis);
    button.OnClick = [&world, operation] { operation(world); };
    return button;
}

}  // namespace blockwright
