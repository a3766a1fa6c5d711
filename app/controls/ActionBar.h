#pragma once

#include "app/look/ScreenLayout.h"
#include "game/world/GameWorld.h"

namespace blockwright {

/// The row of buttons at the foot of the screen. The game world shows those of its state.
class ActionBar {
public:
    /// Gives the world these buttons, bound to their operations.
    ActionBar(SceneObject& parent, GameWorld& world);

    /// Puts each button in its slot of the bar. The world decides which of them are shown.
    void Arrange(const ScreenLayout& layout);

private:
    const GameWorld& world_;
    Ref<Text> modeCaption_;
};

}  // namespace blockwright
