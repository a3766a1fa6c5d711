#pragma once

#include <vector>

#include "app/look/ScreenLayout.h"
#include "game/world/GameWorld.h"

namespace blockwright {

/// The tutorial's notes, stacked in a place of their own so that they cover nothing, and its exit button.
class TutorialHints {
public:
    /// Gives the world its hints.
    TutorialHints(SceneObject& parent, GameWorld& world);

    int NoOfShown() const { return static_cast<int>(Shown().size()); }

    /// Stacks the shown hints from the top of their room, and puts the exit button beside the menu button.
    void Arrange(const ScreenLayout& layout);

private:
    std::vector<Ref<Button>> Shown() const;

    const GameWorld& world_;
};

}  // namespace blockwright
