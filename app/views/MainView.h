#pragma once

#include "app/look/ScreenLayout.h"
#include "app/views/GripMarkers.h"
#include "app/views/SpaceGuides.h"
#include "game/world/GameWorld.h"

namespace blockwright {

/// The building space in perspective, through the camera that the player turns.
class MainView {
public:
    /// Gives the world its camera.
    MainView(SceneObject& parent, GameWorld& world);

    /// Fits the camera's viewport to the stage, and shows the emblem only in the menu.
    void Arrange(const ScreenLayout& layout);

private:
    const GameWorld& world_;
    SpaceGuides guides_;
    Camera& camera_;
    SceneObject& emblem_;  ///< Fills the building space in the menu.
    GripMarkers grips_;
};

}  // namespace blockwright
