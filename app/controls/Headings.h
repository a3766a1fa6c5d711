#pragma once

#include "app/look/ScreenLayout.h"
#include "game/world/GameWorld.h"

namespace blockwright {

/// The words that say where the player is: the title and credits, the level, and the level-clear message.
class Headings {
public:
    /// Gives the world its texts.
    Headings(SceneObject& parent, GameWorld& world);

    /// Places the texts: the title only in the menu, and the level's name only outside it.
    void Arrange(const ScreenLayout& layout);

private:
    void ArrangeLevelClearText(const ScreenLayout& layout);

    const GameWorld& world_;
    Text& title_;
    Text& tagline_;
    Text& level_;
};

}  // namespace blockwright
