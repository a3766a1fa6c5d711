#pragma once

#include "app/look/Dialog.h"
#include "app/look/ScreenLayout.h"
#include "game/world/GameWorld.h"

namespace blockwright {

/// The menu button, and the panel that it opens: the highest level, the sound, and the way out.
class MenuPanel {
public:
    /// The width of the menu button, in units.
    static constexpr float ButtonWidth = 72;

    /// Gives the world these controls, bound to their operations.
    MenuPanel(SceneObject& parent, GameWorld& world);

    /// Puts the menu button at the end of the top bar, and the panel's controls on its card.
    void Arrange(const ScreenLayout& layout);

private:
    const GameWorld& world_;
    SceneObject& root_;
    Dialog dialog_;
    Text& volumeCaption_;
    Button& exit_;
};

}  // namespace blockwright
