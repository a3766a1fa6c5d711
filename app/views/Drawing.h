#pragma once

#include "app/look/WidgetKit.h"
#include "app/views/Sides.h"
#include "game/world/GameWorld.h"

namespace blockwright {

/// One of the three drawings of the model: a named card, and on it a camera that looks at the plane view.
class Drawing {
public:
    Drawing(SceneObject& parent, const DrawnSide& side, GameWorld& world);

    /// Fits the card and its camera to `area`. The menu shows no drawings.
    void Arrange(ScreenRect area, float unit);

private:
    const GameWorld& world_;
    SceneObject& root_;
    Panel& card_;
    Text& name_;
    Camera& camera_;
};

}  // namespace blockwright
